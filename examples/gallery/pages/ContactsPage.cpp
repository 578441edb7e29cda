/*
 * Shows generated contacts as a tree of groups, with a search box above and a card for the
 * selected one. m_groups holds the full data, while the tree gets lists of the contacts that
 * match, which Filter rebuilds on each edit. Items carry plain data and create their controls in
 * OnListItemAdd, when the list asks for a row. Clicks on headers expand or collapse a group, and a
 * change of selection fills the card. Build must create the tree and the card before it generates
 * and filters, since those steps write to them.
 */
#include <algorithm>

#include "Page.h"

namespace {

constexpr const wchar_t* kGroups[] = {L"Favourites", L"Family 家人", L"Design",     L"Engineering", L"Support",
                                      L"Sales",      L"Classmates",  L"Badminton",  L"Book club",   L"Neighbours",
                                      L"Suppliers",  L"Conference",  L"Old friends"};
constexpr const wchar_t* kGivenNames[] = {L"Ada",  L"Bruno", L"Chen",  L"Dalia", L"Emil",  L"Farah", L"Goran", L"Hana",
                                          L"Ivo",  L"Jun",   L"Kira",  L"Lin",   L"Marta", L"Nico",  L"Olga",  L"Pia",
                                          L"Ravi", L"Sofia", L"Tomas", L"Uma",   L"Vera",  L"Wei",   L"Yara"};
constexpr const wchar_t* kFamilyNames[] = {L"Almeida", L"Berg",   L"Castillo", L"Dubois", L"Eriksen", L"Fischer",
                                           L"Guo",     L"Haddad", L"Ito",      L"Jansen", L"Kowal",   L"Lindqvist",
                                           L"Moreau",  L"Novak",  L"Okafor",   L"Park",   L"Quinn",   L"Zhang"};
constexpr const wchar_t* kMoods[] = {
    L"Back in ten minutes", L"今天天气真好", L"Heads down until Friday", L"On the night train", L"Lunch, anyone?",
    L"Reading, slowly",     L"在开会",       L"Working from home",       L"Out walking the dog"};
constexpr int kAvatarCount = 12;
constexpr int kFavouriteCount = 4;
// Applies to all groups but the first, which has kFavouriteCount: 4 + 12 * 300 makes 3604
// contacts.
constexpr int kGroupSize = 300;

constexpr int kListWidth = 330;
constexpr int kSearchHeight = 28;
constexpr int kGroupHeight = 28;
constexpr int kContactHeight = 50;
constexpr COLORREF kGroupColor = RGB(246, 246, 246);
constexpr COLORREF kHoverColor = RGB(236, 245, 253);
constexpr COLORREF kSelectedColor = RGB(205, 228, 249);

// A person in the tree: the data lives as long as the item, and the controls are made from it when
// the row is added.
class Contact : public CWSTreeItem {
    IM_CLASS(Contact, CWSTreeItem, "GALLERY")

    int OnListItemAdd(int level) override {
        const CWSCtrl row = GetLstItem();
        row->QueryBtnColor()->SetBkColor(kNoColor, kSelectedColor, kHoverColor, kNoColor);
        row->QueryBtnColor()->SetModifyColor(1);
        CreatePicture(row, avatar.c_str())->SetFromLTWH(12, 5, 40, 40, 1);

        const CWSCtrl title = CreateLabel(row, nullptr);
        // Comes before the font, format and text, which are set on the object that QueryText
        // returns.
        title->SetTextObj(g_skinRes->NewKeyHighlightTextX());
        title->QueryText()->SetFontW(kDefaultFontFace, kDefaultFontSize + 1, FW_NORMAL);
        // DT_NOPREFIX draws an ampersand in a name as it is, not as an underline.
        title->QueryText()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        title->QueryText()->SetTextW(name.c_str());
        // Passes on what Match noted, so Match has to run before the row is built. An empty match
        // gives an empty key.
        title->QueryText()->SetKeyW(match.c_str());
        title->SetFromLTRH(62, 6, 8, 20, 1);
        CreateLabel(row, mood, kQuietTextColor)->SetFromLTRH(62, 26, 8, 18, 1);
        return 0;
    }

