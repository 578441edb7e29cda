// The table against the platform's list view, and a page of it against its texts alone.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "Bench.h"
#include "Stage.h"

namespace {

using namespace bench;
using wnd_lib::_WLResFont;
using wnd_lib::QO_GetGlobal;
using wnd_lib::WLDC;
using wnd_lib::WLRect;
using wnd_lib::WLScopedSelect;

constexpr int kManyRows = 100'000;
constexpr int kFewRows = 1'000;
constexpr int kColumns = 4;
constexpr int kShuffledColumn = 1;
constexpr int kColumnWidth = 144;
constexpr int kRowHeight = 20;
constexpr int kPageRows = Stage::kHeight / kRowHeight - 1;
constexpr int kPagesScrolled = 40;
constexpr const wchar_t* kTitles[kColumns] = {L"File", L"From", L"Size", L"Sent"};

using Row = std::array<std::wstring, kColumns>;
using Rows = std::span<Row>;

/// No text comes twice, and the texts are equally long however many rows are taken.
std::vector<Row> MakeRows(int count) {
    std::vector<int> shuffled(count);
    std::iota(shuffled.begin(), shuffled.end(), 0);
    std::ranges::shuffle(shuffled, std::minstd_rand());
    const auto number = [](int value) { return std::to_wstring(kManyRows + value); };
    std::vector<Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        rows.push_back({L"Report " + number(i) + L".pdf", L"Member " + number(shuffled[i]), number(i) + L" KB",
                        L"Day " + number(i)});
    }
    return rows;
}

Rows ManyRows() {
    static std::vector<Row> rows = MakeRows(IsQuick() ? kFewRows : kManyRows);
    return rows;
}

class Table {
public:
    static constexpr const char* kSide = "ours";

    Table() : m_table(g_skinRes->CreateTableCtrl(m_stage.Skin(), {}, kRowHeight)) {
        m_table->SetFromLTRB(0, 0, 0, 0, 1);
        m_table->QueryListCtrl()->SetItemHeight(kRowHeight);
        Grid()->SetVScrollBar(0);
        std::array<CWSTableCtrlCol, kColumns> columns;
        for (int i = 0; i < kColumns; ++i) {
            columns[i].m_strTitle = CImObj(kTitles[i]);
            columns[i].m_iWidth = kColumnWidth;
        }
        Grid()->SetColumns(columns.data(), kColumns, 0);
    }

    HWND Window() const { return m_stage; }

    void Fill(Rows rows) {
        {
            const CImObj delay = m_table->QueryListCtrl()->CreateDelayUpdate();
            for (const Row& texts : rows) {
                CWSTableTextItem* row = CWSTableTextItem::New(m_table);
                for (int column = 0; column < kColumns; ++column)
                    row->SetTextW(column, texts[column].c_str());
                m_table->QueryListCtrl()->InsertItem(-1, row, 0);
            }
        }
        Grid()->UpdateScrollBars();
        m_table->Invalidate();
    }

    void Sort() { Grid()->SortByColumn(kShuffledColumn, 0); }

    void ScrollPage() {
        const CWSCtrl bar = Grid()->GetVScrollBar();
        bar->GetSkinEvent()->ScrollPos(bar, m_table->QueryListCtrl()->GetFV() + kPageRows);
    }

private:
    IWSTableCtrl* Grid() const { return m_table->QueryTableCtrl(); }

    SkinStage m_stage;
    CWSCtrl m_table;
};

class ListView {
public:
    static constexpr const char* kSide = "reference";

    ListView() : m_view(m_stage.Add(WC_LISTVIEWW, LVS_REPORT)) {
        // Only an image list sets the height of the rows, which get one pixel more. The view deletes it.
        ListView_SetImageList(m_view, ImageList_Create(1, kRowHeight - 1, ILC_COLOR, 0, 0), LVSIL_SMALL);
        for (int i = 0; i < kColumns; ++i) {
            std::wstring title = kTitles[i];
            LVCOLUMNW column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.cx = kColumnWidth;
            column.pszText = title.data();
            ListView_InsertColumn(m_view, i, &column);
        }
    }

    HWND Window() const { return m_stage; }

    void Fill(Rows rows) {
        SendMessageW(m_view, WM_SETREDRAW, FALSE, 0);
        ListView_SetItemCount(m_view, rows.size());
        LVITEMW item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        for (Row& texts : rows) {
            item.pszText = texts[0].data();
            item.lParam = reinterpret_cast<LPARAM>(texts[kShuffledColumn].c_str());
            ListView_InsertItem(m_view, &item);
            for (int column = 1; column < kColumns; ++column)
                ListView_SetItemText(m_view, item.iItem, column, texts[column].data());
            ++item.iItem;
        }
        SendMessageW(m_view, WM_SETREDRAW, TRUE, 0);
        InvalidateRect(m_view, nullptr, TRUE);
    }

