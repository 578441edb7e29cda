/*
 * Checks how captions are measured, placed, coloured and driven from script, mostly by painting
 * them and reading pixels. The fixture puts a label into a PosedButton, and Wear gives that label
 * a new caption aligned left. Text therefore starts at x = 10, and its middle line is y = 25.
 * BlockAt paints again at each call, so a changed setting or button state shows without another
 * step. Widths are measured with the caption itself, because they depend on the font.
 */
#include "support/StageTest.h"
#include "tavlon/imcontainers.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/WSkinStatic.h"
#include "wskinlib/WSkinText.h"

using namespace wnd_lib;

namespace {

/// Stays in whatever state a test gives it.
class PosedButton : public CWSkinStaticX, public TWSkinIntf<IWSkinBtn> {
public:
    IWSkinBtn* QueryBtn() override { return this; }
    WLSTATE GetState() override { return state; }
    WLBTN GetClickBtn() override { return clickBtn; }
    int IsSel() override { return selected; }

    // Tests write these fields directly, and a button caption on the label goes by them at the
    // next painting.
    WLSTATE state = STATE_NORMAL;
    WLBTN clickBtn = BTN_LEFT;
    int selected = 0;
};

class CaptionTest : public StageTest {
protected:
    static constexpr UINT kLeft = DT_SINGLELINE | DT_VCENTER;
    /// A full block: its middle has the pure text colour however the font is smoothed.
    static constexpr const wchar_t* kBlock = L"█";

    CaptionTest() { Wear(g_skinRes->NewTextX()); }

    void Wear(const CImObT<IWSkinText>& text) {
        // The format belongs to the caption and not to the label, so each new caption needs left
        // alignment again before BlockAt can find its text.
        caption = text;
        caption->SetFormat(kLeft);
        label->SetTextObj(caption);
    }
    // Measures with the caption worn at the moment, so its format and extra spacing affect the
    // result.
    WLSize SizeOf(const wchar_t* text) {
        WLSize size;
        caption->CalcTextSizeW(text, &size);
        return size;
    }
    /// The colour in the middle of a block that starts at `x`.
    COLORREF BlockAt(int x) { return Paint(label).Pixel(x + SizeOf(kBlock).cx / 2, 25); }