    /// Notes the part of the name that equals `key` but for case, and answers whether there is one.
    bool Match(std::wstring_view key) {
        // Compares single characters after towlower. The key "lin" finds "Lin" in "Olga
        // Lindqvist", and match keeps the name's own spelling. An empty key finds an empty range,
        // which the return below still counts as a match.
        const auto found = std::ranges::search(name, key, {}, towlower, towlower);
        match.assign(found.begin(), found.end());
        return key.empty() || !match.empty();
    }

    std::wstring name;
    std::wstring avatar;
    std::wstring match;
    const wchar_t* mood = L"";
};

// A header row with its contacts. It holds two sets: members has them all, and the tree's children
// are those that the search lets through.
class Group : public CWSTreeItem {
    IM_CLASS(Group, CWSTreeItem, "GALLERY")

    int OnListItemAdd(int level) override {
        const CWSCtrl row = GetLstItem();
        row->QueryBtnColor()->SetBkColor(kGroupColor, kGroupColor, kGroupColor, kGroupColor);
        // The arrow reflects the expanded state at the time the row is built.
        CreatePicture(row, GetExpand() ? L"image\\gallery\\expanded.png" : L"image\\gallery\\collapsed.png")
            ->SetFromLTWH(10, 8, 12, 12, 1);
        // The right margin of 60 leaves room for the count, 50 wide and 10 from the edge.
        CreateLabel(row, name, kTextColor, kDefaultFontSize, FW_BOLD)->SetFromLTRB(28, 0, 60, 0, 1);

        // Counts the children, not members, so during a search it shows the number of matches.
        const CWSCtrl count = CreateLabel(row, std::to_wstring(GetChildren()->GetCount()).c_str(), kQuietTextColor);
        count->QueryText()->SetFormat(DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        count->SetFromRTWB(10, 0, 50, 0, 1);
        return 0;
    }

    const wchar_t* name = L"";
    std::vector<CImObT<Contact>> members;
};

/// Under a pinned header the stock tree brings every clicked row to the top. This one leaves a row in full view alone.
class ContactTree : public CWSTreeCtrl {
    void MakeLineVisible(int line, unsigned char mode) override {
        // Subtracting the scroll offset turns list coordinates into view coordinates, where 0 is
        // the upper edge of the view.
        const int top = CalcLineY(line, kSlotTop) - GetFV();
        const int bottom = CalcLineY(line, kSlotBottom) - GetFV();
        const int overhang = bottom - GetContent()->GetSize().cy;
        // A row that starts less than 28 below the upper edge is at least partly under the pinned
        // header, so it is left to the base class, as are the other modes.
        if (mode != kScrollLeast || top < kGroupHeight)
            CWSTreeCtrl::MakeLineVisible(line, mode);
        else if (overhang > 0)
            ScrollPos(GetScrollBar(), GetFV() + overhang);
    }
};

class ContactsPage : public Page {
    void Build() override {
        BuildSearchBox();
        BuildTree();
        BuildCard(kListWidth + 30);
        Generate();
        Filter(L"");
        List()->SetSel(1);
    }

    void BuildSearchBox() {
        // This empty picture draws the frame around both the icon and the edit, whose own border
        // is switched off below.
        Place(CreatePicture(Panel(), nullptr), 0, 0, kListWidth, kSearchHeight)
            ->QueryStatic()
            ->SetBoderColor(kRuleColor);
        Place(CreatePicture(Panel(), L"image\\gallery\\search.png"), 9, 6, 16, 16);
        m_search = Place(g_skinRes->CreateEdit(Owner(), Panel(), 0), 30, 1, kListWidth - 36, kSearchHeight - 2);
        m_search->SetName("Search");
        m_search->QuerySEdit()->SetHasBoderCol(0);
        m_search->QuerySEdit()->SetNoFocusTipW(L"Search by name");
    }

