/*
 * Builds a page of button kinds and then works some of them with real input. Build lays out each
 * block at fixed offsets in two columns, and the helpers create a control, place it and set its
 * look. The switches and the keyboard keys are kept in vectors, because a click on one of them
 * changes its neighbours too. Visit depends on the order in which those vectors were filled, and
 * it ends on a hover so that the page's picture shows it.
 */
#include "Page.h"

namespace {

constexpr int kRightColumn = 364;
constexpr int kColumnWidth = 336;
constexpr int kRowHeight = 26;
constexpr int kWidthOfButton = 104;
// Three buttons of 104 with gaps of 12 take 336, exactly kColumnWidth.
constexpr int kButtonStep = 116;
constexpr int kIconSide = 36;

constexpr COLORREF kGroundColor = RGB(244, 245, 247);
constexpr COLORREF kEdgeColor = RGB(206, 210, 216);

class ButtonsPage : public Page {
    void Build() override {
        BuildPictureButtons(0, 0);
        BuildFlatButtons(kRightColumn, 0);
        BuildIconButtons(0, 122);
        BuildSwitches(kRightColumn, 122);
        BuildChoices(0, 214);
        BuildMoveButton(kRightColumn, 214);
        BuildKeyboard(0, 364);
    }

    void BuildPictureButtons(int x, int y) {
        Heading(L"Pictures", x, y, kColumnWidth);
        y += kHeadingHeight;
        m_send = Button(L"Send", x, y, kWidthOfButton);
        m_send->QueryBtn()->SetToolTipStrW(L"Every button can have a tooltip");
        Button(L"Hold to repeat", x + kButtonStep, y, kWidthOfButton)->QueryBtn()->SetPressInterval(80);
        Button(L"Disabled", x + 2 * kButtonStep, y, kWidthOfButton)->SetEnable(0);

        AddLink(L"A link, underlined on hover", x, y + 38);
        AddLink(L"A disabled link", x + 2 * kButtonStep, y + 38)->SetEnable(0);
    }

    CWSCtrl AddLink(const wchar_t* text, int x, int y) {
        CWSCtrl link = Place(g_skinRes->CreateLinkButton(Owner(), Panel()), x, y, kWidthOfButton, kRowHeight);
        IWSStringBtn* look = link->QueryStringBtn();
        look->SetText(text, DT_SINGLELINE | DT_VCENTER, RGB(16, 98, 190), kNoColor, kNoColor);
        look->SetHoverUnderline(1, -1);
        look->SetUnderlineFitText(1);
        // Place gave the link a stock width. This adjusts it to the text, so it comes after
        // SetText.
        link->QueryText()->AdjustWidth(2, -1);
        // Returned so that the caller can go on to change the link, as for the disabled one.
        return link;
    }

    void BuildFlatButtons(int x, int y) {
        Heading(L"Colours", x, y);
        y += kHeadingHeight;
        AddFlat(L"Accept", RGB(38, 134, 82), kPaperColor, x, y);
        AddFlat(L"Decline", RGB(200, 64, 56), kPaperColor, x + kButtonStep, y);
        AddFlat(L"Later", kGroundColor, kTextColor, x + 2 * kButtonStep, y);
        Label(L"No pictures: a fill and a border for each state.", x, y + 37, kColumnWidth);
    }

    // The looks of all the states derive from one fill: blended with the text colour for the
    // second state and the borders, and with the paper colour for the third.
    void AddFlat(const wchar_t* text, COLORREF fill, COLORREF textColor, int x, int y) {
        const CWSCtrl btn =
            Place(g_skinRes->CreateColorButton(Owner(), Panel(), 0), x, y, kWidthOfButton, kButtonHeight);
        const COLORREF dark = g_skinRes->BlendColor(fill, kTextColor, 0.18F);
        btn->QueryBtnColor()->SetBkColor(fill, dark, g_skinRes->BlendColor(fill, kPaperColor, 0.18F), fill);
        btn->QueryBtnColor()->SetBorderColor(dark, dark, dark, dark);
        btn->QueryText()->SetColor(textColor);
        btn->QueryText()->SetTextW(text);
    }

