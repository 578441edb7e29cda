/*
 * Shows four combo boxes filled with strings and one whose rows and face are built from controls.
 * For the last, the combo is given just a row count and calls back: for a row object, for the
 * face, and when a row is picked. ShowContact draws both rows and face from kContacts, so an index
 * means the same contact in each. Visit opens three of the lists and picks a row by its distance
 * from the cursor.
 */
#include "Page.h"

namespace {

constexpr int kLabelWidth = 90;
constexpr int kComboWidth = 200;
constexpr int kComboHeight = 26;
constexpr int kLineHeight = 40;
constexpr int kSecondColumn = 380;
constexpr int kContactHeight = 40;

constexpr struct {
    const wchar_t* name;
    const wchar_t* portrait;
} kContacts[] = {
    {L"Mira Holt", L"image\\gallery\\avatar1.png"},
    {L"Tomas Reyne", L"image\\gallery\\avatar0.png"},
    {L"林小雨", L"image\\gallery\\avatar5.png"},
    {L"Kofi Brandt", L"image\\gallery\\avatar4.png"},
};

// Rebuilds the parent's content from nothing, so it can be called again for the same face without
// piling up controls. The index must lie within kContacts; it is not checked.
void ShowContact(const CWSCtrl& parent, int index) {
    parent->RemoveAllChildren();
    // Stays in force until the function returns, so it must come before the portrait is loaded.
    const CImgLoadModeLock untinted(kImgLoadUntinted);
    CreatePicture(parent, kContacts[index].portrait)->SetFromVCenterLW(6, 15, 30, 15, 1);
    CreateLabel(parent, kContacts[index].name)->SetFromLTRB(44, 0, 0, 0, 1);
    parent->Invalidate();
}

class ContactRow : public CWSComboBoxItemBase {
    IM_CLASS(ContactRow, CWSComboBoxItemBase, "GALLERY")

    int OnListItemAdd(int level) override {
        GetLstItem()->QueryBtnColor()->SetBkColor(kPaperColor, RGB(190, 228, 248), RGB(231, 245, 253), kNoColor);
        ShowContact(GetLstItem(), GetIndex());
        return -1;
    }
};

class ComboBoxPage : public Page {
    void Build() override {
        Heading(L"Text", 0, 0, kSecondColumn - 40);
        const auto statuses = {L"Online", L"Away", L"Busy"};
        m_team = AddCombo(L"Drop list", 0,
                          {L"Design", L"Finance", L"Legal", L"Marketing", L"People", L"R&D", L"Sales", L"Security",
                           L"Support", L"Translation"});
        m_team->QueryComboBoxEx()->SetHeight(142);
        AddCombo(L"Editable", 1, {L"Back in five minutes", L"In a meeting"})->QueryComboBoxEx()->SetDropList(0);
        AddCombo(L"Disabled", 2, statuses)->SetEnable(0);
        m_dark = AddCombo(L"Dark style", 3, statuses);
        m_dark->QueryComboBoxEx()->SetStyle(IWSComboBoxEx::STYLE_DARK);

        Heading(L"Drawn by its owner", kSecondColumn, 0);
        m_contacts = Place(g_skinRes->CreateComboBox(Owner(), Panel()), kSecondColumn, kHeadingHeight, kComboWidth,
                           kContactHeight + 2);
        // Report describes a control by its name if it has one, and otherwise by its text.
        m_contacts->SetName("Contacts");
        IWSComboBoxEx* contacts = m_contacts->QueryComboBoxEx();
        contacts->SetItemHeight(kContactHeight);
        contacts->SetHeight(kHeight);
        // No strings are added: the count says how many rows there are, and OnComboBoxCreateItem
        // supplies each.
        contacts->SetOwnerDrawItemCount(std::size(kContacts));
        contacts->SetItemOwnerDraw(1);
        contacts->SetCurSel(0);
    }

    // Puts a label and a combo on the given line, 40 pixels apart, and selects the first item, so
    // items should not be empty.
    CWSCtrl AddCombo(const wchar_t* label, int line, std::initializer_list<const wchar_t*> items) {
        const int y = kHeadingHeight + line * kLineHeight;
        Label(label, 0, y - 1, kLabelWidth);
        const CWSCtrl combo =
            Place(g_skinRes->CreateComboBox(Owner(), Panel()), kLabelWidth, y, kComboWidth, kComboHeight);
        combo->SetName(g_strHelp->Narrow(label).c_str());
        for (const wchar_t* item : items)
            combo->QueryComboBoxEx()->AddString(item);
        combo->QueryComboBoxEx()->SetCurSel(0);
        return combo;
    }

    void OnComboBoxItemOwnerDraw(CWSCtrl combo, CWSCtrl face) override {
        // Kept so that OnComboBoxRet can redraw the face after a pick. It starts with contact 0,
        // the row that Build selects.
        m_face = face;
        ShowContact(face, 0);
    }

    CImObj OnComboBoxCreateItem(CWSCtrl combo, int index, CImObj parent) override { return New<ContactRow>(parent); }

    void OnComboBoxRet(CWSCtrl combo, int index) override {
        Page::OnComboBoxRet(combo, index);
        // The other combos hold plain strings and have no face to redraw.
        if (combo == m_contacts)
            ShowContact(m_face, index);
    }

    void Visit(Tour& tour) override {
        const auto pick = [&](const CWSCtrl& combo, int distance, int index, const char* shot) {
            tour.Click(combo);
            // Measured from the middle of the combo, where the click left the cursor. For the
            // contacts, 120 down from the middle of a 42-pixel combo is 99 below its edge; with
            // rows of 40 that is the third, index 2.
            tour.Hover(Spot::FromCursor(0, distance));
            // Taken while the list is open and before the press closes it. The empty suffix of the
            // last pick makes the page's plain shot.
            tour.Shot(shot);
            tour.Press();
            tour.Release();
            // Copies combo and index, since the step runs long after pick has returned.
            tour.Expect("the row was picked", [=] { return combo->QueryComboBoxEx()->GetCurSel() == index; });
        };
        pick(m_team, 124, 5, "list");
        pick(m_dark, 44, 1, "dark");
        pick(m_contacts, 120, 2, "");
    }

    CWSCtrl m_team;
    CWSCtrl m_dark;
    CWSCtrl m_contacts;
    CWSCtrl m_face;
};

const PageEntry kEntry = AddPage<ComboBoxPage>({
    .order = 35,
    .name = "combo",
    .title = L"Combo boxes",
    .summary = L"A line of text with a drop-down list. The list's rows can be controls of your own.",
    .icon = L"image\\gallery\\page_combo.png",
});

}  // namespace