    PosedButton* button = Create<PosedButton>(nullptr, stage);
    // Must stay declared after button, its parent. Both exist by the time the constructor body
    // calls Wear.
    const CWSCtrl label = Place(button, {10, 10, 110, 40});
    CImObT<IWSkinText> caption;
};

TEST_F(CaptionTest, InitGivesTheDefaultFontAndKeepsTheAffixColours) {
    const CImObT<CWSkinTextX> bare = New<CWSkinTextX>();
    LOGFONTW font = {};
    EXPECT_FALSE(bare->GetFont()->GetLogFont(&font));
    bare->SetTextW(L"old");
    bare->SetFormat(0);
    bare->SetSuffixColor(kRed);

    // Init puts font, format and text at their defaults, discarding what was set before, but
    // leaves the suffix colour alone.
    EXPECT_TRUE(bare->Init());
    ASSERT_TRUE(bare->GetFont()->GetLogFont(&font));
    EXPECT_STREQ(font.lfFaceName, L"宋体");
    EXPECT_EQ(font.lfWeight, FW_NORMAL);
    EXPECT_EQ(bare->GetFormat(), UINT{DT_CENTER | DT_VCENTER | DT_SINGLELINE});
    EXPECT_TRUE(bare->GetTextW()->IsEmpty());
    EXPECT_EQ(bare->GetSuffixColor(), kRed);
}

TEST_F(CaptionTest, OutlivesItsControlHarmlessly) {
    caption->SetTextW(kBlock);
    // Without its control the caption has no rectangle or device to work with. It answers with
    // small fixed sizes and draws nothing.
    stage->RemoveChild(label);
    WLRect rect;
    caption->GetTextRect(&rect);
    caption->AdjustWidth(0, 0);
    caption->Draw(canvas);
    EXPECT_EQ(rect, WLRect(0, 0, 1, 1));
    EXPECT_EQ(SizeOf(L"text"), WLSize(6, 6));
    EXPECT_EQ(caption->CalcTextHeightW(L"text", 50, nullptr), 6);
    EXPECT_EQ(canvas.InkBounds(), WLRect());
}

TEST_F(CaptionTest, TheNullButtonCaptionStoresNothing) {
    // The null object is shared, so a value kept here would turn up in later uses of any empty
    // handle.
    CWSkinBtnTextX::GetNull()->SetColor(kRed);
    CWSkinBtnTextX::GetNull()->SetTextW(L"text");
    EXPECT_FALSE(CWSkinBtnTextX::GetNull()->Init());
    EXPECT_EQ(CWSkinBtnTextX::GetNull()->GetColor(), kBlack);
    EXPECT_EQ(CWSkinBtnTextX::GetNull()->GetHoverColor(), kNoColor);
    EXPECT_TRUE(CWSkinBtnTextX::GetNull()->GetTextW().IsNull());
}

TEST_F(CaptionTest, MeasuresOneLineOrUnwrappedLinesOrWrappedLines) {
    const WLSize line = SizeOf(L"one two");
    caption->SetTextCharacterExtra(3);
    // Each of the seven characters gets 3 more pixels, 21 in all. After the call with -3 the width
    // is back at the original one, not 21 below it.
    EXPECT_EQ(SizeOf(L"one two").cx, line.cx + 7 * 3);
    caption->SetTextCharacterExtra(-3);
    EXPECT_EQ(SizeOf(L"one two"), line);

    caption->SetFormat(DT_WORDBREAK | DT_VCENTER | DT_END_ELLIPSIS);
    // Without a width limit only the line feed breaks the text, so the longer line sets the width
    // and the height is two lines.
    EXPECT_EQ(SizeOf(L"one two\none"), WLSize(line.cx, 2 * line.cy));
    int used = 0;
    // One pixel too few moves the second word to a new line, and used reports the width the lines
    // really take instead of the limit.
    EXPECT_EQ(caption->CalcTextHeightW(L"one two", line.cx - 1, &used), 2 * line.cy);
    EXPECT_LT(used, line.cx - 1);
}

TEST_F(CaptionTest, AncestorsClipOnlyTheRightEdgeAndOnlyOnRequest) {
    Place(label, {-5, -5, 300, 300});
    // Only the value 1 asks for clipping, which cuts the right edge at 200. Left and top stay at
    // -5 and the bottom at 300, although they lie outside as well.
    for (const auto& [clip, right] : {std::pair{0, 300}, {1, 200}, {2, 300}}) {
        WLRect rect;
        caption->SetClipByParent(clip);
        caption->GetTextRect(&rect);
        EXPECT_EQ(rect, WLRect(-5, -5, right, 300));
    }
}

TEST_F(CaptionTest, AdjustWidthFitsTheTextUpToTheParentsMargin) {
    caption->SetTextW(L"text");
    const int text = SizeOf(L"text").cx;
    // The label starts at 10 in a parent 200 wide, so a margin of 5 limits it to 200 - 10 - 5 =
    // 185. A margin of -1 lifts the limit.
    for (const auto& [extra, margin, width] : {std::tuple{10, 5, text + 10}, {500, 5, 185}, {500, -1, text + 500}}) {
        caption.Call(17, CImObj::ListOf({margin, extra}));
        EXPECT_EQ(label->GetRect().Width(), width);
    }
}

TEST_F(CaptionTest, PrefixAndSuffixFlankTheTextAndASuffixNeverGivesWay) {
    const int block = SizeOf(kBlock).cx;
    caption->SetColor(kGreen);
    caption->SetPrefixTextW(kBlock);
    caption->SetTextW(kBlock);
    caption->SetSuffixTextW(kBlock);
    // Prefix and suffix have no colour of their own yet, so they take that of the text.
    EXPECT_EQ(BlockAt(10), kGreen);
    EXPECT_EQ(BlockAt(10 + 2 * block), kGreen);

    caption->SetPrefixColor(kRed);
    caption->SetSuffixColor(kBlue);
    EXPECT_EQ(BlockAt(10), kRed);
    EXPECT_EQ(BlockAt(10 + block), kGreen);
    EXPECT_EQ(BlockAt(10 + 2 * block), kBlue);

    // Forty blocks do not fit between 10 and 110. The text is cut short, and the suffix keeps the
    // last block's width, ending at 110.
    caption->SetTextW(std::wstring(40, *kBlock).c_str());
    EXPECT_EQ(BlockAt(110 - block), kBlue);
    EXPECT_LE(canvas.BoundsOf(kGreen).right, 110 - block);
}

TEST_F(CaptionTest, OnlyATextWithoutSuffixFollowsTheTheme) {
    const COLORREF adjusted = g_skinRes->AdjustTextColor(kWhite, 1, 0);
    // Were white left unchanged by the theme, the comparisons below could not tell an adjusted
    // colour from a plain one.
    ASSERT_NE(adjusted, kWhite);
    caption->SetTextW(kBlock);
    caption->SetColor(kWhite);
    caption->SetColorAdjust(1);
    caption->SetColorAdjustFactor(0);
    EXPECT_EQ(BlockAt(10), adjusted);
    caption->SetSuffixTextW(L"x");
    EXPECT_EQ(BlockAt(10), kWhite);

    Wear(g_skinRes->NewBtnTextX());
    caption->SetTextW(kBlock);
    caption->SetColor(kWhite);
    caption->SetColorAdjust(1);
    caption->SetColorAdjustFactor(0);
    // A button caption is adjusted only in the states of this mask, so white stays white until the
    // button is hovered.
    caption->SetColorAdjustStates(CWSkinBtnTextX::kAdjustHover);
    EXPECT_EQ(BlockAt(10), kWhite);
    button->state = IWSkinBtn::STATE_HOVER;
    EXPECT_EQ(BlockAt(10), adjusted);
}

TEST_F(CaptionTest, AButtonCaptionTakesTheColourOfTheStateOrElseTheNormalOne) {
    using enum IWSkinBtn::WLSTATE;
    using enum IWSkinBtn::WLBTN;
    constexpr COLORREF kGrey = RGB(150, 150, 150);
    // The unset column holds with only the normal colour given, the set column with all four. A
    // selected button counts as pressed even while hovered, the middle button has its own pressed
    // colour, and a disabled button stays grey either way.
    const struct {
        IWSkinBtn::WLSTATE state;
        IWSkinBtn::WLBTN clickBtn;
        int selected;
        COLORREF unset;
        COLORREF set;
    } cases[] = {
        {STATE_NONE, BTN_NONE, 0, kRed, kRed},         {STATE_NORMAL, BTN_NONE, 0, kRed, kRed},
        {STATE_HOVER, BTN_NONE, 0, kRed, kGreen},      {STATE_PRESSED, BTN_LEFT, 0, kRed, kBlue},
        {STATE_PRESSED, BTN_MIDDLE, 0, kRed, kYellow}, {STATE_HOVER, BTN_NONE, 1, kRed, kBlue},
        {STATE_DISABLED, BTN_NONE, 0, kGrey, kGrey},
    };
    for (const auto& c : cases) {
        button->state = c.state;
        button->clickBtn = c.clickBtn;
        button->selected = c.selected;
        // A new caption for each case, or the state colours of the case before would spoil the
        // unset check.
        Wear(g_skinRes->NewBtnTextX());
        caption->SetTextW(kBlock);
        caption->SetNormalColor(kRed);
        EXPECT_EQ(BlockAt(10), c.unset) << c.state;
        // Falling back to the normal colour happens only while painting; the colour that was not
        // given still reads as kNoColor.
        EXPECT_EQ(caption.Call(12).GetUint(), kNoColor);
        caption->SetHoverColor(kGreen);
        caption->SetPressedColor(kBlue);
        caption->SetMPressedColor(kYellow);
        EXPECT_EQ(BlockAt(10), c.set) << c.state;
        EXPECT_EQ(caption.Call(10).GetUint(), kRed);
    }
    caption->SetColor(kBlack);
    EXPECT_EQ(caption.Call(14).GetUint(), kBlack);
}

TEST_F(CaptionTest, AButtonCaptionIsOffsetAndGivesWayUnderAPress) {
    Wear(g_skinRes->NewBtnTextX());
    caption->SetTextW(kBlock);
    caption->SetLeftOffset(20);
    caption->SetRightOffset(-5);
    const WLRect resting = Paint(label).InkBounds();

    button->state = IWSkinBtn::STATE_PRESSED;
    EXPECT_EQ(Paint(label).InkBounds(), resting.Offset(1, 1));
    WLRect last;
    caption->GetLastDrawRect(&last);
    // The label's 10 to 110 becomes 30 to 105 through the offsets, and the press moves everything
    // by one pixel right and down.
    EXPECT_EQ(last, WLRect(31, 11, 106, 41));
    caption->SetPressOffset(0);
    EXPECT_EQ(Paint(label).InkBounds(), resting);
}

TEST_F(CaptionTest, ALongFileNameKeepsItsExtension) {
    Wear(g_skinRes->NewFileTextX());
    // The left edge of a block that ends exactly at the label's right edge.
    const int lastBlock = 110 - SizeOf(kBlock).cx;
    const std::wstring blanks(60, L' ');
    // Black at the end means that the extension was kept there. The short name fits and ends well
    // before that point. A name without a dot is simply cut, and a dot before the backslash
    // belongs to a folder, so it marks no extension.
    const struct {
        std::wstring name;
        COLORREF atTheEnd;
    } cases[] = {
        {L"a.b" + blanks + L".█", kBlack},
        {L"a.█", kWhite},
        {blanks + L"█", kWhite},
        {blanks + L".a\\█", kWhite},
    };
    for (const auto& c : cases) {
        caption->SetTextW(c.name.c_str());
        EXPECT_EQ(BlockAt(lastBlock), c.atTheEnd) << c.name;
    }
}

TEST_F(CaptionTest, TheFirstOccurrenceOfAKeyIsMarked) {
    constexpr COLORREF kMark = RGB(255, 255, 150);
    Wear(g_skinRes->NewKeyHighlightTextX());
    caption->SetTextW(L"ab  cd  ef");
    // The key of two blanks occurs twice and has no ink that could hide the mark. The bounds below
    // cover the first place only, right after "ab" and centred in the label's height of 30.
    caption->SetKeyW(L"  ");
    const WLSize key = SizeOf(L"  ");
    EXPECT_EQ(Paint(label).BoundsOf(kMark),
              WLRect::FromSize(10 + SizeOf(L"ab").cx, 10 + (30 - key.cy) / 2, key.cx, key.cy));
    for (const wchar_t* absent : {L"", L"x"}) {
        caption->SetKeyW(absent);
        EXPECT_EQ(Paint(label).Count(kMark), 0);
    }
}

TEST_F(CaptionTest, ScriptListsFillParametersInReverse) {
    EXPECT_STREQ(caption.Call(-100).GetAStr(), "qo.skin.text.CImText");
    // The last item is the first parameter: face, height 20, weight 700, then the italic flag,
    // where 7 counts as true and is stored as 1.
    EXPECT_TRUE(caption.Call(3, CImObj::ListOf({false, false, 7, 700, 20, "宋体"})).IsNull());
    LOGFONTW font = {};
    CImObT<_WLResFont>(caption.Call(4))->GetFont()->GetLogFont(&font);
    EXPECT_EQ(std::tuple(std::abs(font.lfHeight), font.lfWeight, font.lfItalic, font.lfStrikeOut),
              std::tuple(20, 700, 1, 0));

    // Results come back in reverse too, the height before the width.
    const CImObT<IImFetch> measured = caption.Call(21, CImObj::ListOf({500, "text"})).NewFetch();
    EXPECT_EQ(measured->Fetch().GetInt(), SizeOf(L"text").cy);
    EXPECT_EQ(measured->Fetch().GetInt(), SizeOf(L"text").cx);

    caption.Call(22, "narrow");
    caption.Call(11, kRed);
    EXPECT_STREQ(caption.Call(23).GetWStr(), L"narrow");
    EXPECT_EQ(caption.Call(6).GetUint(), kRed);
    EXPECT_EQ(CWSCtrl(caption.Call(2)), label);
    // Preset to 1, so that the 0 can only come from the caption declining this number.
    int handled = 1;
    caption.Call(26, {}, handled);
    EXPECT_EQ(handled, 0);
}

}  // namespace