    void BuildTree() {
        // Uses the derived class, so that its MakeLineVisible takes effect.
        m_tree = Create<ContactTree>(Owner(), Panel());
        m_tree->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
        m_tree->SetFromLTWB(0, kSearchHeight + 8, kListWidth, 0, 1);
        m_tree->SetSkinEvent(this);
        m_tree->SetName("Contacts");
        List()->GetScrollBar()->LoadConfig("scrollbarv_config");
        List()->SetContentEdgeWidth(1);
        List()->SetBoderColor(kRuleColor);
        // Sets the wheel's step to the height of a contact row. Visit's scrolling depends on it.
        List()->SetWheelRot(kContactHeight);
        List()->SetToMouseWheelMgr(1);
        // Puts off OnListItemAdd until a row comes into view, so thousands of contacts do not all
        // get controls at the start.
        Tree()->EnableDelayListItemAdd(1);
    }

    void BuildCard(int x) {
        Heading(L"Selected contact", x, 0);
        m_avatar = Place(CreatePicture(Panel(), nullptr), x, kHeadingHeight + 4, 40, 40);
        m_name = Place(CreateLabel(Panel(), L"", kTextColor, 16, FW_BOLD), x + 52, kHeadingHeight + 2, 280, 24);
        m_mood = Place(CreateLabel(Panel(), L"", kQuietTextColor), x + 52, kHeadingHeight + 26, 280, 20);

        Heading(L"The list", x, 120);
        // Left empty here; Filter writes the totals into it.
        m_count = Label(L"", x, 150, 330);
        Label(L"A row gets its controls when it first comes into view.", x, 172, 330);
        Label(L"The header of the group in view stays pinned to the top.", x, 194, 330);
        Button(L"Expand all", x, 234, 100, [this] { Tree()->SetExpandAll(1, {}, 1); });
        Button(L"Collapse all", x + 110, 234, 100, [this] { Tree()->SetExpandAll(0, {}, 1); });
    }

    void Generate() {
        // A fixed seed gives the same people on each run, so the tour meets the same rows.
        unsigned seed = 7;
        // The product wraps, as unsigned arithmetic may, and the upper bits are used because the
        // low ones of such a generator repeat quickly. From seed 7 the first shifted value is
        // 52332, and modulo 23 given names that is 7, Hana.
        const auto pick = [&seed](size_t count) { return ((seed = seed * 1103515245 + 12345) >> 16) % count; };
        for (const wchar_t* name : kGroups) {
            const CImObT<Group> group = New<Group>(Tree()->GetRoot());
            group->name = name;
            group->SetItemHeight(kGroupHeight);
            group->SetTopBerth(1);
            group->SetExpand(1);
            // m_groups is still empty for the first group, so that one gets the short list. This
            // is why the group is added to it at the end of the pass.
            group->members.resize(m_groups.empty() ? kFavouriteCount : kGroupSize);
            for (CImObT<Contact>& contact : group->members) {
                contact = New<Contact>(group);
                // Each pick advances the seed, so adding, dropping or reordering picks changes all
                // the data after it.
                contact->name = kGivenNames[pick(std::size(kGivenNames))];
                contact->name += std::wstring(L" ") + kFamilyNames[pick(std::size(kFamilyNames))];
                contact->avatar = L"image\\gallery\\avatar" + std::to_wstring(pick(kAvatarCount)) + L".png";
                contact->mood = kMoods[pick(std::size(kMoods))];
                contact->SetItemHeight(kContactHeight);
            }
            m_groups.push_back(group);
        }
    }

    void Filter(std::wstring_view key) {
        // This is the root's own child list, emptied and refilled in place. The groups themselves
        // stay in m_groups.
        const CImObT<IImList> shown = CImObT<CWSTreeItem>(Tree()->GetRoot())->GetChildren();
        shown->RemoveAll();
        int count = 0;
        for (const CImObT<Group>& group : m_groups) {
            const CImObT<IImList> matches = g_tavlon->NewList();
            for (const CImObT<Contact>& contact : group->members) {
                // Called for its side effect too: it stores the part of the name to highlight.
                if (contact->Match(key))
                    matches->AddTail(contact);
            }
            // Replaces the children even when nothing matches; such a group is then left out of
            // the root's list.
            group->SetChildren(matches);
            count += matches->GetCount();
            if (matches->GetCount() > 0)
                shown->AddTail(group);
        }
        // Selection and scroll position belong to the old rows, so both are reset before the tree
        // is updated.
        List()->SetSel(-1);
        List()->SetFV(0);
        Tree()->UpdateTree();
        SetLabel(m_count, std::to_wstring(count) + L" contacts in " + std::to_wstring(shown->GetCount()) + L" groups.");
    }

