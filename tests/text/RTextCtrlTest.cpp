/*
 * Checks the multi-line text control: wrapping, ranges that act as buttons, and the scroll bar
 * that comes and goes with the height of the text. The control covers (10, 10) to (210, 70), and
 * its text area lies 2 pixels inside. A click on a range is reported through a posted message, so
 * the control may be gone before its listener hears of it.
 */
#include "support/SkinTest.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinRTextCtrl.h"

using namespace wnd_lib;

namespace {

class RTextCtrlTest : public SkinTest {
protected:
    static constexpr const wchar_t* kTallText = L"1\n2\n3\n4\n5\n6\n7\n8";
    static constexpr POINT kOnFirstLetter = {15, 20};

    WLRect TextRect() const {
        WLRect rect;
        text->GetTextRect(&rect);
        return rect;
    }
    void ShowLink() {
        text->SetTextW(L"链接 and some more");
        // Covers the first two characters. kOnFirstLetter lies inside them, while the point (100,
        // 20) is beyond them.
        text->SetTextBtnInfo(0, 2, kBlue);
        Paint();
    }

    const CWSCtrl ctrl = Place(g_skinRes->CreateRTextCtrl(Skin(), {}, 0), {10, 10, 210, 70});
    // A plain pointer into the control, so it must be declared after ctrl and not be used once the
    // control is removed.
    IWSkinRText* const text = ctrl->QueryRText();
};

TEST_F(RTextCtrlTest, WrapsAnewWhenResized) {
    text->SetTextW(L"Mixed 中文 and Latin");
    int width = 0;
    const int height = text->CalcTextHeight(&width, 1);
    // At exactly the measured width the text fits on one line. One pixel less breaks it in two,
    // though the text is not set again.
    ctrl->SetFromLTWH(10, 10, width, height, 1);
    EXPECT_EQ(text->GetLineCount(), 1);
    ctrl->SetFromLTWH(10, 10, width - 1, height, 1);
    EXPECT_EQ(text->GetLineCount(), 2);

    CWSkinRTextLine line;
    text->GetLine(1, line);
    EXPECT_EQ(line.count, 1);
    text->GetLine(2, line);
    EXPECT_EQ(line, CWSkinRTextLine());
}

TEST_F(RTextCtrlTest, WithoutAWindowItKeepsTheTextAndLaysNothingOut) {
    CWSkinRTextCtrl loose;
    loose.SetTextW(L"text");
    WLSize size;
    EXPECT_FALSE(loose.CalcTextSizeW(100, L"text", &size));
    EXPECT_STREQ(loose.GetTextW()->GetStr(), L"text");
    EXPECT_EQ(loose.GetLineCount(), 0);
}

TEST_F(RTextCtrlTest, AClickOnTheRangeIsPostedToALivingControl) {
    ShowLink();
    mouse.Click({100, 20});
    EXPECT_THAT(Heard("OnBtn"), IsEmpty());
    mouse.Click(kOnFirstLetter);
    EXPECT_THAT(Heard("OnBtn"), ElementsAre("OnBtnClickUp"));

    // Called directly, so the report is still in the queue when the control is removed, and
    // pumping must then deliver nothing.
    ctrl->OnLButtonUp(kOnFirstLetter.x, kOnFirstLetter.y, 0);
    Remove(ctrl);
    Pump();
    EXPECT_THAT(Heard("OnBtn"), IsEmpty());
}

TEST_F(RTextCtrlTest, TheListenerOfAClickMayCloseTheWindow) {
    ShowLink();
    listener.On("OnBtnClickUp", [this](const Notification&) { window.Close(); });
    mouse.Click(kOnFirstLetter);
    EXPECT_TRUE(ctrl.IsNull());
}

TEST_F(RTextCtrlTest, TheBarShowsOnlyForATallTextAndTakesItsRoom) {
    text->SetScrollBar({}, 0);
    // A second call must replace the bar and not add another child.
    text->SetScrollBar({}, 1);
    EXPECT_EQ(ctrl->GetChildren()->GetCount(), 1);
    const CWSCtrl bar = text->GetScrollBar();

    // The 300 letters have to wrap, so the bar's own width changes the text height. The range must
    // be measured at the narrowed width.
    text->SetTextW(std::wstring(300, L'i').append(kTallText).c_str());
    EXPECT_TRUE(bar->GetVisible());
    EXPECT_EQ(TextRect(), WLRect(12, 12, 208 - bar->QueryScrollBar()->GetCellWidth(), 68));
    int width = 0;
    EXPECT_EQ(bar->QueryScrollBar()->GetMax(), text->CalcTextHeight(&width, 0));
    EXPECT_EQ(bar->QueryScrollBar()->GetPage(), TextRect().Height());
    EXPECT_LE(width, TextRect().Width());

    text->SetTextW(L"short");
    EXPECT_FALSE(bar->GetVisible());
    EXPECT_EQ(TextRect(), WLRect(12, 12, 208, 68));
}

TEST_F(RTextCtrlTest, ScrollsLineByLineWithinTheText) {
    text->SetScrollBar({}, 1);
    text->SetTextW(kTallText);
    const CWSCtrl bar = text->GetScrollBar();
    CWSkinEvent* requests = bar->GetSkinEvent();
    CWSkinRTextLine first;
    text->GetLine(0, first);

    requests->ScrollLineDown(ctrl);
    requests->ScrollPageDown(bar);
    EXPECT_EQ(bar->QueryScrollBar()->GetPos(), first.height);
    // Relies on ScrollLineDown returning false at the end, where the position is the text height
    // less the visible height.
    while (requests->ScrollLineDown(bar)) {
    }
    EXPECT_EQ(bar->QueryScrollBar()->GetPos(), text->CalcTextHeight(nullptr, 0) - TextRect().Height());
    // From 3, less than one line, a step up stops at 0 and does not go negative.
    requests->ScrollPos(bar, 3);
    requests->ScrollLineUp(bar);
    EXPECT_EQ(bar->QueryScrollBar()->GetPos(), 0);
}

TEST_F(RTextCtrlTest, AJumpRepaintsAndAShorterTextComesBackIntoView) {
    text->SetScrollBar({}, 1);
    text->SetTextW(L"1");
    const WLRect atTop = Paint()->InkBounds();
    text->SetTextW(kTallText);
    Pump();

    const CWSCtrl bar = text->GetScrollBar();
    // The pump above has dealt with the repaint for the new text, so the dirty area stems from
    // this jump.
    bar->GetSkinEvent()->ScrollPos(bar, 40);
    WLRect dirty;
    ::GetUpdateRect(window.Handle(), &dirty, FALSE);
    EXPECT_EQ(dirty.Intersect(TextRect()), TextRect());

    // One line leaves nothing to scroll, so the position of 40 has to be given up or the text
    // would be painted out of place.
    text->SetTextW(L"1");
    EXPECT_EQ(Paint()->InkBounds(), atTop);
}

}  // namespace
