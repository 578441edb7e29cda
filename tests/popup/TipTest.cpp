#include "pellow/wndlib.h"
#include "support/SkinTest.h"
#include "tavlon/imfile.h"
#include "wskinlib/IWSMsgTip.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRText.h"
#include "wskinlib/IWSkinRes.h"

using namespace wnd_lib;

namespace {

constexpr RECT kButton = {100, 100, 180, 130};

int AlphaOf(HWND wnd) {
    BYTE alpha = 0;
    DWORD flags = 0;
    return GetLayeredWindowAttributes(wnd, nullptr, &alpha, &flags) && (flags & LWA_ALPHA) ? alpha : 255;
}

WLRect RectOf(HWND wnd) {
    return WLWndBase(wnd).GetWindowRect();
}

CWSCtrl PartOf(HWND wnd, int index) {
    IWSkin* skin = g_skinLib->GetSkinFromWnd(wnd);
    return skin ? skin->GetRootCtrl()->GetChild(index) : CWSCtrl();
}

/// What a popup's skin paints, on white.
std::unique_ptr<Canvas> PaintOf(HWND wnd) {
    const WLRect client = WLWndBase(wnd).GetClientRect();
    auto canvas = std::make_unique<Canvas>(client.Width(), client.Height());
    g_skinLib->GetSkinFromWnd(wnd)->SkinPaint(*canvas, {});
    return canvas;
}

/// Puts back the theme that it found.
class ThemeScope {
public:
    explicit ThemeScope(COLORREF color) { g_skinRes->SetSkinColor({.m_color = color}); }
    ThemeScope(const ThemeScope&) = delete;
    ThemeScope& operator=(const ThemeScope&) = delete;
    ~ThemeScope() { g_skinRes->SetSkinColor(m_previous); }

private:
    CWSAlphaBkParam m_previous = g_skinRes->GetSkinColorParam();
};

/// A host's module that writes down the texts that it is told.
class TextModule : public CImOQuery {
    IM_CLASS(TextModule, CImOQuery, "TEST")

    CImObj _Call(unsigned, const CImObj& args, int&) override {
        texts.emplace_back(CImObT<IImList>(args)->Snapshot().at(2).GetWStr());
        return {};
    }

    std::vector<std::wstring> texts;
};

class TipTest : public SkinTest {
protected:
    ~TipTest() override {
        g_tipLib->CloseTip();
        g_tipLib->DestroyMgrWnd();
    }

    /// The visible skinned window other than the stage for which `wanted` holds.
    template <class Predicate>
    HWND FindPopup(Predicate wanted) const {
        for (HWND wnd = GetTopWindow(nullptr); wnd; wnd = GetWindow(wnd, GW_HWNDNEXT)) {
            if (wnd != window.Handle() && IsWindowVisible(wnd) && g_skinLib->GetSkinFromWnd(wnd) && wanted(wnd))
                return wnd;
        }
        return nullptr;
    }
    HWND ToolTip() const {
        return FindPopup([](HWND) { return true; });
    }
    HWND Bubble() const {
        return FindPopup([](HWND wnd) { return g_tipLib->IsTipWnd(wnd); });
    }