    void OnEditChange(CWSCtrl edit) override {
        // Goes through the base class first, so that the notification is still shown; the other
        // overrides that do this have the same reason.
        Page::OnEditChange(edit);
        // The view is used only during this call: Match copies from the name, not from the key.
        Filter(edit->QuerySEdit()->GetTextW(0, -1)->View());
    }

    void OnTreeClickItemUp(CWSCtrl tree, CImObj item) override {
        Page::OnTreeClickItemUp(tree, item);
        // The conversion gives null for a contact, so a click on a person toggles nothing.
        if (const CImObT<Group> group = item; group.IsNotNull())
            Tree()->SetExpand(!group->GetExpand(), group);
    }

    void OnTreeTopBerthClickUp(CWSCtrl tree, CImObj item) override {
        Tree()->SetExpand(0, item);
        // Runs after the collapse, when the rows that filled the view are gone, and puts the
        // group's real header where the pinned one was.
        List()->ShowLineAtTop(List()->FindIndexByItem(CImObT<Group>(item)->GetLstItem()));
    }

    void OnTreeSelChange(CWSCtrl tree, CImObj item) override {
        Page::OnTreeSelChange(tree, item);
        const CImObT<Contact> contact = item;
        // A group, or no item at all, leaves the card showing the last contact.
        if (contact.IsNull())
            return;
        m_avatar->QueryStatic()->SetBkImageW(contact->avatar.c_str());
        m_avatar->Invalidate();
        SetLabel(m_name, contact->name);
        SetLabel(m_mood, contact->mood);
    }

    void Visit(Tour& tour) override {
        // Eight notches of 50 scroll by 400. The first group takes 28 + 4 * 50 = 228, so the view
        // is then inside the second, m_groups[1], whose header is pinned.
        tour.Wheel(m_tree, -8);
        // Hits a row in full view, which ContactTree does not scroll, so the same header stays
        // pinned for the steps below.
        tour.Click(Spot(m_tree, 150, 160));
        tour.Hover(Spot(m_tree, 150, 260));
        tour.Expect("a header is pinned", [this] { return List()->GetTopBerthItem().IsNotNull(); });
        tour.Shot();
        tour.Click(List()->GetTopBerthBtn());
        tour.Expect("the pinned group is collapsed", [this] { return !m_groups[1]->GetExpand(); });
        tour.Click(m_search);
        tour.Type(L"lin");
        // Without a search, 3304 contacts would remain outside the collapsed group, so a count
        // below 1000 shows that the filter worked. The key fits "Lin" and "Lindqvist".
        tour.Expect("the search narrows the list", [this] { return List()->GetItemCount() < 1000; });
        tour.Shot("search");
    }

    static void SetLabel(const CWSCtrl& label, const std::wstring& text) {
        label->QueryText()->SetTextW(text.c_str());
        label->Invalidate();
    }

    // Tree and List are two interfaces of the same control: the first deals in items and
    // expansion, the second in lines, selection and scrolling.
    IWSTreeCtrl* Tree() const { return m_tree->QueryTreeCtrl(); }
    IWSCtrlList* List() const { return m_tree->QueryCtrlList(); }

    // The full set, in the order of kGroups and untouched by searches. Filter reads it each time,
    // so clearing the search brings everyone back.
    std::vector<CImObT<Group>> m_groups;
    CWSCtrl m_search;
    CWSCtrl m_tree;
    CWSCtrl m_avatar;
    CWSCtrl m_name;
    CWSCtrl m_mood;
    CWSCtrl m_count;
};

const PageEntry kEntry = AddPage<ContactsPage>({
    .order = 0,
    .name = "contacts",
    .title = L"Contacts",
    .summary = L"Thousands of people in a tree of live controls, with pinned headers and a search.",
    .icon = L"image\\gallery\\user.png",
});

}  // namespace
