/*
 * Drives the edit control with keys, mouse, window messages and direct calls, and checks its text,
 * selection, painting, clipboard and notifications. The fixture keeps one focused edit in `ctrl`;
 * tests for another kind swap it through Use. Input is sent to the window and the outcome is read
 * back through Text, Selected or the colours found by Paint, while `listener` records or answers
 * the notifications. The clipboard belongs to the whole system, so tests that look at it put in a
 * known text first or read it right after copying.
 */
#include <random>

#include "support/SkinTest.h"
#include "wskinlib/IWSMenu.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSEdit.h"

using namespace wnd_lib;

namespace {

// The edit's place in the window, 200 by 26 pixels. After derives its points from it.
constexpr RECT kField = {10, 10, 210, 36};

void SetClipboard(std::wstring_view bytes) {
    // GHND zeroes the block, and the extra character is therefore the terminator.
    const HGLOBAL block = GlobalAlloc(GHND, (bytes.size() + 1) * sizeof(wchar_t));
    std::ranges::copy(bytes, static_cast<wchar_t*>(GlobalLock(block)));
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // From here on the system owns the block, so it is not freed.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

std::wstring GetClipboard() {
    OpenClipboard(nullptr);
    const HGLOBAL block = GetClipboardData(CF_UNICODETEXT);
    // The block stays the clipboard's, so the text is copied out before closing.
    const std::wstring text = block ? static_cast<const wchar_t*>(GlobalLock(block)) : L"";
    GlobalUnlock(block);
    CloseClipboard();
    return text;
}

class EditTest : public SkinTest {
protected:
    EditTest() { Use(g_skinRes->CreateEdit(Skin(), {}, 0)); }

    // Takes the old control away, puts the new one in the same place and gives it the focus,
    // without which keys would not reach it. The constructor calls it with `ctrl` still empty.
    void Use(const CWSCtrl& other) {
        Remove(ctrl);
        ctrl = Place(other, kField);
        ctrl->SetCtrlFocus();
    }
    IWSEdit* Edit() const { return ctrl->QuerySEdit(); }
    std::wstring Text() const { return Edit()->GetTextW(0, -1)->GetStr(); }
    // Reads the range in order, whichever end the caret is at, and answers an empty string when
    // nothing is selected.
    std::wstring Selected() const {
        int min = 0;
        int max = 0;
        Edit()->GetSelMinMax(min, max);
        return Edit()->HasSel() ? Text().substr(min, max - min) : L"";
    }
    /// The point just before the character that follows `prefix`.
    POINT After(const wchar_t* prefix) const {
        // The measured size includes the edge on both sides, so one is taken off again. With an
        // edge of 2 and 30 pixels of text the size is 34, and the point lies 32 to the right of
        // the field's left side.
        SIZE size = {};
        Edit()->CalcTextSizeW(prefix, &size);
        return {kField.left + size.cx - Edit()->GetEdgeWidth(), CentreOf(ctrl).y};
    }

    CWSCtrl ctrl;
};

TEST(EditBufferTest, RefusesWhatIsOutOfRangeAndSurvivesBeingFreed) {
    CWSEdit::CDataBuf buffer;
    EXPECT_FALSE(buffer.InsertText(L"a", 0)) << "not created";
    buffer.Create(10);
    // An empty buffer can be written only at 0.
    EXPECT_FALSE(buffer.InsertText(L"a", 1));
    // The full-width hyphen U+FF0D is stored as a plain one.
    EXPECT_TRUE(buffer.InsertText(L"ab\uFF0Dcd", 0));
    EXPECT_STREQ(buffer.GetPtr(), L"ab-cd");

    const CWSEdit::CDataBuf copy = buffer;
    // The count is cut at the end of the text, so INT_MAX means all the rest, and the copy made
    // before keeps its own characters.
    EXPECT_TRUE(buffer.DeleteText(2, INT_MAX));
    EXPECT_STREQ(buffer.GetPtr(), L"ab");
    EXPECT_STREQ(copy.GetPtr(), L"ab-cd");

    buffer.Free();
    // After Free the buffer accepts text without another Create, unlike one that was never
    // created.
    EXPECT_TRUE(buffer.InsertText(L"x", 0));
    EXPECT_STREQ(buffer.GetPtr(), L"x");
}

// Compares the edit with a simple model: `history` lists every text in order and `now` is the
// index of the current one. Insertions, deletions, undo and redo are drawn at random and applied
// to both. The seed is fixed, so a failing step number can be reproduced.
TEST_F(EditTest, ALongRunOfChangesUndosAndRedosMatchesAPlainString) {
    std::mt19937 random(7);
    const auto upTo = [&](size_t most) { return static_cast<int>(random() % (most + 1)); };
    std::vector<std::wstring> history = {L""};
    size_t now = 0;

    for (int step = 0; step < 3000; ++step) {
        std::wstring text = history[now];
        const int from = upTo(text.size());
        const int to = upTo(text.size());
        switch (upTo(5)) {
        case 0:
        case 1: {
            // A run of 1 to 13 equal characters, which must count as a single undo step.
            const std::wstring piece(1 + upTo(12), L"a中Z9"[upTo(3)]);
            Edit()->SetCursorPos(from, 0);
            Edit()->InsertTextByCursor(piece.c_str());
            text.insert(from, piece);
            break;
        }
        case 2:
            Edit()->SetCursorPos(from, 0);
            Edit()->DeleteTextByCursor(1);
            if (from > 0)
                text.erase(from - 1, 1);
            break;
        case 3:
            // The ends come in either order and may be equal. In that case nothing is selected,
            // the text stays, and no undo step may arise.
            Edit()->SetSel(from, to);
            Edit()->DeleteTextBySel();
            text.erase(std::min(from, to), std::abs(from - to));
            break;
        case 4:
            ASSERT_EQ(Edit()->CmdBackward(), now > 0);
            // Steps back only if there is something before; at index 0 the text stays. As `text`
            // then equals the current entry, the check below records nothing.
            text = history[now -= now > 0];
            break;
        default:
            ASSERT_EQ(Edit()->CmdForward(), now + 1 < history.size());
            text = history[now += now + 1 < history.size()];
        }
        // A real change drops what could be redone. With five texts and `now` at 2, `now` becomes
        // 3, the entries from 3 on go, and the new text takes their place.
        if (text != history[now]) {
            history.resize(++now);
            history.push_back(text);
        }
        ASSERT_EQ(Text(), text) << "step " << step;
        listener.Forget();
    }
}

TEST_F(EditTest, KeysEditChineseAndLatinText) {
    keys.Type(L"hello\t世界");
    EXPECT_EQ(Text(), L"hello世界") << "control characters are dropped";
    // The caret goes between 世 and 界, Backspace removes 世, and Home with Delete removes the h.
    keys.Tap(VK_LEFT);
    keys.Tap(VK_BACK);
    keys.Tap(VK_HOME);
    keys.Tap(VK_DELETE);
    EXPECT_EQ(Text(), L"ello界");

    keys.Chord({VK_SHIFT, VK_RIGHT});
    keys.Chord({VK_SHIFT, VK_RIGHT});
    EXPECT_EQ(Selected(), L"el");
    // A character from an input method replaces the selection just as a typed one does.
    SendMessageW(window.Handle(), WM_IME_CHAR, L'好', 1);
    Pump();
    EXPECT_EQ(Text(), L"好lo界");

    keys.Chord({VK_CONTROL, 'Z'});
    EXPECT_EQ(Text(), L"lo界") << "replacing a selection is two steps";
    keys.Chord({VK_CONTROL, 'Z'});
    // Undoing the deletion also brings the selection back, not only its characters.
    EXPECT_EQ(Selected(), L"el");
    keys.Chord({VK_CONTROL, 'Y'});
    EXPECT_EQ(Text(), L"lo界");
}

TEST_F(EditTest, AnAnsiWindowJoinsLeadBytesAndTakesOtherBytesAtOnce) {
    const SkinWindow ansi({600, 100, 900, 200}, false);
    Use(g_skinRes->CreateEdit(ansi.Skin(), {}, 0));
    const auto send = [&](std::string_view bytes) {
        // The cast to BYTE avoids sign extension; 0xE9 as a signed char would arrive as a negative
        // number.
        for (const char byte : bytes)
            ansi.Skin()->ProcessMessage(WM_CHAR, static_cast<BYTE>(byte), 1);
    };

    // Under the usual locale 0xE9 is a character by itself and appears at once. The carriage
    // return, sent here as WM_CHAR alone, adds nothing.
    send("\xE9x\r");
    EXPECT_EQ(Text(), L"éx");

    const LCID usual = GetThreadLocale();
    // Under the Chinese locale 0xD6 is a lead byte that has to wait for 0xD0; together they are 中.
    // The locale belongs to the thread and is put back before the check.
    SetThreadLocale(MAKELCID(MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), SORT_DEFAULT));
    send("\xD6\xD0y");
    SetThreadLocale(usual);
    EXPECT_EQ(Text(), L"éx中y");
}

TEST_F(EditTest, TheMouseSelectsAndTheSelectionIsPainted) {
    Edit()->SetTextW(L"one 二 three");
    // Red occurs nowhere else in the picture, so its bounds are those of the selection.
    Edit()->SetSelColor(kRed);
    mouse.Drag(After(L"one "), After(L"one 二 th"));
    EXPECT_EQ(Selected(), L"二 th");
    const WLRect painted = Paint()->BoundsOf(kRed);
    EXPECT_NEAR(painted.left, After(L"one ").x, 1);
    EXPECT_NEAR(painted.right, After(L"one 二 th").x, 1);

    // A double click takes the whole text, not a word.
    mouse.DoubleClick(After(L"o"));
    EXPECT_EQ(Selected(), Text());
}

TEST_F(EditTest, SelectionsStartAndEndSoundly) {
    Edit()->SetTextW(L"abcdef");
    Edit()->SetSel(0, 2);
    keys.Tap(VK_DELETE);
    // The first Delete removes "ab". If the old range survived it, the second would take two
    // characters instead of only the c.
    keys.Tap(VK_DELETE);
    EXPECT_EQ(Text(), L"def") << "a deleted selection is gone";

    Skin()->SetCtrlFocus({});
    ctrl->SetCtrlFocus();
    keys.Chord({VK_SHIFT, VK_END});
    EXPECT_EQ(Selected(), L"def") << "Shift works after the focus has been away";

    // Scrolls past the end, selects far beyond both ends and then removes "ef" behind the
    // selection's back. Painting, hit testing and cutting must all limit themselves to the one
    // character left.
    Edit()->SetFV(99);
    Edit()->SetSel(-7, INT_MAX);
    Edit()->DeleteText(1, 2);
    Paint();
    EXPECT_LE(Edit()->FindPosFromX(100, 1), 1);
    EXPECT_TRUE(Edit()->Cut()) << "a selection counts as far as the text reaches";
    EXPECT_EQ(GetClipboard(), L"d");
    EXPECT_EQ(Text(), L"");

    // A range wholly beyond the empty text selects nothing, so Copy fails and leaves the clipboard
    // alone.
    Edit()->SetSel(5, 9);
    EXPECT_FALSE(Edit()->Copy());
    EXPECT_EQ(GetClipboard(), L"d");
}

TEST_F(EditTest, ShiftDeleteDeletesNothing) {
    SetClipboard(L"kept");
    Edit()->SetTextW(L"abc");
    Edit()->SetSel(0, 2);
    // Shift+Delete is a customary key for cutting. Here it neither cuts nor deletes, with a
    // selection or without one.
    keys.Chord({VK_SHIFT, VK_DELETE});
    EXPECT_EQ(Selected(), L"ab");
    Edit()->SetCursorPos(1, 0);
    keys.Chord({VK_SHIFT, VK_DELETE});
    EXPECT_EQ(Text(), L"abc");
    EXPECT_EQ(GetClipboard(), L"kept") << "nor does it cut";
}

TEST_F(EditTest, WidthsFollowTheFontAndTheTabStops) {
    Edit()->SetTextW(L"ab\tcd");
    Edit()->SetFontW(kDefaultFontFace, 20, FW_NORMAL, 0, 0, 0);
    EXPECT_EQ(Edit()->FindPosFromX(After(L"ab").x, 1), 2);
    // A tab is one position however wide it is, so "ab\tc" ends at 4.
    EXPECT_EQ(Edit()->FindPosFromX(After(L"ab\tc").x, 1), 4);

    Edit()->SetTextW(L"中");
    Edit()->SetFontW(kDefaultFontFace, 300, FW_NORMAL, 0, 0, 0);
    const int start = kField.left + Edit()->GetEdgeWidth();
    // Half of 255 lies between 127 and 128: the first point is nearer to the front of the
    // character, the second nearer to its back.
    EXPECT_EQ(Edit()->FindPosFromX(start + 127, 1), 0) << "a very wide character counts as 255 pixels";
    EXPECT_EQ(Edit()->FindPosFromX(start + 128, 1), 1);
}

TEST_F(EditTest, AlignedOrPartlyHiddenTextStandsWhereItIsMeasured) {
    const CWSCtrl parent = Add({0, 0, 300, 100});
    Use(g_skinRes->CreateEdit(Skin(), parent, 0));
    // Without focus there is no caret, and without a border colour no frame, so the only ink is
    // that of the text.
    Skin()->SetCtrlFocus({});
    Edit()->SetBoderColor(kNoColor);
    Edit()->SetTextW(L"mmmmmmmm");
    const int end = Paint()->InkBounds().right;
    // The room left between the end of the text and the right edge. Centring moves the text by
    // half of it, right alignment by all.
    const int slack = kField.right - Edit()->GetEdgeWidth() - After(L"mmmmmmmm").x;

    for (const auto& [format, shift] : {std::pair(1, slack / 2), {2, slack}, {0, 0}}) {
        Edit()->SetFormat(format);
        EXPECT_EQ(Paint()->InkBounds().right, end + shift) << format;
    }

    // Moves the edit to x = -30, so its left part is outside its parent. The visible ink has to
    // move by exactly 40 as well.
    ctrl->SetPos(kField.left - 40, kField.top, 1);
    EXPECT_EQ(Paint()->InkBounds().right, end - 40);
}

TEST_F(EditTest, ATextWithoutAFontIsLaidOutInTheFontThatThePaintDrawsItIn) {
    const CImObT<_WLResFont> verdana = QO_GetGlobal()->GetResFont(L"Verdana", 19, FW_BOLD);
    // Selects a font into the paint's context before the controls draw. An edit with no font of
    // its own draws in that one and must also measure in it, or its text would be cut off.
    struct : CWSkinEvent {
        void OnSkinPaintBegin(IWSkin*, WLDC& dc) override {
            if (font)
                ::SelectObject(dc, font);
        }
        HFONT font = nullptr;
    } starter;
    // Draws the same text with plain DrawText, as the width to compare with. A null font leaves
    // the context's own in place.
    const auto inkWidth = [](const wchar_t* text, HFONT font) {
        Canvas alone(600, 60);
        const WLScopedSelect selected(alone, HGDIOBJ{font});
        WLRect rect(0, 0, 600, 60);
        alone.DrawTextW(text, -1, &rect, DT_SINGLELINE | DT_NOPREFIX);
        return alone.InkBounds().Width();
    };
    Skin()->SetCtrlFocus({});
    const std::pair<CWSCtrl, const wchar_t*> cases[] = {
        {g_skinRes->CreateEditNumber(Skin(), {}, 0), L"808808"},
        {Create<CWSEdit>(Skin(), {}), L"80880880880"},
    };
    for (const auto& [edit, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(text)));
        Remove(ctrl);
        // Placed without Use, which would set the focus and let a caret add to the ink.
        ctrl = Place(edit, WLRect::FromSize(10, 10, 280, 30));
        Edit()->SetTextW(text);
        Skin()->SetSkinEvent(&starter);
        starter.font = *verdana->GetFont();
        EXPECT_EQ(Paint()->InkBounds().Width(), inkWidth(text, starter.font)) << "all its ink shows";
        starter.font = nullptr;
        EXPECT_EQ(Paint()->InkBounds().Width(), inkWidth(text, nullptr)) << "and again in the context's font";
        // `starter` is local to this test, so the skin gets the fixture's listener back.
        Skin()->SetSkinEvent(&listener);
    }
}