    CWSCtrl AddTippedButton(const wchar_t* text) {
        const CWSCtrl button = Place(g_skinRes->CreateButton(Skin(), {}, 0), kButton);
        button->QueryBtn()->SetToolTipStrW(text);
        button->QueryBtn()->SetToolTipName(CImObj(L"name"));
        return button;
    }
    CWSCtrl AddInfoButton() {
        const CWSCtrl button = Place(g_skinRes->CreateInfoButton(Skin(), {}, "definfobtn"), kButton);
        button->QueryInfoBtn()->SetTipWidth(160);
        button->QueryInfoBtn()->SetTipText(L"Hint");
        button->QueryInfoBtn()->SetLinkText(L"more");
        return button;
    }
    /// An info button whose balloon shows `picture` alone, or nothing at all without one.
    CWSCtrl AddPictureButton(const wchar_t* picture) {
        const CWSCtrl button = AddInfoButton();
        button->QueryInfoBtn()->SetTipText(nullptr);
        button->QueryInfoBtn()->SetLinkText(nullptr);
        button->QueryInfoBtn()->SetTipImage(picture);
        return button;
    }
    void Hover(const CWSCtrl& ctrl) {
        mouse.MoveTo({5, 5});
        mouse.MoveTo(CentreOf(ctrl));
    }
    WLPoint OnScreen(WLPoint point) const {
        ClientToScreen(window.Handle(), &point);
        return point;
    }
};

TEST_F(TipTest, AToolTipWaitsFadesInBelowTheCursorAndGoesWithIt) {
    const CWSCtrl button = AddTippedButton(L"Send the message");
    Hover(button);
    EXPECT_FALSE(ToolTip());
    std::vector<int> alphas;
    for (int ms = 0; ms < 2000; ms += 10) {
        Wait(10);
        if (ToolTip() && (alphas.empty() || alphas.back() != AlphaOf(ToolTip())))
            alphas.push_back(AlphaOf(ToolTip()));
    }
    EXPECT_THAT(alphas, ElementsAre(0, 100, 200, 255));
    const WLPoint cursor = OnScreen(CentreOf(button));
    EXPECT_EQ(RectOf(ToolTip()).TopLeft(), WLPoint(cursor.x, cursor.y + 22));
    EXPECT_EQ(GetFocus(), window.Handle());

    mouse.MoveTo({5, 5});
    EXPECT_FALSE(ToolTip());
}

TEST_F(TipTest, ALongToolTipWrapsAtItsSourcesWidth) {
    const CWSCtrl button = AddTippedButton(L"A rather long explanation that cannot possibly fit on a single line");
    button->QueryBtn()->SetToolTipMaxWidth(100);
    Hover(button);
    Wait(2000);
    EXPECT_LE(RectOf(ToolTip()).Width(), 100 + 12);
    EXPECT_GT(RectOf(ToolTip()).Height(), 40);
}

TEST_F(TipTest, AToolTipIsItsTextPlusMarginsAndStaysInTheWorkArea) {
    const WLRect work = g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK);
    MoveWindow(window.Handle(), work.right - kButton.right, work.bottom - kButton.bottom, kButton.right, kButton.bottom,
               TRUE);
    const wchar_t* text = L"Asking for next-line support keeps all of this on a single line";
    const CWSCtrl button = AddTippedButton(text);
    button->QueryBtn()->SetToolTipSupportNextLine(1);
    Hover(button);
    Wait(2000);

    IWSkinRText* lines = PartOf(ToolTip(), 0)->QueryRText();
    WLSize size;
    lines->CalcTextSizeW(work.Width(), text, &size);
    EXPECT_EQ(lines->GetLineCount(), 1);
    const int bottom = OnScreen(CentreOf(button)).y;
    EXPECT_EQ(RectOf(ToolTip()), WLRect(work.right - size.cx - 12, bottom - size.cy - 12, work.right, bottom));
}

TEST_F(TipTest, AToolTipWithoutDelayStaysWhereItWasPutAndOneLeftBehindNeverShows) {
    CWSkinCtrl* plain = Create<CWSkinCtrl>(Skin(), {});
    Hover(Place(plain, kButton));
    Skin()->PopupToolTipW(plain, 30, 40, L"tip", 0);
    Wait(50);
    EXPECT_EQ(RectOf(ToolTip()).TopLeft(), WLPoint(30, 40));
    EXPECT_EQ(AlphaOf(ToolTip()), 100);

    Skin()->PopupToolTipW(plain, 30, 40, L"tip", 500);
    mouse.MoveTo({5, 5});
    Wait(2000);
    EXPECT_FALSE(ToolTip());
}

