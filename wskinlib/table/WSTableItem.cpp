/*
 * Implements the table's rows. The base row cuts its rectangle into one cell per column, using the
 * table's current widths, and passes each to `OnDrawTableItem`. The text row stores display, sort
 * and tip texts per column and draws the display text. `Create` must run first, as it ties the row
 * to its table and list.
 */
#include "wskinlib/WSTableItem.h"

#include <algorithm>

#include "control/PaintFonts.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/WSTableCtrl.h"

using namespace wnd_lib;

namespace {

constexpr int kTextIndent = 2;

template <class Row>
Row* NewRow(CWSCtrl table) {
    auto* row = new Row;
    row->Create(std::move(table));
    return row;
}

}  // namespace

CWSTableItem* CWSTableItem::New(CWSCtrl table) {
    return NewRow<CWSTableItem>(std::move(table));
}

int CWSTableItem::Create(CWSCtrl table) {
    Destroy();
    // The list is fetched before `table` is moved from.
    m_pListCtrl = table->QueryTableCtrl()->GetListCtrl();
    m_pTabCtrl = std::move(table);
    return 1;
}

void CWSTableItem::Destroy() {
    m_pTabCtrl.Clear();
    m_pListCtrl.Clear();
}

void CWSTableItem::Draw(HDC dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) {
    const wnd_lib::WLHeld<CImObT<CWSTableCtrl>> table(m_pTabCtrl.GetCtrlObj());
    // Drawing a cell may delete the row; the weak reference then ends the loop before another
    // member is touched.
    const wnd_lib::WLHeld<TWSWeak<CWSTableItem>> self(this);
    int left = rect.left;
    for (int column = 0; self && column < table->GetColCount(); ++column) {
        WLRect cell(left, rect.top, left + table->GetColumnWidth(column), rect.bottom);
        // With `rect.left` at -30 and widths 80 and 120, the cells span -30 to 50 and 50 to 170.
        left = cell.right;
        OnDrawTableItem(dc, cell, selected, itemHeight, column);
    }
}

CWSTableTextItem* CWSTableTextItem::New(CWSCtrl table) {
    return NewRow<CWSTableTextItem>(std::move(table));
}

int CWSTableTextItem::Create(CWSCtrl table) {
    CWSTableItem::Create(std::move(table));
    // Made after the base `Create`, because that begins with `Destroy`.
    m_cells = std::make_shared<Cells>();
    m_font = QO_GetGlobal()->GetResFont(kDefaultFontFace, kDefaultFontSize, FW_NORMAL);
    return 1;
}

void CWSTableTextItem::Destroy() {
    m_font.Clear();
    m_cells.reset();
    m_clrText = RGB(0, 0, 0);
    CWSTableItem::Destroy();
}

void CWSTableTextItem::Store(Texts Cells::* kind, int column, const wchar_t* text) {
    const int count = m_pTabCtrl->QueryTableCtrl()->GetColCount();
    if (!m_cells || column < 0 || column >= count)
        return;

    const std::wstring_view characters = g_strHelp->NotNull(text);
    // The array starts out zeroed, so the extra element is the terminator. The copy is complete
    // before the old text is released, so `text` may point into the very cell being replaced.
    auto copy = std::make_unique<wchar_t[]>(characters.size() + 1);
    std::ranges::copy(characters, copy.get());
    Texts& texts = *m_cells.*kind;
    if (column >= std::ssize(texts))
        texts.resize(count);
    texts[column] = std::move(copy);
}

// A column without a stored text reads as an empty string. The pointer holds until that cell is
// stored again or the row's cells are released.
const wchar_t* CWSTableTextItem::Read(Texts Cells::* kind, int column) const {
    if (!m_cells || column < 0 || column >= std::ssize(*m_cells.*kind))
        return L"";
    return g_strHelp->NotNull((*m_cells.*kind)[column].get());
}

bool CWSTableTextItem::CheckColumn(int column) const {
    if (column >= 0 && column < m_pTabCtrl->QueryTableCtrl()->GetColCount())
        return true;
    IM_LOG_FAILED("iCol < 0 || iCol >= ((CWSTableCtrl::OBJ)m_pTabCtrl)->GetLabBtns()->GetCount()");
    return false;
}

const wchar_t* CWSTableTextItem::GetItemText(int column) {
    return CheckColumn(column) ? Read(&Cells::texts, column) : nullptr;
}

const wchar_t* CWSTableTextItem::GetItemSortText(int column) {
    // With no sort texts at all the answer is null without a log entry, and the sort falls back to
    // the display text.
    return m_cells && !m_cells->sortTexts.empty() && CheckColumn(column) ? Read(&Cells::sortTexts, column) : nullptr;
}

CImObT<IImWStr> CWSTableTextItem::GetTipStrWX(int column) {
    // Right of the last column the list asks for part -1, which is nobody's mistake.
    return CImObj(m_cells && column != -1 && CheckColumn(column) ? Read(&Cells::tips, column) : L"");
}

void CWSTableTextItem::OnDrawTableItem(HDC dc, WLRect& cell, int selected, int itemHeight, int column) {
    const wnd_lib::WLScopedSelect font = SelectTextFont(dc, *m_font->GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_clrText);
    // Centres the text line: a cell from 100 to 130 with an item height of 20 gives 105.
    const int top = cell.top + (cell.Height() - itemHeight) / 2;
    // `DT_MODIFYSTRING` is masked out below because `DrawTextW` would otherwise write its
    // shortened text into the stored string.
    WLRect rect(cell.left + kTextIndent, top, cell.right, top + itemHeight);
    ::DrawTextW(dc, Read(&Cells::texts, column), -1, &rect, m_uFormat & ~DT_MODIFYSTRING);
}