TEST_F(EditTest, TheCaretBlinksOnlyInAFocusedWritableEdit) {
    Edit()->SetCursorColor(kRed);
    keys.Type(L"ab");
    // The caret alone is red, so each call paints afresh and finds it by colour.
    const auto caret = [&] { return Paint()->BoundsOf(kRed); };
    EXPECT_NEAR(caret().left, After(L"ab").x, 1);
    // The caret is on for 500 ms and off for the next 500, counted here from the last key.
    Wait(500);
    EXPECT_TRUE(caret().IsRectEmpty());
    Wait(500);
    EXPECT_EQ(caret().Width(), 1);

    Skin()->SetCtrlFocus({});
    EXPECT_TRUE(caret().IsRectEmpty());
    Edit()->SetReadOnly(1);
    ctrl->SetCtrlFocus();
    EXPECT_TRUE(caret().IsRectEmpty());
}

// With no skin there is nothing to measure the text in, so it adds nothing and only the edges of 4
// × 4 remain.
TEST_F(EditTest, WithoutAWindowItMeasuresOnlyItsEdges) {
    CWSEdit loose;
    loose.SetTextW(L"text");
    WLSize size;
    loose.CalcTextSizeW(L"text", &size);
    EXPECT_EQ(size, WLSize(4, 4));
}