TEST_F(TipTest, ClosingOneToolTipClosesThoseOfOtherWindowsToo) {
    Hover(AddTippedButton(L"first"));
    Wait(2000);
    const CImObT<IWSToolTipPopup> other = g_toolTipLib->NewToolTipPopup();
    other->PopupToolTipW(nullptr, 0, 0, L"second", 0, nullptr);
    EXPECT_TRUE(ToolTip());
    other->CloseToolTip(nullptr);
    EXPECT_FALSE(ToolTip());
}

TEST_F(TipTest, AToolTipSurvivesAHitTestThatDestroysItsSource) {
    CWSkinCtrl* plain = Create<CWSkinCtrl>(Skin(), {});
    const CWSCtrl source = Place(plain, kButton);
    Hover(source);
    Skin()->PopupToolTipW(plain, 0, 0, L"tip", 10);
    listener.On("OnSkinPreProcessMessage", [&](const Notification& message) {
        if (message.numbers[0] == WM_NCHITTEST)
            Remove(source);
    });
    Wait(20);
    EXPECT_TRUE(source.IsNull());
    EXPECT_TRUE(log.Contains("m_ptipCtrl error"));
    EXPECT_FALSE(ToolTip());
}

TEST_F(TipTest, AToolTipGoesWithItsSource) {
    CWSkinCtrl* plain = Create<CWSkinCtrl>(Skin(), {});
    plain->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
    Hover(Place(plain, kButton));
    Skin()->PopupToolTipW(plain, 0, 0, L"tip", 10);
    Wait(500);
    ASSERT_TRUE(ToolTip());
    Remove(plain);
    EXPECT_FALSE(ToolTip());
}

TEST_F(TipTest, AnUnboundToolTipOutlastsItsControlUntilTheTokenGoes) {
    CWSCtrl button = AddTippedButton(L"kept");
    Hover(button);
    Wait(2000);
    const HWND tip = ToolTip();
    CImObj token = Skin()->GetToolTipPopup()->UnbindTip({}, L"name");
    Remove(button);
    button = AddTippedButton(L"kept");
    EXPECT_TRUE(Skin()->GetToolTipPopup()->BindTip(CImObT<CWSkinCtrlEx>(button.GetCtrlObj()).Get()));
    token.Clear();
    EXPECT_EQ(ToolTip(), tip) << "the rebuilt control has taken it over";

    token = Skin()->GetToolTipPopup()->UnbindTip({}, L"name");
    token.Clear();
    EXPECT_FALSE(ToolTip());

    Hover(button);
    Wait(2000);
    token = Skin()->GetToolTipPopup()->UnbindTip({}, L"name");
    ASSERT_TRUE(token.IsNotNull());
    window.Close();
    token.Clear();
}

TEST_F(TipTest, AContainerHandsItsUnboundToolTipToTheRebuiltChildInTheSamePlace) {
    for (const int shift : {0, 1}) {
        const CWSCtrl button = AddTippedButton(L"kept");
        Hover(button);
        Wait(2000);
        const HWND tip = ToolTip();
        EXPECT_TRUE(Root()->UnbindTip(L"other").IsNull());
        CImObj token = Root()->UnbindTip(L"name");
        Remove(button);
        const CWSCtrl rebuilt = AddTippedButton(L"kept");
        rebuilt->SetPosX(kButton.left + shift, 1);
        ASSERT_TRUE(tip && ToolTip() == tip);

        token.Clear();

        EXPECT_EQ(ToolTip(), shift ? nullptr : tip);
        Remove(rebuilt);
    }
}

