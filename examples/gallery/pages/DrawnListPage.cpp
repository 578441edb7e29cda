#include "Page.h"

using namespace wnd_lib;

namespace {

constexpr UINT kLineFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr int kAvatarSize = 40;
constexpr int kIconSize = 16;
constexpr int kFileCount = 50000;

struct Chat {
    const wchar_t* name;
    const wchar_t* message;
    const wchar_t* time;
};

constexpr Chat kChats[] = {
    {L"Mira Okafor", L"The new build is on the share", L"14:52"},
    {L"林小雨", L"好的，明天见", L"14:31"},
    {L"Design circle", L"Jonas: three more icons to go", L"13:07"},
    {L"Tomás Reyes", L"Lunch at half past twelve?", L"11:48"},
    {L"Anneke Visser", L"Thanks, that fixed it", L"10:15"},
    {L"周文", L"文件已经收到了", L"09:40"},
    {L"Weekend hike", L"Priya: the train leaves at eight", L"Friday"},
    {L"Samir Haddad", L"Call me when you are free", L"Friday"},
    {L"Ingrid Holm", L"I have sent you the photos", L"Thursday"},
    {L"Book club", L"Noor: chapter six for next week", L"Monday"},
    {L"Kenji Arai", L"See you at the station", L"Monday"},
    {L"Olu Bankole", L"Happy birthday!", L"Sunday"},
};

void DrawLine(HDC hdc, const wchar_t* text, WLRect rect, COLORREF color, int weight = FW_NORMAL, UINT align = DT_LEFT) {
    const WLDC dc(hdc);
    const CImObT<_WLResFont> font = QO_GetGlobal()->GetResFont(kDefaultFontFace, kDefaultFontSize, weight);
    const WLScopedSelect select(dc, font->GetFont());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(color);
    dc.DrawTextW(text, -1, &rect, kLineFormat | align);
}

class ChatRow : public CWSListItem {
public:
    explicit ChatRow(int index) : m_chat(kChats[index]) {
        m_avatar.SetW((L"image\\gallery\\avatar" + std::to_wstring(index) + L".png").c_str());
    }

    CImObT<IImWStr> GetTipStrW() override { return CImObj(m_chat.message); }

    void Draw(HDC dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) override {
        m_avatar.Draw(dc, rect.left + 10, rect.top + (itemHeight - kAvatarSize) / 2);
        const WLRect top = rect.Deflate(kAvatarSize + 20, 8, 10, itemHeight / 2);
        DrawLine(dc, m_chat.name, top, kTextColor, FW_BOLD);
        DrawLine(dc, m_chat.time, top, kQuietTextColor, FW_NORMAL, DT_RIGHT);
        DrawLine(dc, m_chat.message, top.Offset(0, top.Height()), kQuietTextColor);
    }

private:
    const Chat& m_chat;
    CImg m_avatar;
};

/// All that it shows follows from its index, so one object serves every row.
class FileRow : public WLListCtrlExItem {
public:
    FileRow() { m_icon.SetW(L"image\\gallery\\file.png"); }

    void Draw(HDC dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) override {
        m_icon.Draw(dc, rect.left + 10, rect.top + (itemHeight - kIconSize) / 2);
        const WLRect text = rect.Deflate(kIconSize + 18, 0, 10, 0);
        const int kilobytes = 40 + info->nIndex * 7919 % 950;
        DrawLine(dc, (L"Photo " + std::to_wstring(info->nIndex + 1) + L".jpg").c_str(), text, kTextColor);
        DrawLine(dc, (std::to_wstring(kilobytes) + L" KB").c_str(), text, kQuietTextColor, FW_NORMAL, DT_RIGHT);
    }

private:
    CImg m_icon;
};

class DrawnListPage : public Page {
    static constexpr int kListWidth = 336;
    static constexpr int kRightColumn = kWidth - kListWidth;
    static constexpr int kChatHeight = 56;
    static constexpr int kFileHeight = 28;
    static constexpr int kRowsHeight = 6 * kChatHeight;
    static constexpr int kBelowLists = kHeadingHeight + kRowsHeight + 14;

