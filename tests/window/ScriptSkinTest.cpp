/*
 * Drives a skin the way a script does, with numbered commands sent through `Call` to the wrapper
 * of a window's skin. The fixture makes a popup window, gets its wrapper from `OnScriptEvent` and
 * looks the skin up by window handle. Callables registered under event numbers then note what they
 * hear in local variables, which the tests compare after moving the mouse or asking a control for
 * its tip.
 */
#include "Spy.h"
#include "pellow/pellow.h"
#include "tavlon/imscript.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinObjX.h"

namespace {

class ScriptSkinTest : public SkinTest {
protected:
    ScriptSkinTest() {
        const RECT rect = {600, 100, 900, 300};
        wnd->CreateWnd(nullptr, "ScriptSkin", WS_POPUP | WS_VISIBLE, 0, &rect);
        // Releasing this wrapper ends the skin, as the last test shows, so the raw `skin` pointer
        // is good no longer than `wrapper` is held.
        wrapper = g_skinRes->OnScriptEvent(1, CImObj::ListOf({wnd, true}));
        skin = g_skinLib->GetSkinFromWnd(wnd->GetHwnd());
        mouse.Over(wnd->GetHwnd());
    }

    CImObT<CPellow> wnd = New<CPellow>();
    CImObj wrapper;
    IWSkin* skin = nullptr;
};

TEST_F(ScriptSkinTest, CommandsReachTheWindowsSkin) {
    ASSERT_NE(skin, nullptr);
    EXPECT_TRUE(skin->GetPySkinObj() == wrapper);
    EXPECT_TRUE(wrapper.Call(2) == wnd);
    EXPECT_STREQ(wrapper.Call(-100).GetAStr(), "qo.skin.skin.CQuillet");
    int handled = 1;
    wrapper.Call(30, {}, handled);
    EXPECT_EQ(handled, 0);

    wrapper.Call(6, 5);
    EXPECT_EQ(wrapper.Call(7).GetInt(), 1);
    BYTE alpha = 0;
    // Just the low byte counts: 0x180 is 384, and 384 - 256 = 128, or 0x80.
    wrapper.Call(5, 0x180);
    GetLayeredWindowAttributes(wnd->GetHwnd(), nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 0x80);

    const CImObj ctrl = AddSpy(skin, {})->GetRefObj();
    wrapper.Call(26, ctrl);
    EXPECT_TRUE(wrapper.Call(25) == ctrl);
    EXPECT_TRUE(g_skinRes->NewSkinObjX(nullptr, 1).IsNull());
}

TEST_F(ScriptSkinTest, PreparesAFrameWithOneHeightForBothBands) {
    wrapper.Call(1, CImObj::ListOf({"", true, false, true, "", "Title", 99, 30, true, true, 150, 120}));
    EXPECT_TRUE(wrapper.Call(17).IsNotNull() && wrapper.Call(18).IsNotNull() && wrapper.Call(19).IsNull());
    const wnd_lib::WLRect client = CWSCtrl(wrapper.Call(29))->GetRect();
    // The window is 300 - 100 = 200 high, and the height of 30 is taken off both ends: 0 + 30 = 30
    // at the top, 200 - 30 = 170 at the bottom.
    EXPECT_EQ(std::pair(client.top, client.bottom), std::pair(30L, 170L));
}

TEST_F(ScriptSkinTest, ACallableMaySupplyAButtonsToolTip) {
    const CWSCtrl btn(g_skinRes->OnScriptEvent(8, CImObj::ListOf({wrapper.Call(24), false})));
    btn->QueryBtn()->SetToolTipStrW(L"stored");
    EXPECT_EQ(btn->QueryBtn()->GetToolTipStrW()->View(), L"stored");
    btn->SetEvents(CWSkinScriptEvent::EVENT_GET_TOOL_TIP,
                   g_pyLib->MakeCallable([](const CImObj&) { return CImObj("supplied"); }));
    EXPECT_EQ(btn->QueryBtn()->GetToolTipStrW()->View(), L"supplied");
}

// For the image button the click gives 8 2 1, an entry, a press and a click. The drag presses
// again, 2, and is let go outside, so no second 1 follows, and 9 is the leaving. With drag events
// on, 10 comes between the press and the leaving. The bar in `heard` separates the two rounds.
TEST_F(ScriptSkinTest, ButtonsRaiseTheEventsAndAnEditOnlyItsEnterAndLeave) {
    const CImObj root = wrapper.Call(24);
    const struct {
        int factoryEvent;
        CImObj args;
        const char* heard;
    } cases[] = {
        {3, CImObj::ListOf({root, "btn_config1", false}), "8 2 1 2 9 | 8 2 10 9 "},
        {11, CImObj::ListOf({root, false}), "8 9 | 8 9 "},
        {17, root, "| "},
    };
    for (const auto& c : cases) {
        const CImObj ctrl = g_skinRes->OnScriptEvent(c.factoryEvent, c.args);
        ctrl.Call(102, CImObj::ListOf({20, 20, 100, 40, true}));
        std::string heard;
        // 7 is left out because it asks for a tool tip, as the next test shows, and is no
        // notification.
        for (const int event : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
            ctrl.Call(67, CImObj::ListOf({event, g_pyLib->MakeCallable([&heard, event](const CImObj&) {
                                              heard += std::to_string(event) + " ";
                                              return CImObj();
                                          })}));
        }
        mouse.Click({40, 30});
        mouse.Drag({40, 30}, {250, 150});
        mouse.MoveTo({260, 160});
        heard += "| ";
        CWSCtrl(ctrl)->QueryBtn()->EnableDragEvent(1);
        mouse.Drag({40, 30}, {250, 150});
        mouse.MoveTo({260, 160});
        EXPECT_EQ(heard, c.heard) << c.factoryEvent;
        // The callables hold a reference to `heard`, which ends with this pass, and the next
        // control takes the same place, so this one has to go.
        CWSCtrl(root)->RemoveChild(CWSCtrl(ctrl));
    }
}

TEST_F(ScriptSkinTest, AHostsOwnControlsReportToTheScriptOnlyWhenTold) {
    const CWSCtrl root(wrapper.Call(24));
    const CWSCtrl btn = g_skinRes->CreateImageButton(skin, root, "btn_config1", 0);
    const CWSCtrl check = g_skinRes->CreateCheckBox(skin, root, 0, nullptr);
    check->SetFromLTWH(20, 20, 100, 30, 1);
    btn.Call(67, CImObj::ListOf({7, g_pyLib->MakeCallable([](const CImObj&) { return CImObj("asked"); })}));
    EXPECT_EQ(btn->QueryBtn()->GetToolTipStrW()->View(), L"asked") << "a tip is asked of the window's listener";

    std::string heard;
    check.Call(67, CImObj::ListOf({1, g_pyLib->MakeCallable([&](const CImObj& sender) {
                                       heard += std::to_string(check->QueryRadio()->GetCheck()) +
                                                std::to_string(sender.Call(37).GetInt()) + " ";
                                       return CImObj();
                                   })}));
    mouse.Click({40, 30});
    // The first click went unheard but did turn the check on. From here clicks are reported: the
    // second turns it off, giving 00, the third on, giving 10, and command 38 changes it without a
    // report.
    check->SetSkinEvent(CWSkinScriptEvent::GetShared());
    mouse.Click({40, 30});
    mouse.Click({40, 30});
    check.Call(38, false);
    EXPECT_EQ(heard, "00 10 ") << "each click comes after the flip, and 37 does not answer the check";
    EXPECT_EQ(check->QueryRadio()->GetCheck(), 0);
}

TEST_F(ScriptSkinTest, AClickCallsTheCallableWhichMayDropTheSkin) {
    const CImObj btn = g_skinRes->OnScriptEvent(8, CImObj::ListOf({wrapper.Call(24), false}));
    CWSCtrl(btn)->SetFromLTWH(10, 10, 80, 30, 1);
    CImObj sender;
    // Runs in the middle of the click it answers and gives up the wrapper there. The button
    // outlives the skin because `btn` and `sender` still refer to it.
    CWSCtrl(btn)->SetEvents(CWSkinScriptEvent::EVENT_CLICK_UP, g_pyLib->MakeCallable([&](const CImObj& argument) {
        sender = argument;
        wrapper.Clear();
        return CImObj();
    }));
    mouse.Click({20, 20});
    EXPECT_TRUE(sender.GetPtr() && sender == btn);
    EXPECT_EQ(g_skinLib->GetSkinFromWnd(wnd->GetHwnd()), nullptr);
}

}  // namespace