TEST_F(TipTest, ABalloonStaysWhileTheCursorIsOnItOrOnItsButton) {
    const CWSCtrl button = AddInfoButton();
    Hover(button);
    const HWND balloon = button->QueryInfoBtn()->GetTipWnd();
    ASSERT_TRUE(IsWindowVisible(balloon));
    const WLRect rect = RectOf(balloon);
    EXPECT_EQ(rect.top, OnScreen({0, kButton.bottom}).y);
    EXPECT_EQ(rect.right - button->QueryInfoBtn()->GetArrowOffset(), OnScreen(CentreOf(button)).x);

    mouse.Over(balloon);
    mouse.MoveTo({20, rect.Height() / 2});
    Wait(200);
    EXPECT_TRUE(IsWindow(balloon));
    mouse.Over(window.Handle());
    mouse.MoveTo({5, 5});
    Wait(200);
    EXPECT_FALSE(IsWindow(balloon));

    button->QueryInfoBtn()->SetTipAbove(1);
    Hover(button);
    EXPECT_EQ(RectOf(button->QueryInfoBtn()->GetTipWnd()).bottom, OnScreen({0, kButton.top}).y);
}

TEST_F(TipTest, WhatElseHoldsOrHidesABalloon) {
    const auto onBalloon = [&](const CWSCtrl&) { mouse.MoveTo({kButton.left, kButton.bottom + 25}); };
    const auto justAbove = [&](const CWSCtrl&) { mouse.MoveTo({kButton.left, kButton.top - 5}); };
    const auto press = [&](const CWSCtrl& button) { mouse.Click(CentreOf(button)); };
    const struct {
        const char* name;
        void (IWSkinInfoBtn::*setting)(int);
        int value;
        std::function<void(const CWSCtrl&)> act;
        bool stays;
    } cases[] = {
        {"the cursor on it", &IWSkinInfoBtn::SetHideOnLeaveCtrl, 0, onBalloon, true},
        {"hide on leave", &IWSkinInfoBtn::SetHideOnLeaveCtrl, 1, onBalloon, false},
        {"inside the margin", &IWSkinInfoBtn::SetHoverMargin, 5, justAbove, true},
        {"outside the margin", &IWSkinInfoBtn::SetHoverMargin, 4, justAbove, false},
        {"a press", &IWSkinInfoBtn::SetHideOnPress, 0, press, true},
        {"hide on press", &IWSkinInfoBtn::SetHideOnPress, 1, press, false},
        {"a hidden button", &IWSkinInfoBtn::SetHideOnPress, 0, [](const CWSCtrl& btn) { btn->SetVisible(0); }, false},
    };
    for (const auto& each : cases) {
        const CWSCtrl button = AddInfoButton();
        (button->QueryInfoBtn()->*each.setting)(each.value);
        Hover(button);
        ASSERT_TRUE(button->QueryInfoBtn()->GetTipWnd()) << each.name;
        each.act(button);
        Wait(200);
        EXPECT_EQ(button->QueryInfoBtn()->GetTipWnd() != nullptr, each.stays) << each.name;
        Remove(button);
    }
}

TEST_F(TipTest, ABalloonsLinkFollowsItsTextOnlyWhereThereIsRoom) {
    const CWSCtrl button = AddInfoButton();
    IWSkinInfoBtn* tip = button->QueryInfoBtn();
    Hover(button);
    const int oneLine = RectOf(tip->GetTipWnd()).Height();
    CWSkinRTextLine line;
    PartOf(tip->GetTipWnd(), 0)->QueryRText()->GetLine(0, line);
    EXPECT_EQ(PartOf(tip->GetTipWnd(), 1)->GetRect().left, 10 + line.width + 2);

    tip->SetLinkText(L"a link too long for the line");
    Hover(button);
    EXPECT_EQ(RectOf(tip->GetTipWnd()).Height(), oneLine + 18);
    EXPECT_EQ(PartOf(tip->GetTipWnd(), 1)->GetRect().TopLeft(), WLPoint(10, oneLine - 10));
}