TEST_F(EditTest, ACopyHasTheTextButNoHistory) {
    CWSEdit source;
    CWSEdit target;
    source.Create(Skin(), Root());
    target.Create(Skin(), Root());
    source.InsertTextByCursor(L"kept");
    target.InsertTextByCursor(L"gone");

    CWSEdit copy = source;
    // Assignment must drop the target's own history as well, or undo could bring back a text from
    // before "gone" was replaced. The source keeps its history, as the last check shows.
    target = source;
    for (CWSEdit* edit : {&copy, &target}) {
        EXPECT_FALSE(edit->CmdBackward());
        EXPECT_STREQ(edit->GetTextW(0, -1)->GetStr(), L"kept");
    }
    EXPECT_TRUE(source.CmdBackward());
}

TEST_F(EditTest, LongTextScrollsAndTheCompositionWindowFollowsTheCaret) {
    keys.Type(L"abc");
    COMPOSITIONFORM form = {};
    const HIMC context = ImmGetContext(window.Handle());
    EXPECT_TRUE(ImmGetCompositionWindow(context, &form));
    ImmReleaseContext(window.Handle(), context);
    // The input method's window should open where the next character will go, so it is compared
    // with the end of the typed text.
    EXPECT_NEAR(form.ptCurrentPos.x, After(L"abc").x, 2);

    // Two hundred letters are far wider than the field, so the first visible position moves on
    // until the end of the text shows. Home brings it back to 0.
    Edit()->InsertTextByCursor(std::wstring(200, L'w').c_str());
    EXPECT_GT(Edit()->GetFV(), 0);
    EXPECT_EQ(Edit()->FindPosFromX(kField.right, 1), Edit()->GetCurLen());
    keys.Tap(VK_HOME);
    EXPECT_EQ(Edit()->GetFV(), 0);
}

