/*
 * Shows the kinds of text and picture that the library draws, in two columns built by three
 * functions. The captions share Sample, which dresses a text object and hands it to a static, and
 * the wrapped texts share Wrapped, which makes a text control with common settings. Most effects
 * are set on the text object and not on the control that holds it. The link is a range of
 * characters in the notice, and the tour clicks it to see that the handler runs.
 */
#include "Page.h"

namespace {

constexpr int kColumnWidth = 330;
constexpr int kRightColumn = 370;
constexpr int kLabelWidth = 100;
constexpr int kSampleWidth = kColumnWidth - kLabelWidth;
constexpr int kRowHeight = 32;
constexpr int kPortrait = 40;
// One centred line that ends in an ellipsis when it is too long; DT_NOPREFIX keeps an ampersand as
// a plain character.
constexpr UINT kOneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr COLORREF kLinkColor = RGB(22, 122, 235);

// The notice must begin with exactly this text, because only its length is used to mark the link.
constexpr std::wstring_view kLink = L"查看详情";
constexpr wchar_t kNotice[] =
    L"查看详情：林小雨邀请你加入群聊 Weekend hiking，群里已有十二位成员。\nThe underlined range takes clicks.";
constexpr wchar_t kLetter[] =
    L"周六早上八点在北门集合，记得带上水和雨衣。\n"
    L"The ridge path is open again.\n"
    L"如果下雨，我们改去山脚的茶馆，下午再看天气决定要不要上山。\n"
    L"Mira brings the map, Kofi the stove.\n"
    L"回程的末班车是六点十分，请不要迟到。\n"
    L"Tickets are cheaper in groups of five.\n"
    L"有问题随时在群里说。";

class TextPage : public Page {
    void Build() override {
        BuildCaptions(0);
        BuildPictures(240);
        BuildWrappedTexts();
    }

    void BuildCaptions(int y) {
        Heading(L"Captions", 0, y, kColumnWidth);
        y += kHeadingHeight;
        Sample(L"Plain", y, g_skinRes->NewTextX(), L"Hello, 你好");

        // The row is advanced inside the argument, so each call starts 32 pixels below the one
        // before. Inserting a sample moves the later ones down by itself.
        IWSkinText* affixed = Sample(L"Prefix, suffix", y += kRowHeight, g_skinRes->NewTextX(), L"Weekend hiking");
        affixed->SetPrefixTextW(L"[New] ");
        affixed->SetPrefixColor(RGB(214, 64, 52));
        affixed->SetSuffixTextW(L" (12/30)");
        affixed->SetSuffixColor(kQuietTextColor);

        // Deliberately wider than the 230 pixels of the sample, so that the shortening can be
        // seen.
        Sample(L"File name", y += kRowHeight, g_skinRes->NewFileTextX(),
               L"Minutes of the quarterly planning meeting, final.txt");
        Sample(L"Search hit", y += kRowHeight, g_skinRes->NewKeyHighlightTextX(), L"Odile Marsh")->SetKeyW(L"Mar");

        // The step has to happen here, in a statement of its own, because the control created next
        // uses the same y.
        Label(L"Colour drawer", 0, y += kRowHeight, kLabelWidth);
        const CWSCtrl note =
            Place(g_skinRes->CreateStaticColor(Owner(), Panel()), kLabelWidth, y, kSampleWidth, kButtonHeight);
        note->QueryStaticColor()->SetBkColor(RGB(255, 250, 225));
        note->QueryStaticColor()->SetBoderColor(RGB(236, 216, 150));
        note->QueryText()->SetFormat(kOneLine | DT_CENTER);
        note->QueryText()->SetTextW(L"You are offline");
    }

    // The returned pointer does not own the caption. It stays good after the caller's temporary is
    // gone because the static has been given the object.
    IWSkinText* Sample(const wchar_t* label, int y, const CImObT<IWSkinText>& caption, const wchar_t* text) {
        Label(label, 0, y, kLabelWidth);
        caption->SetFormat(kOneLine);
        caption->SetColor(kTextColor);
        caption->SetTextW(text);
        Place(g_skinRes->CreateStatic(Owner(), Panel(), 0), kLabelWidth, y, kSampleWidth, kButtonHeight)
            ->SetTextObj(caption);
        return caption.Get();
    }

