/*
 * Tests how CWSkinRText breaks a text into lines, cuts it to a height limit, paints it and answers
 * the mouse. The first two tests hand invented character sizes to static functions, so their
 * numbers depend on no font. The others set a text, lay it out with UpdateLines and paint it on a
 * canvas, in that order, then compare ink bounds; a few skip a step to see how the older layout is
 * treated.
 */
#include <gmock/gmock.h>

#include "support/Pictures.h"
#include "wskinlib/WSkinRText.h"

using namespace wnd_lib;
using testing::ElementsAre;
using Lines = CWSkinRText::Lines;

// GoogleTest picks this overload by its argument type and prints lines with it when a comparison
// fails.
void PrintTo(const CWSkinRTextLine& line, std::ostream* out) {
    *out << "{" << line.start << ", " << line.count << ", " << line.height << ", " << line.width << "}";
}

namespace {

/// 20 by 16, except that a "W" is 70 by 18 and a newline has no width.
std::vector<WLSize> SizesOf(std::wstring_view text) {
    std::vector<WLSize> sizes;
    for (const wchar_t c : text)
        sizes.push_back(c == L'W' ? WLSize(70, 18) : WLSize(c == L'\n' ? 0 : 20, 16));
    return sizes;
}

TEST(LineBreaking, BreaksAtNewlinesAndBeforeWhatDoesNotFit) {
    // At 50 pixels a third character would reach 60, so "abcde" breaks after two, while 40 holds
    // exactly two. A newline belongs to no line, hence "c" starts at 3, and one at the very end
    // opens no further line. A width too small for anything still yields one character per line.
    // With wrap 0 the newline stays inside the single line: 20 + 0 + 70 + 20 = 110.
    const struct {
        const wchar_t* text;
        int width;
        int wrap;
        Lines lines;
    } cases[] = {
        {L"abcde", 50, 1, {{0, 2, 16, 40}, {2, 2, 16, 40}, {4, 1, 16, 20}}},
        {L"ab\nc", 40, 1, {{0, 2, 16, 40}, {3, 1, 16, 20}}},
        {L"a\n\nb", 50, 1, {{0, 1, 16, 20}, {2, 0, 16, 0}, {3, 1, 16, 20}}},
        {L"a\n", 50, 1, {{0, 1, 16, 20}}},
        {L"aW\nb", 50, 1, {{0, 1, 16, 20}, {1, 1, 18, 70}, {3, 1, 16, 20}}},
        {L"ab", -4, 1, {{0, 1, 16, 20}, {1, 1, 16, 20}}},
        {L"a\nWb", 50, 0, {{0, 4, 18, 110}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CWSkinRText::CalcLines(c.text, SizesOf(c.text), c.width, c.wrap), c.lines) << c.text;
}

TEST(LineBreaking, CutsAtTheMaximumHeightAndLeavesRoomOnTheLastLine) {
    const std::wstring text(30, L'a');
    const Lines whole = CWSkinRText::CalcLines(text, SizesOf(text), 200, 1);
    // A line takes 16 plus the interval of 2, the last one included, so three lines need 54 and a
    // limit of 53 drops the third. The new last line keeps 200 - 120 = 80 pixels, enough for four
    // characters. At 17 not even one line fits, and 0 means no limit.
    const struct {
        int maxHeight;
        int cutWidth;
        Lines lines;
    } cases[] = {
        {0, -1, whole},
        {54, -1, whole},
        {53, 80, {{0, 10, 16, 200}, {10, 4, 16, 80}}},
        {17, -1, {}},
    };
    for (const auto& c : cases) {
        Lines lines = whole;
        EXPECT_EQ(CWSkinRText::CutLines(SizesOf(text), lines, 2, c.maxHeight, 200, 120), c.cutWidth) << c.maxHeight;
        EXPECT_EQ(lines, c.lines) << c.maxHeight;
    }
}

class RTextTest : public testing::Test {
protected:
    struct Text : CWSkinRText {
        void DoLBtnClickUp() override { ++clicks; }

        int clicks = 0;
    };

    RTextTest() { text.Create(); }

    void Show(const wchar_t* content) {
        text.SetTextW(content);
        text.UpdateLines(canvas.Rect().Width(), canvas);
        Repaint();
    }
    // Starts from white so that the ink bounds hold this painting alone, and keeps the existing
    // line layout.
    void Repaint(int scrollPos = 0) {
        canvas.FillSolidRect(canvas.Rect(), kWhite);
        text.OnPaintText(canvas.Rect(), scrollPos, canvas);
    }
    int WidthOf(const wchar_t* content) {
        WLSize size;
        text.CalcTextSizeW(1000, content, &size, canvas);
        return size.cx;
    }

    Canvas canvas{200, 100};
    Text text;
};

TEST_F(RTextTest, EveryLineEndBecomesOneNewlineAndOnlyMeasuringCountsTheLastInterval) {
    text.SetLineInterval(5);
    Show(L"a\r\nb\rc");
    EXPECT_STREQ(text.GetTextW()->GetStr(), L"a\nb\nc");
    ASSERT_EQ(text.GetLines().size(), 3U);
    const int line = text.GetLines()[0].height;
    EXPECT_EQ(text.CalcTextHeight(nullptr), 3 * line + 10);

    // The odd starting value shows that measuring an empty text leaves the output untouched.
    WLSize size(7, 7);
    EXPECT_FALSE(text.CalcTextSizeW(200, L"", &size, canvas));
    EXPECT_EQ(size, WLSize(7, 7));
    EXPECT_TRUE(text.CalcTextSizeW(200, L"a\nb\nc", &size, canvas));
    EXPECT_EQ(size.cy, 3 * line + 15);
}

TEST_F(RTextTest, TabsAdvanceToStopsCountedFromTheLastNewline) {
    const int space = WidthOf(L" ");
    text.SetCanShowTab(1);
    // Sizes 0 and 17 are replaced by 8. The "i" ends before the first stop, so two tabs end at the
    // second stop.
    for (const auto& [asked, used] : {std::pair{4, 4}, {16, 16}, {0, 8}, {17, 8}}) {
        text.SetTabSize(asked);
        EXPECT_EQ(WidthOf(L"i\ni\t\t"), 2 * used * space) << asked;
    }
    // Without a context a space measures nothing.
    EXPECT_THAT(CWSkinRText::CalcCharSize(L"\t", nullptr, 1, 8), ElementsAre(WLSize()));
}

TEST_F(RTextTest, ASurrogatePairStaysOnOneLine) {
    // Each emoji takes two UTF-16 units, and a width of 1 forces a break wherever one is allowed.
    text.SetTextW(L"\U0001F600\U0001F600");
    text.UpdateLines(1, canvas);
    ASSERT_EQ(text.GetLines().size(), 2U);
    EXPECT_EQ(text.GetLines()[1].start, 2);
}

TEST_F(RTextTest, AnAmpersandShowsWithAndWithoutTabs) {
    Show(L"a&b");
    const WLRect plain = canvas.InkBounds();
    text.SetCanShowTab(1);
    Show(L"a&b");
    EXPECT_EQ(canvas.InkBounds(), plain);
}

TEST_F(RTextTest, CentresOnlyWithoutSingleLineAndThenIgnoresScrolling) {
    Show(L"x\nx");
    const WLRect atTop = canvas.InkBounds();
    Repaint(1);
    EXPECT_EQ(canvas.InkBounds(), atTop.Offset(0, -1));
    text.SetFormat(DT_VCENTER);
    Repaint(1);
    EXPECT_EQ(canvas.InkBounds(), atTop.Offset(0, (100 - text.CalcTextHeight(nullptr)) / 2));
}

TEST_F(RTextTest, ACutTextEndsInDots) {
    Show(L"H");
    const WLRect letter = canvas.InkBounds();
    // The limit counts the interval below the last line too, so this is just enough for one line.
    text.SetMaxTextHeight(text.CalcTextHeight(nullptr) + text.GetLineInterval());
    Show(L"H\nH");
    EXPECT_TRUE(text.IsOverMaxTextHeight());
    EXPECT_GT(canvas.InkBounds().right, WidthOf(L"H.."));
    EXPECT_EQ(canvas.InkBounds().bottom, letter.bottom);
}

TEST_F(RTextTest, PaintsAShorterTextOnTheLinesOfALongerOne) {
    for (const int btnStart : {-1, 0}) {
        text.SetTextBtnInfo(btnStart, 500, kBlue);
        Show(L"H");
        const WLRect letter = canvas.InkBounds();
        Show(std::wstring(300, L'H').c_str());
        // Without UpdateLines the paint meets lines laid out for 300 characters but a text of one.
        // It must stop at the text's end, with a range (0) and without one (-1).
        text.SetTextW(L"H");
        Repaint();
        EXPECT_EQ(canvas.InkBounds(), letter);
    }
}

TEST_F(RTextTest, TheRangeIsClickableExactlyWhereItsCharactersStand) {
    text.SetTextBtnInfo(3, 2, kBlue);
    Show(L"ill链接ill");
    const int left = WidthOf(L"ill");
    const int right = WidthOf(L"ill链接");
    const WLRect underline = canvas.BoundsOf(kBlue);
    EXPECT_EQ(underline.left, left);
    EXPECT_EQ(underline.right, right);

    // The range is half open: its left edge hits and its right edge already misses.
    for (const auto& [x, hit] : {std::pair{left - 1, 0}, {left, 1}, {WidthOf(L"ill链"), 1}, {right, 0}}) {
        HICON cursor = nullptr;
        EXPECT_EQ(text.GetCursor(x, 8, cursor), hit) << x;
        EXPECT_EQ(cursor, hit ? ::LoadCursorW(nullptr, IDC_HAND) : nullptr);
        text._OnLButtonUp(x, 8, 0);
        EXPECT_EQ(std::exchange(text.clicks, 0), hit) << x;
    }

    text.SetRoundRect(1, kRed);
    Repaint();
    EXPECT_EQ(canvas.BoundsOf(kRed), canvas.Rect());
    EXPECT_EQ(canvas.BoundsOf(kBlue), underline.Offset(4, 0));
}

TEST_F(RTextTest, AnEmptyTextHasNoBox) {
    text.SetTextBtnInfo(0, 1, kBlue);
    text.SetRoundRect(1, kRed);
    Show(L"H");
    EXPECT_GT(canvas.Count(kRed), 0);
    Show(L"");
    EXPECT_EQ(canvas.Count(kRed), 0);
}

TEST_F(RTextTest, ARemovedRangeIsDeadBeforeTheNextPaint) {
    text.SetTextBtnInfo(0, 4, kBlue);
    Show(L"link");
    text.SetTextBtnInfo(-1, 0, 0);
    text._OnLButtonUp(2, 8, 0);

    // Text and range are set again but not laid out or painted, so this click has to miss as well.
    text.Create();
    text.SetTextW(L"link");
    text.SetTextBtnInfo(0, 4, kBlue);
    text._OnLButtonUp(2, 8, 0);
    EXPECT_EQ(text.clicks, 0);
}

}  // namespace
