#include "dastrel/dastrel.h"
#include "support/SkinTest.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinBackground.h"

using wnd_lib::WLRect;

namespace {

/// Stands in for the presets while it lives.
class HostPresets final : public CWSkinCtrlLoadConfig {
public:
    HostPresets() { g_skinLib->SetLoadConfigCallback(this); }
    ~HostPresets() { g_skinLib->SetLoadConfigCallback(m_builtIn); }

    int LoadConfig(CWSCtrl, const char* name) override {
        asked.emplace_back(name);
        onAsk();
        return 1;
    }

    std::vector<std::string> asked;
    std::function<void()> onAsk = [] {};

private:
    CWSkinCtrlLoadConfig* m_builtIn = g_skinLib->GetLoadConfigCallback();
};

class FrameTest : public SkinTest {
protected:
    void Prepare(const wchar_t* title = L"Title", const wchar_t* icon = nullptr) {
        g_skinRes->PrepareFrameWnd(&frame, Skin(), 1, 1, 1, title, icon, 30, 12, 1, 1, 120, 80);
    }
    bool IsInShape(int x, int y) {
        const wnd_lib::WLRgn region(CreateRectRgn(0, 0, 0, 0));
        return GetWindowRgn(window.Handle(), region) == ERROR || PtInRegion(region, x, y);
    }
    std::wstring WindowText() {
        wchar_t text[32] = {};
        GetWindowTextW(window.Handle(), text, std::size(text));
        return text;
    }
    static WLRect ButtonAt(int place) { return WLRect::FromSize(370 - 30 * place, 0, 30, 30); }