    void Sort() { ListView_SortItems(m_view, Compare, 0); }
    void ScrollPage() { ListView_Scroll(m_view, 0, kPageRows * kRowHeight); }

private:
    /// Code unit by code unit, as the table compares. Each row's parameter is its text, so the view is not asked for
    /// it.
    static int CALLBACK Compare(LPARAM first, LPARAM second, LPARAM) {
        return std::wcscmp(reinterpret_cast<const wchar_t*>(first), reinterpret_cast<const wchar_t*>(second));
    }

    PlatformStage m_stage;
    HWND m_view;
};

// Where the table puts its texts: the titles inside their labels, the cells inside the list's edge below the header,
// each a little indented.
constexpr int kTitleInset = 3;
constexpr int kListEdge = 2;
constexpr int kCellIndent = 2;
constexpr int kRowsTop = kRowHeight + kListEdge;
constexpr int kRowsShown = (Stage::kHeight - kRowsTop + kRowHeight - 1) / kRowHeight;
constexpr int kTitleFontSize = 13;
constexpr UINT kTitleFormat = CWSTableCtrlCol::kSingleLine | DT_CENTER;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

/// The floor of a page: the titles and the rows in view, drawn in the fonts, rectangles and formats in which the table
/// draws them, and nothing else.
class PageTexts {
public:
    static constexpr const char* kSide = FloorStage::kSide;

    HWND Window() const { return m_stage.Window(); }

    void Fill(Rows rows) {
        m_rows = rows;
        InvalidateAll(Window());
    }

    void ScrollPage() {
        m_first = std::min(m_first + kPageRows, m_rows.size());
        InvalidateAll(Window());
    }

private:
    void Draw(const WLDC& dc) const {
        DrawTitles(dc);
        const WLScopedSelect font(dc, m_cellFont->GetFont());
        int top = kRowsTop;
        for (const Row& row : m_rows.subspan(m_first, std::min<size_t>(kRowsShown, m_rows.size() - m_first))) {
            for (int column = 0; column < kColumns; ++column) {
                WLRect rect(kListEdge + column * kColumnWidth + kCellIndent, top,
                            kListEdge + (column + 1) * kColumnWidth, top + kRowHeight);
                dc.DrawTextW(row[column].c_str(), -1, &rect, kCellFormat);
            }
            top += kRowHeight;
        }
    }

    void DrawTitles(const WLDC& dc) const {
        const WLScopedSelect font(dc, m_titleFont->GetFont());
        for (int column = 0; column < kColumns; ++column) {
            WLRect rect(column * kColumnWidth + kTitleInset, 0, (column + 1) * kColumnWidth - kTitleInset, kRowHeight);
            dc.DrawTextW(kTitles[column], -1, &rect, kTitleFormat);
        }
    }

    CImObT<_WLResFont> m_titleFont = QO_GetGlobal()->GetResFont(kDefaultFontFace, kTitleFontSize, FW_MEDIUM);
    CImObT<_WLResFont> m_cellFont = DefaultFont();
    Rows m_rows;
    size_t m_first = 0;
    FloorStage m_stage{[this](const WLDC& dc) { Draw(dc); }};
};

/// The bytes in use in every heap of the process, with the heaps' own headers.
double HeapBytes() {
    std::array<HANDLE, 64> heaps{};
    const size_t count = std::min<size_t>(GetProcessHeaps(heaps.size(), heaps.data()), heaps.size());
    double bytes = 0;
    for (HANDLE heap : std::span(heaps).first(count)) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry = {}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                bytes += entry.cbData + entry.cbOverhead;
        }
        HeapUnlock(heap);
    }
    return bytes;
}

template <class View>
double Fill() {
    const Rows rows = ManyRows();
    View view;
    Settle();
    return TimePainted(view, "table_fill", [&] { view.Fill(rows); });
}

template <class View>
double Sort() {
    View view;
    view.Fill(ManyRows());
    Settle();
    return TimePainted(view, "table_sort", [&] { view.Sort(); });
}

template <class View>
double ScrollThrough(Rows rows) {
    View view;
    view.Fill(rows);
    Settle();
    return TimePainted(view, "table_scroll", [&] { view.ScrollPage(); }, kPagesScrolled);
}

template <class View>
double Scroll() {
    return ScrollThrough<View>(ManyRows());
}

double ScrollFewRows() {
    return ScrollThrough<Table>(ManyRows().first(kFewRows));
}

template <class View>
double BytesPerRow() {
    const Rows rows = ManyRows();
    View view;
    Settle();
    const double before = HeapBytes();
    view.Fill(rows);
    return (HeapBytes() - before) / static_cast<double>(rows.size());
}

const Register kFill({"table_fill", Fill<Table>, Fill<ListView>, 0.3});
const Register kSort({"table_sort", Sort<Table>, Sort<ListView>, 0.3});
const Register kScroll({"table_scroll", Scroll<Table>, Scroll<ListView>, kNoBar});
const Register kScrollFloor({"table_scroll_floor", Scroll<Table>, Scroll<PageTexts>, 2});
const Register kScale({"table_scale", Scroll<Table>, ScrollFewRows, 1.2});
const Register kMemory({"table_memory", BytesPerRow<Table>, BytesPerRow<ListView>, 1.5, "bytes"});

}  // namespace