    void BuildIconButtons(int x, int y) {
        Heading(L"Icons, with a highlight that fades", x, y, kColumnWidth);
        y += kHeadingHeight;
        for (const wchar_t* icon : {L"image\\gallery\\mail.png", L"image\\gallery\\search.png",
                                    L"image\\gallery\\star.png", L"image\\gallery\\gear.png"}) {
            // Each icon gets a drawer of its own, since the drawer holds the icon's picture.
            const CImObT<IWSkinCtrlDraw> draw = g_skinRes->NewBtnDrawAlpha();
            // Second handle to the same object: look offers SetImages, while draw is what
            // SetBtnDraw takes.
            const CImObT<IWSkinBtnDrawAlpha> look = draw;
            look->SetImages(nullptr, icon, L"image\\newskin\\btn\\textbtn2.png", L"image\\newskin\\btn\\textbtn3.png",
                            icon, kNoColor);
            // Overwritten on each pass, so after the loop it refers to the last icon, the gear.
            // Visit hovers that one.
            m_fading = Place(g_skinRes->CreateButton(Owner(), Panel(), 0), x, y, kIconSide, kButtonHeight);
            m_fading->QueryBtn()->SetBtnDraw(draw, 0);
            // The icons start at 0, 42, 84 and 126, so the last ends at 162, clear of the wider
            // button at 208.
            x += kIconSide + 6;
        }

        const wchar_t* icon = L"image\\gallery\\user.png";
        // The position 208 is fixed and does not follow x; with a width of 128 the button ends at
        // 336, the column's edge.
        const CWSCtrl add =
            Place(g_skinRes->CreateIconButton(Owner(), Panel(), "btn_config1"), 208, y, 128, kButtonHeight);
        add->QueryIconBtn()->SetIcon(icon, icon, icon, icon, kNoColor);
        add->QueryIconBtn()->SetIconOffset(10);
        add->QueryIconBtn()->SetTextOffset(-4);
        add->QueryIconBtn()->SetPressedOffset(1);
        add->QueryText()->SetTextW(L"Add a contact");
    }

    void BuildSwitches(int x, int y) {
        Heading(L"Switches", x, y);
        for (const wchar_t* text : {L"Chats", L"Contacts", L"Groups"}) {
            const CWSCtrl tab = g_skinRes->CreateSwitchButton(Owner(), Panel(), nullptr);
            Place(tab, x, y + kHeadingHeight, kColumnWidth / 3, kButtonHeight);
            // Drawer 0 is the look when off and drawer 1 the look when on. The text colours set
            // below follow the same order.
            tab->QueryBtn()->SetBtnDraw(NewFlatLook(kGroundColor, kEdgeColor), 0);
            tab->QueryBtn()->SetBtnDraw(NewFlatLook(RGB(30, 120, 200), RGB(30, 120, 200)), 1);
            tab->QuerySwitchBtn()->SetStateTextColor(kNoColor, kPaperColor);
            tab->QueryText()->SetTextW(text);
            // Captures tab by value, because the loop's variable is gone by the time of a click.
            OnClick(tab, [this, tab] { SwitchTo(tab); });
            m_switches.push_back(tab);
            // Steps by 111 although a tab is 112 wide, so neighbours overlap by a pixel and their
            // borders fall on one line.
            x += kColumnWidth / 3 - 1;
        }
        // Runs after the loop, so that every tab is in the vector and gets a definite state.
        SwitchTo(m_switches.front());
    }

    // Makes a new drawer from two colours: the fill, the border, and a 0.3 blend of them for the
    // third state. Called once per state of each tab, so no two share a drawer.
    static CImObj NewFlatLook(COLORREF fill, COLORREF border) {
        const CImObT<CWSkinBtnDrawColor> draw = g_skinRes->NewBtnDrawColor();
        draw->SetBkColor(fill, border, g_skinRes->BlendColor(fill, border, 0.3F), fill);
        draw->SetBorderColor(border, border, border, border);
        draw->SetModifyColor(1);
        return draw;
    }

    // The tabs know nothing of each other, so this keeps exactly one on by setting them all.
    // Calling it for the tab that is already on changes nothing.
    void SwitchTo(const CWSCtrl& chosen) {
        for (const CWSCtrl& tab : m_switches) {
            if (tab == chosen)
                tab->QuerySwitchBtn()->SwitchOn();
            else
                tab->QuerySwitchBtn()->SwitchOff();
            tab->Invalidate();
        }
    }

    void BuildChoices(int x, int y) {
        Heading(L"Radio buttons and check boxes", x, y, kColumnWidth);
        y += kHeadingHeight;
        // Sized before the loop, which fills the slots by index. The row is also the radio's index
        // in the set, so Busy is 1, the one that Visit picks.
        m_presence.SetSize(3);
        for (int row = 0; const wchar_t* text : {L"Available", L"Busy", L"Invisible"}) {
            m_presence.SetAt(row, AddChoice(g_skinRes->CreateRadio(Owner(), Panel(), 0, nullptr), text, x, y, row));
            ++row;
        }
        m_presence.SetSkinEvent(this);
        m_presence.SetSel(0);

        // Starts 150 to the right: the radios are 140 wide, which leaves a gap of 10.
        const auto addBox = [&](const wchar_t* text, int row) {
            return AddChoice(g_skinRes->CreateCheckBox(Owner(), Panel(), 0, nullptr), text, x + 150, y, row);
        };
        m_sounds = addBox(L"Play sounds", 0);
        addBox(L"Show previews", 1);
        const CWSCtrl fixed = addBox(L"Keep a history", 2);
        fixed->QueryRadio()->SetCheck(1);
        fixed->SetEnable(0);
    }

    // Serves radios and check boxes alike, since both answer to QueryRadio. Rows are 32 apart, a
    // height of 26 and a gap of 6.
    CWSCtrl AddChoice(const CWSCtrl& choice, const wchar_t* text, int x, int y, int row) {
        choice->QueryRadio()->SetTextInterval(8);
        choice->QueryText()->SetFormat(DT_SINGLELINE | DT_VCENTER);
        choice->QueryText()->SetTextW(text);
        return Place(choice, x, y + row * (kRowHeight + 6), 140, kRowHeight);
    }