    CWSkinFrameParam frame;
};

TEST_F(FrameTest, OneCallBuildsTheWholeFrame) {
    frame.m_topMostBtns = 1;
    Prepare();
    Pump();
    EXPECT_EQ(WindowText(), L"Title");
    EXPECT_EQ(frame.m_title->GetRect().TopLeft(), wnd_lib::WLPoint(5, 6));
    EXPECT_EQ(frame.m_clientBk->GetRect(), WLRect(0, 30, 400, 288));

    const std::tuple<CWSCtrl, int, std::wstring> buttons[] = {
        {Skin()->GetCloseBtn(), 0, L"Close"},         {Skin()->GetMaxBtn(), 1, L"Maximize"},
        {Skin()->GetRstBtn(), 1, L"Restore"},         {Skin()->GetMinBtn(), 2, L"Minimize"},
        {Skin()->GetTopMostBtn(), 3, L"Keep on top"}, {Skin()->GetNotTopMostBtn(), 3, L"Stop keeping on top"},
    };
    for (const auto& [btn, place, tip] : buttons) {
        EXPECT_EQ(btn->GetRect(), ButtonAt(place)) << tip;
        EXPECT_EQ(btn->QueryBtn()->GetToolTipStrW()->GetStr(), tip);
    }

    SIZE minimum = {};
    Skin()->GetSizeProc()->GetMinSize(minimum);
    EXPECT_EQ(wnd_lib::WLSize(minimum), wnd_lib::WLSize(120, 80));
    EXPECT_TRUE(Skin()->GetMoveProc().IsNotNull());
    EXPECT_EQ(Paint()->Pixel(200, 15), g_skinRes->GetSkinColorParam().m_color);
    EXPECT_FALSE(IsInShape(0, 0));
    EXPECT_FALSE(IsInShape(399, 299));
    EXPECT_TRUE(IsInShape(2, 2));
    EXPECT_THAT(log.Texts(), IsEmpty());

    mouse.Click(CentreOf(frame.m_closeBtn));
    EXPECT_FALSE(IsWindow(window.Handle()));
}

TEST_F(FrameTest, FlagsCountOnlyWhenTheyAreOne) {
    g_skinRes->PrepareFrameWnd(nullptr, Skin(), 2, 0, 0, nullptr, L"", 0, 0, 2, 2, 500, 500);
    ASSERT_EQ(Root()->GetChildren()->GetCount(), 1);
    EXPECT_EQ(Root()->GetChild(0)->GetRect(), WLRect(0, 0, 400, 300));
    EXPECT_TRUE(Skin()->GetMoveProc().IsNull());
    EXPECT_TRUE(Skin()->GetSizeProc().IsNull());
    EXPECT_FALSE(Skin()->GetWnd().GetStyle() & WS_THICKFRAME);
}

TEST_F(FrameTest, AParameterKeepsTheSystemStylesOff) {
    constexpr DWORD kStyles = WS_THICKFRAME | WS_MAXIMIZEBOX;
    g_dastrelLib->SetValue("framewnd", L"0");
    Prepare();
    g_dastrelLib->SetValue("framewnd", nullptr);
    EXPECT_EQ(Skin()->GetWnd().GetStyle() & kStyles, 0U);
    Prepare();
    EXPECT_EQ(Skin()->GetWnd().GetStyle() & kStyles, kStyles);
}

TEST_F(FrameTest, TheIconIsFittedAndTheTitleFollowsIt) {
    const PictureFile small(16, 16, kRed);
    const PictureFile wide(52, 20, kRed);
    const std::pair<const wchar_t*, WLRect> cases[] = {
        {small, {5, 6, 21, 22}}, {wide, {5, 9, 31, 19}}, {L"C:\\nowhere.png", {5, 5, 15, 15}}};
    for (const auto& [icon, rect] : cases) {
        Prepare(L"Title", icon);
        EXPECT_EQ(frame.m_icon->GetRect(), rect);
        EXPECT_EQ(frame.m_title->GetRect().left, rect.Width() + 8);
    }
}

TEST_F(FrameTest, AChatWindowHasNoTitleAndItsOwnButtons) {
    HostPresets presets;
    frame.m_topMostBtns = frame.m_fixedMin = 1;
    Prepare(L"chat");
    EXPECT_TRUE(frame.m_title.IsNull());
    EXPECT_NE(WindowText(), L"chat");
    EXPECT_THAT(presets.asked, ElementsAre("btn_close_chat_new", "btn_max_chat", "btn_restore_chat", "btn_min_chat",
                                           "btn_topmost", "btn_not_topmost"));
    Prepare(L"Chat");
    EXPECT_EQ(WindowText(), L"Chat");
}

TEST_F(FrameTest, TheOnePictureFrameKnowsNeitherChatsNorPins) {
    HostPresets presets;
    frame.m_topMostBtns = frame.m_fixedMin = 1;
    g_skinRes->CreateFrame(&frame, Skin(), 0, 1, 1, L"chat", L"", 0, 0, 0, 0);
    Pump();
    EXPECT_THAT(presets.asked, ElementsAre("btn_max", "btn_restore", "btn_fix_min"));
    EXPECT_EQ(frame.m_minBtn->GetRect(), ButtonAt(1));
    EXPECT_EQ(frame.m_title->GetRect().TopLeft(), wnd_lib::WLPoint(18, 5));
    EXPECT_EQ(Paint()->Pixel(200, 150), 0xD4962BU);
    EXPECT_FALSE(IsInShape(0, 0));
    EXPECT_TRUE(IsInShape(200, 0));
}

TEST_F(FrameTest, TheHostMayChooseTheParentOfTheCaption) {
    struct Provider final : IWSkinInitCB {
        CWSCtrl GetParentCtrl() override { return parent; }
        CWSCtrl parent;
    } provider;
    provider.parent = Place(g_skinRes->CreateCtrl(Skin(), {}), {20, 20, 220, 60});
    frame.m_initCB = &provider;
    Prepare();
    EXPECT_EQ(frame.m_closeBtn->GetRect(), WLRect(190, 20, 220, 50));
    EXPECT_TRUE(frame.m_title->GetParent() == provider.parent);
    EXPECT_TRUE(frame.m_clientBk->GetParent() == Root());
}

TEST_F(FrameTest, TheHostMayCloseTheWindowAndFreeTheRecordMeanwhile) {
    auto record = std::make_unique<CWSkinFrameParam>();
    HostPresets presets;
    presets.onAsk = [&] {
        record.reset();
        window.Close();
    };
    g_skinRes->PrepareFrameWnd(record.get(), Skin(), 1, 1, 1, L"Title", nullptr, 30, 0, 1, 1, 0, 0);
    EXPECT_THAT(presets.asked, ElementsAre("btn_close"));
}

TEST_F(FrameTest, WindowsFollowAChangeOfThemeAndNothingElse) {
    const CWSAlphaBkParam before = g_skinRes->GetSkinColorParam();
    Prepare();
    const auto effectsOf = [&](const std::function<void()>& change) {
        Pump();
        listener.Forget();
        change();
        Pump();
        return std::pair(listener.Count("OnSkinPaintEnd") > 0, listener.Count("OnModifyAllCtrlAlpha") > 0);
    };
    EXPECT_EQ(effectsOf([&] { g_skinRes->SetSkinColor(before); }), std::pair(false, false));
    EXPECT_EQ(effectsOf([&] { g_skinRes->SetSkinColor({.m_color = kRed}); }), std::pair(true, false));
    EXPECT_EQ(Paint()->Pixel(200, 15), kRed);
    EXPECT_EQ(effectsOf([&] { g_skinRes->SetSkinAlpha(80); }), std::pair(true, true));
    EXPECT_EQ(effectsOf([&] { g_skinRes->SelectSkinBg(3); }), std::pair(true, false));
    EXPECT_EQ(effectsOf([&] { g_skinRes->SelectSkinBg(0); }), std::pair(false, false));
    g_skinRes->SetSkinColor(before);
}

}  // namespace