    void BuildPictures(int y) {
        Heading(L"Pictures", 0, y, kColumnWidth);
        y += kHeadingHeight;
        Label(L"Icons in a group", 0, y + 6, kLabelWidth);
        const CWSCtrl group =
            Place(g_skinRes->CreateCtrlGroup(Owner(), Panel()), kLabelWidth, y, kSampleWidth, kPortrait);
        // Four icons of 40 with three gaps of 8 take 184 of the 230 pixels.
        for (const wchar_t* path : {L"image\\gallery\\avatar1.png", L"image\\gallery\\avatar5.png",
                                    L"image\\gallery\\avatar0.png", L"image\\gallery\\avatar2.png"}) {
            const CWSCtrl icon = g_skinRes->CreateIconStatic(Owner(), group);
            // Only a size is set; the place comes from ArrangeCtrls, which therefore runs after
            // the last icon and the spacing.
            icon->SetSize(kPortrait, kPortrait, 1);
            icon->QueryIconStatic()->LoadIcon(path, 0);
        }
        group->QueryCtrlGroup()->SetCtrlSpace(8);
        group->QueryCtrlGroup()->ArrangeCtrls();

        Label(L"Animation", 0, y += kPortrait + 16, kLabelWidth);
        m_gif = Place(g_skinRes->CreateGif(Owner(), Panel()), kLabelWidth + 8, y + 2, 24, 24);
        m_gif->QueryGif()->SetImageW(L"image\\gallery\\spinner.gif", 1);
        Button(L"Step", kLabelWidth + 48, y, 68, [this] { m_gif->QueryGif()->NextFrame(); });
        // Passing 0 lifts the pause, so the animation runs on after single steps.
        Button(L"Play", kLabelWidth + 124, y, 68, [this] { m_gif->QueryGif()->Pause(0); });
    }

    void BuildWrappedTexts() {
        Heading(L"Wrapped text", kRightColumn, 0);
        m_notice = Wrapped(kHeadingHeight, 70);
        // Marks the characters from 0 up to the length of the link, here the first four, as the
        // range that takes clicks.
        m_notice->QueryRText()->SetTextBtnInfo(0, kLink.size(), kLinkColor);
        m_notice->QueryRText()->SetTextW(kNotice);
        m_notice->SetName("notice");
        m_notice->SetProcessMouseMsg(1);  // or a press would start to move the window
        OnClick(m_notice, [this] { m_linkClicked = true; });

        Heading(L"Cut at a height", kRightColumn, 116);
        IWSkinRText* cut = Wrapped(116 + kHeadingHeight, 70)->QueryRText();
        // Slightly less than the control's height of 70; the letter has seven paragraphs and does
        // not fit, so the cut is visible.
        cut->SetMaxTextHeight(66);
        cut->SetTextW(kLetter);

        Heading(L"With a scroll bar", kRightColumn, 240);
        // The same letter again, this time with all of it within reach by scrolling.
        IWSkinRText* scrolled = Wrapped(240 + kHeadingHeight, 120)->QueryRText();
        scrolled->SetScrollBar({}, 1);
        scrolled->SetTextW(kLetter);
    }

    // Callers add what sets their sample apart and put the text in last, after the settings that
    // shape it.
    CWSCtrl Wrapped(int y, int height) {
        CWSCtrl ctrl = Place(g_skinRes->CreateRTextCtrl(Owner(), Panel(), 0), kRightColumn, y, kColumnWidth, height);
        ctrl->QueryRText()->SetColor(kTextColor);
        ctrl->QueryRText()->SetLineInterval(6);
        return ctrl;
    }

    void Visit(Tour& tour) override {
        // Near the start of the first line, where the link is.
        tour.Click(Spot(m_notice, 20, 10));
        tour.Expect("a click on the link is heard", [this] { return m_linkClicked; });
    }

    CWSCtrl m_gif;
    CWSCtrl m_notice;
    // Set by the click handler and never cleared, so it tells only whether the link has been
    // clicked at least once.
    bool m_linkClicked = false;
};

const PageEntry kEntry = AddPage<TextPage>({
    .order = 20,
    .name = "text",
    .title = L"Text and pictures",
    .summary = L"Captions, statics, icons, an animation, and text that wraps around a link.",
    .icon = L"image\\gallery\\page_text.png",
});

}  // namespace