TEST_F(EditTest, TheHintShowsWhileTheEditIsEmptyAndUnfocused) {
    Edit()->SetBoderColor(kNoColor);
    Edit()->SetNoFocusTipW(L"Search");
    const auto inkWidth = [&] { return Paint()->InkBounds().Width(); };
    // The focus is taken away first, because a focused edit shows a caret in place of the hint.
    Skin()->SetCtrlFocus({});
    const int hint = inkWidth();
    EXPECT_GT(hint, 20);
    Edit()->SetTextW(L"i");
    // One narrow letter replaces the hint; if both were painted, the ink would be about as wide as
    // before.
    EXPECT_LT(inkWidth(), hint / 2);
}

TEST_F(EditTest, TheClipboardCarriesTextAndAFailureLosesNothing) {
    Edit()->SetTextW(L"剪 cut");
    keys.Chord({VK_CONTROL, 'A'});
    keys.Chord({VK_CONTROL, 'X'});
    EXPECT_EQ(Text(), L"");
    EXPECT_EQ(GetClipboard(), L"剪 cut");
    // Blanks around the text and control characters do not survive pasting.
    SetClipboard(L" \tpasted\r\n");
    keys.Chord({VK_SHIFT, VK_INSERT});
    EXPECT_EQ(Text(), L"pasted");

    const SkinWindow rival({600, 100, 700, 200});
    Edit()->SetSel(0, 3);
    // Another window holds the clipboard open, so the edit cannot open it. Cut may delete only
    // what it has managed to copy, and Paste may not remove the selection first.
    ASSERT_TRUE(OpenClipboard(rival.Handle()));
    EXPECT_FALSE(Edit()->Copy());
    EXPECT_FALSE(Edit()->Cut());
    EXPECT_FALSE(Edit()->Paste());
    CloseClipboard();
    EXPECT_EQ(Selected(), L"pas");
}