    void Build() override {
        BuildChats();
        BuildFiles();
    }

    void PlaceList(const CWSCtrl& ctrl, IWSListCtrlBase& list, int x, int itemHeight) {
        list.SetItemHeight(itemHeight);
        list.SetContentEdgeWidth(1);
        list.SetBkColor(kPaperColor);
        list.SetBorderColor(kRuleColor);
        // Paper with a little of the theme colour in it, and a little more.
        list.SetItemBkColor(kNoColor, kPaperColor, kPaperColor);
        list.SetItemBkAlpha(0, 0.93F, 0.8F);
        Place(ctrl, x, kHeadingHeight, kListWidth, list.CalcViewHeight(kRowsHeight / itemHeight));
    }

    void BuildChats() {
        Heading(L"Rows that draw themselves", 0, 0, kListWidth);
        m_chats = g_skinRes->CreateListCtrl(Owner(), Panel());
        m_chats->SetName("Chats");
        PlaceList(m_chats, *m_chats->QueryListCtrl(), 0, kChatHeight);
        for (size_t i = 0; i < std::size(kChats); ++i)
            AddChat(-1);

        Button(L"New chat", 0, kBelowLists, 100, [this] {
            AddChat(0);
            m_chats->QueryListCtrl()->SetSel(0, 1);
        });
        m_delete = Button(L"Delete", 110, kBelowLists, 100, [this] {
            IWSListCtrl* list = m_chats->QueryListCtrl();
            list->DeleteItem(list->GetSel());
        });
    }

    void AddChat(int index) {
        m_chats->QueryListCtrl()->InsertItem(index, new ChatRow(m_nextChat), 0);
        m_nextChat = (m_nextChat + 1) % static_cast<int>(std::size(kChats));
    }

    void BuildFiles() {
        Heading(L"50,000 rows", kRightColumn, 0);
        m_files = g_skinRes->CreateListCtrlEx(Owner(), Panel());
        m_files->SetName("Files");
        IWSListCtrlEx* list = m_files->QueryListCtrlEx();
        PlaceList(m_files, *list, kRightColumn, kFileHeight);
        list->EnableMulSel(1);
        list->SetWheelRot(3);
        Label(L"Ctrl and Shift select several.", kRightColumn, kBelowLists, kListWidth);

        const CImObj row = New<FileRow>();
        const CImObj delay = list->CreateDelayUpdate();
        for (int i = 0; i < kFileCount; ++i)
            list->InsertItem(-1, row, 0);
    }

    void Visit(Tour& tour) override {
        tour.Click({m_chats, 150, kChatHeight * 3 / 2});
        tour.Click(m_delete);
        tour.Expect("the selected chat is deleted",
                    [this] { return m_chats->QueryListCtrl()->GetItemCount() + 1 == std::ssize(kChats); });
        tour.Click({m_chats, 150, kChatHeight * 5 / 2});
        tour.Wheel(m_files, -2);
        tour.Expect("the wheel scrolls the files", [this] { return m_files->QueryListCtrlEx()->GetFV() == 6; });
        tour.Do([this] { m_files->QueryListCtrlEx()->SetMulSel({8, 9, 10, 13}); });
        tour.Hover({m_files, 150, kFileHeight * 19 / 2});
    }

    CWSCtrl m_chats;
    CWSCtrl m_files;
    CWSCtrl m_delete;
    int m_nextChat = 0;
};

const PageEntry kEntry = AddPage<DrawnListPage>({
    .order = 70,
    .name = "drawn-lists",
    .title = L"Drawn lists",
    .summary = L"Rows of one height that paint themselves. Only those in view cost anything.",
    .icon = L"image\\gallery\\page_lists.png",
});

}  // namespace