TEST_F(TipTest, ABalloonWithoutTextShowsItsPictureAndMayBeLayered) {
    const PictureFile picture(50, 30, kRed);
    const CWSCtrl button = AddPictureButton(picture);
    IWSkinInfoBtn* tip = button->QueryInfoBtn();
    for (const int layered : {0, 1}) {
        tip->SetLayeredPaint(layered);
        Hover(button);
        const WLWndBase balloon(tip->GetTipWnd());
        EXPECT_EQ(PartOf(balloon, 0)->GetRect(), WLRect::FromSize(3, RectOf(balloon).Height() - 33, 50, 30));
        EXPECT_EQ((balloon.GetExStyle() & WS_EX_LAYERED) != 0, layered);
    }
}

TEST_F(TipTest, ABalloonKeepsItsColoursAndTheBorderThatTheHostGaveItUnderAnyTheme) {
    constexpr COLORREF kStockBorder = RGB(13, 118, 193);
    const ThemeScope theme(RGB(20, 40, 120));
    const CWSCtrl button = AddInfoButton();
    IWSkinInfoBtn* tip = button->QueryInfoBtn();
    for (const COLORREF border : {kStockBorder, kBlue}) {
        tip->SetBorderColor(border);
        Hover(button);
        const WLRect rect = RectOf(tip->GetTipWnd());
        const auto painted = PaintOf(tip->GetTipWnd());
        EXPECT_EQ(painted->Pixel(0, rect.Height() / 2), border);
        EXPECT_EQ(painted->Pixel(5, rect.Height() / 2), RGB(246, 251, 255));
        EXPECT_NE(painted->Pixel(rect.Width() - tip->GetArrowOffset(), 0), kStockBorder) << "the arrow is themed";
    }
}

TEST_F(TipTest, ALayeredBalloonWithNoSizeLeavesThePaintToItsSkin) {
    const PictureFile picture(50, 30, kRed);
    const CWSCtrl button = AddPictureButton(nullptr);
    IWSkinInfoBtn* tip = button->QueryInfoBtn();
    tip->SetLayeredPaint(1);
    const Canvas dc(1, 1);
    const struct {
        const char* name;
        const wchar_t* image;
        int show;
        int painted;
    } cases[] = {
        {"empty", nullptr, SW_SHOWNOACTIVATE, 0},
        {"minimised", picture, SW_MINIMIZE, 1},
    };
    for (const auto& each : cases) {
        tip->SetTipImage(each.image);
        Hover(button);
        const HWND balloon = tip->GetTipWnd();
        ShowWindow(balloon, each.show);
        ASSERT_TRUE(WLWndBase(balloon).GetClientRect().IsRectEmpty()) << each.name;
        EXPECT_EQ(g_skinLib->GetSkinFromWnd(balloon)->GetSkinEvent()->OnSkinCustomPaint(dc, {}), each.painted)
            << each.name;
        EXPECT_EQ((WLWndBase(balloon).GetExStyle() & WS_EX_LAYERED) != 0, each.painted) << each.name;
    }
}

TEST_F(TipTest, ABalloonsLinkIsReportedEvenToAListenerThatRemovesTheButton) {
    for (const bool removes : {false, true}) {
        const CWSCtrl button = AddInfoButton();
        const CImObj outlastsButton = removes ? CImObj() : button->QueryBtn()->GetInfoTip();
        listener.On("OnInfoTipBtnClickUp", [&](const Notification&) { Remove(removes ? button : CWSCtrl()); });
        mouse.Over(window.Handle());
        Hover(button);
        const HWND balloon = button->QueryInfoBtn()->GetTipWnd();
        mouse.Over(balloon);
        mouse.Click(CentreOf(PartOf(balloon, 1)));
        EXPECT_THAT(Heard("OnInfoTip"), ElementsAre("OnInfoTipBtnClickUp"));
        EXPECT_FALSE(IsWindow(balloon));
        Remove(button);
    }
}