    void BuildMoveButton(int x, int y) {
        Heading(L"A button that stays inside its parent", x, y);
        // A picture control without a picture, used as a plain coloured area that is the parent of
        // the movable button.
        const CWSCtrl field = CreatePicture(Panel(), nullptr);
        field->SetAcceptMouseMsg(1);
        field->QueryStatic()->SetBkColor(kGroundColor);
        Place(field, x, y + kHeadingHeight, kColumnWidth, 92);

        m_movable = g_skinRes->CreateImageButton(Owner(), field, "btn_config1", 1);
        // Placed relative to field, its parent, not to the panel. Visit counts on this starting x
        // of 12.
        Place(m_movable, 12, 12, 90, kButtonHeight);
        m_movable->QueryText()->SetTextW(L"Drag me");
        m_movable->QueryBtn()->SetMoveRgn(4, 4, -5, -5, 0);
    }

    void BuildKeyboard(int x, int y) {
        Heading(L"Keys of an on-screen keyboard", x, y);
        y += kHeadingHeight;
        // Captures x by reference and moves it on after each key, so the calls below lay out the
        // row from left to right.
        const auto addKey = [&](CWKeyboardBtn::KEY_TYPE type, const wchar_t* first, const wchar_t* second, int width) {
            // Created as the concrete class, because the key's own methods are needed before it
            // goes into m_keys as a plain control.
            const CImObT<CWKeyboardBtn> key = InternalNewObj<CWKeyboardBtn>(Owner(), Panel());
            key->LoadConfig("btn_config1");
            key->SetKeyValueW(type, first, second);
            m_keys.push_back(Place(key, x, y, width, kIconSide));
            x += width + 4;
        };
        // Must stay the first key added: the click handler and FollowShift find Shift through
        // m_keys.front().
        addKey(CWKeyboardBtn::TOGGLE, L"Shift", nullptr, 60);
        for (const wchar_t* letter : {L"q", L"w", L"e", L"r", L"t", L"y", L"u", L"i", L"o", L"p"})
            addKey(CWKeyboardBtn::LETTER, letter, nullptr, kIconSide);
        for (const std::wstring_view pair : {L"7&", L"8*", L"9(", L"0)"})
            addKey(CWKeyboardBtn::SHIFT, std::wstring(1, pair[0]).c_str(), &pair[1], kIconSide);
        // Takes what is left of the row. After Shift, ten letters and four pairs, x is 64 + 400 +
        // 160 = 624.
        addKey(CWKeyboardBtn::FUNCTION, L"Enter", nullptr, kWidth - x);
        OnClick(m_keys.front(), [this] { FollowShift(); });
    }

    // Reads the state from the Shift key and passes it to all keys, Shift included, then repaints
    // them. GetCtrlObj leads from the stored control back to its keyboard class.
    void FollowShift() {
        const bool shift = CImObT<CWKeyboardBtn>(m_keys.front().GetCtrlObj())->GetShiftEffect();
        for (const CWSCtrl& key : m_keys) {
            CImObT<CWKeyboardBtn>(key.GetCtrlObj())->SetKeyState(shift, false);
            key->Invalidate();
        }
    }

    // Only queues steps. The conditions given to Expect are evaluated later, after the clicks
    // before them have been sent.
    void Visit(Tour& tour) override {
        tour.Click(m_send);
        tour.Click(m_switches[1]);
        tour.Expect("the second switch is on", [this] { return m_switches[1]->QuerySwitchBtn()->IsSwitchOn(); });
        tour.Click(m_presence.GetAt(1));
        tour.Click(m_sounds);
        tour.Expect("radio and box are checked",
                    [this] { return m_presence.GetSel() == 1 && m_sounds->QueryRadio()->GetCheck(); });
        // The target is relative to the button's corner and is located once, before the glide
        // moves it. The button is held at its middle, 45 across, so it travels 145 and ends near x
        // = 157, past the 104 tested below.
        tour.Drag(m_movable, Spot(m_movable, 190, 46));
        tour.Expect("the button has moved", [this] { return m_movable->GetPos().x > kWidthOfButton; });
        tour.Click(m_keys.front());
        // Stays last: no plain shot is taken here, so the tour takes one after this step, with the
        // cursor still on the icon.
        tour.Hover(m_fading);
    }

    CWSCtrl m_send;
    CWSCtrl m_fading;
    CWSCtrl m_sounds;
    CWSCtrl m_movable;
    // In the order of creation, which Visit relies on when it takes index 1. SwitchTo walks the
    // whole vector.
    std::vector<CWSCtrl> m_switches;
    std::vector<CWSCtrl> m_keys;
    CWSkinRadioSet m_presence;
};

// Initialising this constant makes the AddPage call for the page; nothing else here refers to the
// class.
const PageEntry kEntry = AddPage<ButtonsPage>({
    .order = 10,
    .name = "buttons",
    .title = L"Buttons",
    .summary = L"One state machine, and a drawer for each look.",
    .icon = L"image\\gallery\\page_buttons.png",
});

}  // namespace