TEST_F(EditTest, AReadOnlyEditOnlyMovesAndCopies) {
    Edit()->SetTextW(L"fixed");
    Edit()->SetReadOnly(1);
    keys.Type(L"x");
    keys.Chord({VK_SHIFT, VK_END});
    // Cutting and pasting come before copying, so the text in the clipboard at the end must come
    // from the last key.
    for (const int key : {'X', 'V', 'C'})
        keys.Chord({VK_CONTROL, key});
    keys.Tap(VK_DELETE);
    EXPECT_EQ(Text(), L"fixed");
    EXPECT_EQ(GetClipboard(), L"fixed");
}

TEST_F(EditTest, LimitsCutTheInsertion) {
    Edit()->SetMaxWord(3);
    Edit()->InsertTextByCursor(L"abcde");
    EXPECT_EQ(Text(), L"abc");
    // The surplus "de" is dropped and reported once, not once per character.
    EXPECT_EQ(listener.Count("OnEditMaxLength"), 1);

    // A limit of -1 lifts the word limit, so that only the other one counts.
    Edit()->SetMaxWord(-1);
    Edit()->SetMaxChar(6);
    // The limit of 6 leaves room for one Chinese character after "abc" but not for two, so each
    // counts as more than one; at one apiece 3 + 2 = 5 would fit.
    Edit()->InsertTextByCursor(L"中文");
    EXPECT_EQ(Text(), L"abc中");
}

