#include "support/SkinTest.h"
#include "wskinlib/IWSMsgTip.h"
#include "wskinlib/IWSkinBtn.h"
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

TEST_F(TipTest, ABalloonsLinkIsReportedEvenToAListenerThatRemovesTheButton) {
    for (const bool removes : {false, true}) {
        const CWSCtrl button = AddInfoButton();
        const CImObj outlastsButton = removes ? CImObj() : button->QueryBtn()->GetInfoTip();
        listener.On("OnInfoTipBtnClickUp", [&](const Notification&) { Remove(removes ? button : CWSCtrl()); });
        mouse.Over(window.Handle());
        Hover(button);
        const HWND balloon = button->QueryInfoBtn()->GetTipWnd();
        mouse.Over(balloon);
        mouse.Click(CentreOf(g_skinLib->GetSkinFromWnd(balloon)->GetRootCtrl()->GetChild(1)));
        EXPECT_THAT(Heard("OnInfoTip"), ElementsAre("OnInfoTipBtnClickUp"));
        EXPECT_FALSE(IsWindow(balloon));
        Remove(button);
    }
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
    keys.Tap('A');
    EXPECT_FALSE(g_tipLib->IsTipShown());
}

}  // namespace