TEST_F(TipTest, ABalloonWhoseLinkHasGoneTakesNoNullSenderForIt) {
    const CWSCtrl button = AddInfoButton();
    mouse.Over(window.Handle());
    Hover(button);
    const HWND balloon = button->QueryInfoBtn()->GetTipWnd();
    Remove(PartOf(balloon, 1));
    g_skinLib->GetSkinFromWnd(balloon)->GetSkinEvent()->OnBtnClickUp({});
    EXPECT_THAT(Heard("OnInfoTip"), IsEmpty());
    Remove(button);
}

TEST_F(TipTest, AMessageTipAppearsLaterOnItsWindowAndLeavesByItself) {
    g_tipLib->ShowTip(window.Handle(), L"replaced", 0, nullptr);
    g_tipLib->ShowTip(window.Handle(), L"Saved", 0, nullptr);
    EXPECT_FALSE(g_tipLib->IsTipShown());
    EXPECT_FALSE(g_tipLib->IsTipWnd(nullptr));
    Pump();
    ASSERT_TRUE(g_tipLib->IsTipOfWnd(window.Handle()));
    const int atFirst = AlphaOf(Bubble());
    Wait(1500);
    EXPECT_GT(AlphaOf(Bubble()), atFirst);
    const WLRect rect = RectOf(Bubble());
    EXPECT_NEAR(rect.left + rect.right, SkinWindow::kDefaultRect.left + SkinWindow::kDefaultRect.right, 2);
    EXPECT_NEAR(rect.top + rect.bottom, SkinWindow::kDefaultRect.top + SkinWindow::kDefaultRect.bottom, 2);

    Wait(5000);
    EXPECT_FALSE(g_tipLib->IsTipShown());
    EXPECT_FALSE(ToolTip());
}

TEST_F(TipTest, AMessageTipKeepsItsTextOnItsBubbleAndGoesAtAKey) {
    const POINT offScreen = {-20, 200};
    g_tipLib->ShowTip(window.Handle(), L"Half off the screen", WSMSGTIP_LEFT | WSMSGTIP_TOP, &offScreen);
    Pump();
    Wait(500);
    const HWND overlay = FindPopup([](HWND wnd) { return !g_tipLib->IsTipWnd(wnd); });
    EXPECT_EQ(RectOf(Bubble()).TopLeft(), WLPoint(offScreen));
    EXPECT_EQ(RectOf(overlay), RectOf(Bubble()));
    keys.Chord({VK_CONTROL, 'C'});
    EXPECT_TRUE(g_tipLib->IsTipShown());
    keys.Tap('A');
    EXPECT_FALSE(g_tipLib->IsTipShown());
}

TEST_F(TipTest, AMessageTipGoesWhenItsWindowIsDisturbed) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a press", [&] { mouse.Click({5, 5}); }},
        {"a move", [&] { MoveWindow(window.Handle(), 90, 90, 400, 300, TRUE); }},
        {"a loss of the focus", [] { SetFocus(nullptr); }},
        {"its end", [&] { window.Close(); }},
    };
    for (const auto& [name, disturb] : cases) {
        g_tipLib->DestroyMgrWnd();
        g_tipLib->ShowTip(window.Handle(), L"Saved", 0, nullptr);
        Pump();
        ASSERT_TRUE(g_tipLib->IsTipShown()) << name;
        disturb();
        Wait(500);
        EXPECT_FALSE(g_tipLib->IsTipShown() || ToolTip()) << name;
    }
}

TEST_F(TipTest, TheHostsModuleHearsEveryMessage) {
    constexpr unsigned kModule = 39;
    const CImObT<TextModule> module = New<TextModule>();
    g_imModuleMgr->SetModule(kModule, module);
    for (const wchar_t* text : {L"replaced", L"", L"Saved"})
        g_tipLib->ShowTip(window.Handle(), text, 0, nullptr);
    Pump();
    g_imModuleMgr->SetModule(kModule, {});
    EXPECT_THAT(module->texts, ElementsAre(L"replaced", L"Saved"));
}

}  // namespace
