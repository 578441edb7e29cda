/*
 * Fills two lists side by side, chats whose rows can be dragged and a tree of folders and files,
 * from constant tables. Frame gives both lists the same border, wheel handling and event target;
 * AddChat and AddNode then add the content. The tree is opened once all its nodes are in, and
 * after that a click on a node toggles it. The tour drags a row and checks the move by the row's
 * new index.
 */
#include "Page.h"

namespace {

struct Chat {
    const wchar_t* name;
    const wchar_t* lastLine;
};

// The position in this table also picks the picture, avatar0.png to avatar11.png, so a new chat
// needs a picture with the next number.
constexpr Chat kChats[] = {
    {L"Release crew", L"The build is green again."},
    {L"Hana Ito", L"See you at the station."},
    {L"周末爬山", L"明天八点出发"},
    {L"Bruno Almeida", L"Sent you the slides."},
    {L"Design review", L"Two options, both blue."},
    {L"Sofia Novak", L"Happy birthday!"},
    {L"Book club", L"Chapter nine by Thursday."},
    {L"Ravi Quinn", L"Can we move it to three?"},
    {L"Flat 4B", L"Who has the ladder?"},
    {L"Marta Berg", L"Thanks, that did it."},
    {L"Badminton", L"Court two is ours on Saturday."},
    {L"Wei Zhang", L"好的，谢谢"},
};

struct Folder {
    const wchar_t* name;
    // The list only refers to its strings. That holds because kFolders lives as long as the
    // program.
    std::initializer_list<const wchar_t*> files;
};

const Folder kFolders[] = {
    {L"Documents", {L"Agenda.txt", L"Budget.csv", L"会议记录.txt"}},
    {L"Pictures", {L"Harbour.png", L"Whiteboard.jpg"}},
    {L"Voice messages", {L"Monday.wav", L"Tuesday.wav"}},
};

constexpr int kColumnWidth = 335;
constexpr int kChatHeight = 50;
constexpr int kNodeHeight = 26;
constexpr COLORREF kHoverColor = RGB(236, 245, 253);
constexpr COLORREF kSelectedColor = RGB(205, 228, 249);

class ReorderPage : public Page {
    void Build() override {
        Heading(L"Drag a chat to another place", 0, 0, kColumnWidth);
        m_chats = Frame(g_skinRes->CreateCtrlList(Owner(), Panel(), "scrollbarv_config"), "Chats", 0);
        for (int i = 0; const Chat& chat : kChats)
            AddChat(chat, i++);
        // One update after the last row covers them all.
        m_chats->QueryCtrlList()->UpdateContent();

        const int x = kWidth - kColumnWidth;
        Heading(L"A tree of stock nodes", x, 0, kColumnWidth);
        m_files = Frame(g_skinRes->CreateTreeCtrl(Owner(), Panel(), "scrollbarv_config"), "Files", x);
        m_files->QueryCtrlList()->SetSelOnBtnUp(1);
        for (const Folder& folder : kFolders) {
            const CImObj parent = AddNode(Tree()->GetRoot(), folder.name, L"image\\gallery\\folder.png");
            for (const wchar_t* file : folder.files)
                AddNode(parent, file, L"image\\gallery\\file.png");
        }
        // Needs the finished tree, as it opens the nodes that exist at this point.
        Tree()->SetExpandAll(1, {}, 1);
    }

    CWSCtrl Frame(const CWSCtrl& list, const char* name, int x) {
        list->QueryCtrlList()->SetContentEdgeWidth(1);
        list->QueryCtrlList()->SetBoderColor(kRuleColor);
        list->QueryCtrlList()->SetToMouseWheelMgr(1);
        list->SetFromLTWB(x, kHeadingHeight, kColumnWidth, 0, 1);
        // Makes the page the receiver of the list's events; without it OnTreeClickItemUp would not
        // run.
        list->SetSkinEvent(this);
        list->SetName(name);
        return list;
    }

    void AddChat(const Chat& chat, int number) {
        // Index -1 appends, so the rows keep the order of the table.
        const CWSCtrl row = m_chats->QueryCtrlList()->InsertColorItem(-1, kChatHeight);
        // Dragging is switched on row by row, so a row added elsewhere needs this call as well.
        row->QueryBtn()->EnableDragEvent(1);
        row->QueryBtnColor()->SetBkColor(kNoColor, kSelectedColor, kHoverColor, kNoColor);
        row->QueryBtnColor()->SetModifyColor(1);
        const std::wstring avatar = L"image\\gallery\\avatar" + std::to_wstring(number) + L".png";
        CreatePicture(row, avatar.c_str())->SetFromLTWH(12, 5, 40, 40, 1);
        // The texts start at 62, which is 12 for the margin, 40 for the picture and a gap of 10.
        CreateLabel(row, chat.name, kTextColor, kDefaultFontSize + 1)->SetFromLTRH(62, 6, 8, 20, 1);
        CreateLabel(row, chat.lastLine, kQuietTextColor)->SetFromLTRH(62, 26, 8, 18, 1);
    }

    CImObj AddNode(const CImObT<CWSTreeItem>& parent, const wchar_t* name, const wchar_t* icon) {
        const CImObT<CWSTreeItemEx> node = New<CWSTreeItemEx>(parent);
        node->SetNameW(name);
        node->SetImage2(0, 0, icon);
        node->SetItemHeight(kNodeHeight);
        // The node is not in the tree yet, so its depth is taken from the parent. Each further
        // level moves the text 22 pixels to the right.
        node->SetIndent(8 + 22 * Tree()->GetItemLevel(parent));
        parent->GetChildren()->AddTail(node);
        return node;
    }

    // The base class handles the click first; then the node's state is read and reversed, so a
    // second click restores it.
    void OnTreeClickItemUp(CWSCtrl tree, CImObj item) override {
        Page::OnTreeClickItemUp(tree, item);
        Tree()->SetExpand(!Tree()->GetExpand(item), item);
    }

    void Visit(Tour& tour) override {
        const CWSCtrl moved = m_chats->QueryCtrlList()->FindItemByIndex(1);
        // Aims at the middle of the fifth row, y = 4 * 26 + 13 = 117.
        tour.Click(Spot(m_files, 80, 4 * kNodeHeight + kNodeHeight / 2));
        tour.Hover(moved);
        tour.Press();
        // y = 210 lies within the row at index 4, where the dragged chat is expected to land.
        tour.Glide(Spot(m_chats, 200, 4 * kChatHeight + 10));
        // Gives the other rows time to make way before the picture is taken, with the button still
        // down.
        tour.Wait(400);
        tour.Shot();
        tour.Release();
        tour.Expect("the chat has moved down",
                    [this, moved] { return m_chats->QueryCtrlList()->FindIndexByItem(moved) == 4; });
        tour.Shot("dropped");
    }

    // Usable only after Build has assigned m_files.
    IWSTreeCtrl* Tree() const { return m_files->QueryTreeCtrl(); }

    CWSCtrl m_chats;
    CWSCtrl m_files;
};

const PageEntry kEntry = AddPage<ReorderPage>({
    .order = 70,
    .name = "reorder",
    .title = L"Rows and trees",
    .summary = L"Rows make way for the one that you drag, and the list scrolls at its edges.",
    .icon = L"image\\gallery\\page_tree.png",
});

}  // namespace