TEST_F(EditTest, RefusedAndDiscardedTextLeavesNoUndoStep) {
    keys.Type(L"ab");
    listener.Answer("OnEditCanInsert", 0);
    keys.Type(L"c");
    // One step back removes the b. Had the refused c left a step of its own, undo would seem to do
    // nothing.
    Edit()->CmdBackward();
    EXPECT_EQ(Text(), L"a");

    Edit()->SetTextW(L"");
    // Setting the text starts afresh, so the steps recorded before it are gone.
    EXPECT_FALSE(Edit()->CanCmdBackward());
}

TEST_F(EditTest, AListenerMayReplaceTheTextOrRemoveTheEdit) {
    listener.On("OnEditChange", [&](const Notification&) {
        // The condition stops the handler from answering a change that its own SetTextW may
        // report.
        if (Text() == L"!")
            Edit()->SetTextW(L"calm");
    });
    keys.Type(L"!");
    EXPECT_EQ(Text(), L"calm");

    // All four notifications come up during one insertion, as three characters meet a limit of 2.
    // Each handler removes the edit in the middle of that call, which has to return without
    // relying on it.
    for (const char* name : {"OnEditCanInsertByCursor", "OnEditMaxLength", "OnEditCanInsert", "OnEditChange"}) {
        listener.Reset();
        Use(g_skinRes->CreateEdit(Skin(), {}, 0));
        Edit()->SetMaxWord(2);
        listener.On(name, [&](const Notification&) { Remove(ctrl); });
        Edit()->InsertTextByCursor(L"abc");
        EXPECT_TRUE(ctrl.IsNull()) << name;
    }
}

TEST_F(EditTest, APasswordStaysOffTheScreenAndTheClipboard) {
    Use(g_skinRes->CreateEditPwd(Skin(), {}));
    SetClipboard(L"before");
    Edit()->SetTextW(L"WWWW");
    // The point is measured with asterisks although the text is made of W, which is wider in most
    // fonts. Hit testing must agree with what is painted.
    const int wide = Edit()->FindPosFromX(After(L"**").x, 1);
    EXPECT_EQ(wide, 2) << "positions are those of the mask";
    Edit()->SetSel(0, 4);
    EXPECT_FALSE(Edit()->Copy());
    EXPECT_FALSE(Edit()->Cut());
    EXPECT_FALSE(static_cast<CWSEdit*>(Edit())->CopyUnicode());
    EXPECT_EQ(GetClipboard(), L"before");

    // A long password has to be masked and painted at its full length, and all 400 characters
    // count as selected.
    Edit()->SetTextW(std::wstring(400, L'p').c_str());
    keys.Chord({VK_SHIFT, VK_END});
    Paint();
    EXPECT_EQ(Selected().size(), 400U);
}

TEST_F(EditTest, ANumberEditAppendsAndStartsOverWhenFull) {
    Use(g_skinRes->CreateEditNumber(Skin(), {}, 0));
    Edit()->SetMaxWord(3);
    keys.Type(L"12");
    // Home does not matter here: the 3 still goes to the end.
    keys.Tap(VK_HOME);
    keys.Type(L"3");
    EXPECT_EQ(Text(), L"123");
    // The edit is full at "123", so the 4 starts a new number and the 5 follows it. Delete then
    // removes the last digit, as Backspace would.
    keys.Type(L"45");
    keys.Tap(VK_DELETE);
    EXPECT_EQ(Text(), L"4");

    listener.Answer("OnEditCanInsert", 0);
    keys.Type(L"x");
    EXPECT_EQ(Text(), L"4");
}

/// Looks at the menu in place of showing it.
class MenuSpy : public CWSEdit {
public:
    // Writes the visible items as one string: a tilde marks a disabled item and a bar ends each
    // one. A separator has no text, so it appears as a second bar in a row.
    int TrackPopupEditMenu(CImObT<IWSMenuDesc> menu, UINT flags, int x, int y) override {
        for (const CImObT<IWSMenuItem> item : menu->GetItemList()->Snapshot()) {
            if (!item->IsHidden())
                offered += (item->IsDisabled() ? L"~" : L"") + std::wstring(item->GetText()->GetStr()) + L"|";
        }
        return 1;
    }

    std::wstring offered;
};

TEST_F(EditTest, TheContextMenuOffersWhatCanBeDone) {
    MenuSpy* spy = Create<MenuSpy>(Skin(), {});
    spy->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
    Use(spy);
    const auto offered = [&] {
        mouse.Click(CentreOf(ctrl), Mouse::kRight);
        // Empties the record as it is read, so the next click starts from nothing.
        return std::exchange(spy->offered, {});
    };

    SetClipboard(L"x");
    keys.Type(L"abc");
    // Typing can be undone but nothing redone, no selection means nothing to cut, copy or delete,
    // and the clipboard has text to paste.
    EXPECT_EQ(offered(), L"Undo|~Redo||~Cut|~Copy|Paste||~Delete|");
    Edit()->SetReadOnly(1);
    // With disabled items hidden, a read-only edit without a selection has none left to offer.
    Edit()->SetHideDisableMenuItem(1);
    EXPECT_EQ(offered(), L"");
    Edit()->SetSel(0, 1);
    EXPECT_EQ(offered(), L"Copy|");
    Edit()->SetEnableMenu(0);
    EXPECT_EQ(offered(), L"");
}

TEST_F(EditTest, ScriptsSetAndReadTheTextAndTheSelection) {
    int handled = 0;
    ctrl->CtrlCall(1033, L"script", handled);
    // Positions 1 to 4 of "script" are "cri", so once they are deleted "spt" remains.
    ctrl->CtrlCall(1029, CImObj::ListOf({1, 4}), handled);
    EXPECT_EQ(CImObT<IImList>(ctrl->CtrlCall(1025, {}, handled))->GetHead().GetInt(), 4) << "the anchor comes last";
    const CImObT<IImList> range = ctrl->CtrlCall(1026, {}, handled);
    EXPECT_EQ(range->GetHead().GetInt(), 1);
    EXPECT_EQ(range->GetTail().GetInt(), 4);
    ctrl->CtrlCall(1019, {}, handled);
    EXPECT_EQ(Text(), L"spt");
}

// Enter inserts its carriage return, which the host's guide keeps out of a chat that sends on Enter by taking both of
// its messages.
TEST_F(EditTest, EnterInsertsACarriageReturnUnlessTheWindowsListenerTakesIt) {
    keys.Type(L"chen");
    keys.Tap(VK_RETURN);
    EXPECT_EQ(Text(), L"chen\r");

    // The included lines become members of this class, so they can call Send and use the edit kept
    // in m_input.
    class Chat : public CWSkinEvent {
    public:
        explicit Chat(CWSCtrl input) : m_input(std::move(input)) {}

#include "guide/send-on-enter.inc"

        void Send(const wchar_t* text) { sent.emplace_back(text); }

        std::vector<std::wstring> sent;

    private:
        CWSCtrl m_input;
    } chat(ctrl);
    Skin()->SetSkinEvent(&chat);
    Edit()->SetTextW(L"");
    keys.Type(L"hello");
    // Selects the last letter before Enter. The whole text must still be sent, and no carriage
    // return may replace the selection.
    keys.Chord({VK_SHIFT, VK_LEFT});
    keys.Tap(VK_RETURN);
    keys.Type(L"again");
    keys.Tap(VK_RETURN);
    // `chat` ends with this test, so the skin returns to the fixture's listener first.
    Skin()->SetSkinEvent(&listener);
    EXPECT_THAT(chat.sent, ElementsAre(L"hello", L"again"));
    EXPECT_EQ(Text(), L"");
}

}  // namespace
