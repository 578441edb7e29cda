#include "popup/WSComboBoxList.h"

#include <algorithm>

#include "wskinlib/IWSCtrlList.h"
#include "wskinlib/IWSTreeCtrl.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRText.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBorderColor = RGB(223, 225, 227);
constexpr COLORREF kDownColor = RGB(190, 228, 248);
constexpr COLORREF kHoverColor = RGB(231, 245, 253);

constexpr int kEdgeWidth = 1;
constexpr int kScrollBarWidth = 13;
/// Beside the widest row: the edges and the scroll bar.
constexpr int kWidthReserve = 20;
constexpr int kMinFrameSize = 10;

constexpr int kRowFontSize = 13;
constexpr int kWidestText = 300;
constexpr int kTextPadding = 6;

COLORREF OrDefault(COLORREF color, COLORREF usual) {
    return color != kNoColor ? color : usual;
}

}  // namespace

CImObT<CWSComboBoxItemBase> IIComboBoxListCtrlCall::AddComboBoxItem(int index, CImObj parent) {
    return {};
}

int CWSComboBoxListItem::_Init(const CImObj& parent) {
    SetNomalColor(kWhite);
    SetDownColor(kDownColor);
    SetHoverColor(kHoverColor);
    return CWSComboBoxItemBase::_Init(parent);
}

int CWSComboBoxListItem::OnListItemAdd(int level) {
    const CWSCtrl row = GetLstItem();
    row->QueryBtnColor()->SetBkColor(GetNomalColor(), GetDownColor(), GetHoverColor(), kNoColor);

    const CWSCtrl label = g_skinRes->CreateRTextCtrl(row->GetOwner(), row, 0);
    IWSkinRText* text = label->QueryRText();
    text->SetFontW(kDefaultFontFace, kRowFontSize, FW_MEDIUM);
    text->SetFormat(DT_VCENTER);
    text->SetMaxTextHeight(20);
    text->SetLastCutLineSpace(15);
    text->SetLineInterval(2);
    if (GetTextColor() != kNoColor)
        text->SetColor(GetTextColor());
    text->SetTextW(m_text->GetStr());

    SIZE size = {};
    text->CalcTextSizeW(kWidestText, m_text->GetStr(), &size);
    m_width = size.cx + kTextPadding;
    label->SetFromVCenterLR(2, GetItemHeight() / 2, 3, GetItemHeight() / 2, 1);
    return -1;
}

int CWSComboBoxList::_Init(const CImObj& param) {
    const CImObT<IImIMap> settings = param;
    if (settings.IsNull())
        return 0;
    m_maxHeight = settings->GetAt(WSCOMBOLIST_MAX_HEIGHT).GetInt();
    m_rowHeight = settings->GetAt(WSCOMBOLIST_ROW_HEIGHT).GetInt();
    m_texts = settings->GetAt(WSCOMBOLIST_ROWS);
    m_minWidth = settings->GetAt(WSCOMBOLIST_MIN_WIDTH).GetInt();
    if (settings->Contains(WSCOMBOLIST_SELECTION))
        m_selection = settings->GetAt(WSCOMBOLIST_SELECTION).GetInt();
    return 1;
}

void CWSComboBoxList::SetOwner(HWND wnd, IIComboBoxListCtrlCall* call, UINT token) {
    if (_IsNull())
        return;
    m_ownerWnd = wnd;
    m_call = call;
    m_token = token;
}

IIComboBoxListCtrlCall* CWSComboBoxList::GetCall() const {
    return m_call ? m_call.Get() : IIComboBoxListCtrlCall::GetNull();
}

void CWSComboBoxList::OnCreate() {
    ModifyStyle(0, WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_GROUP | WS_TABSTOP);
    CreateFrame();
    CreateTree();
    ApplyColors();
    AddRows();
}

void CWSComboBoxList::CreateFrame() {
    m_skin.Create(m_hWnd, 1);
    m_skin.SetSkinEvent(this);
    m_skin.SetBGAcceptFocus(1);
    m_skin.SetSysMenu(0);
    m_skin.SetBkColor(kWhite);
    g_skinRes->PrepareFrameWnd(nullptr, &m_skin, 0, 0, 0, nullptr, nullptr, 0, 0, 0, 0, kMinFrameSize, kMinFrameSize);
    if (!m_look.frameEdge) {
        const CImObT<IWSkinDrawBackImageAlpha> face = m_skin.GetBkDraw();
        face->SetLeftRound(0);
        face->SetRightRound(0);
    }
}

void CWSComboBoxList::CreateTree() {
    m_tree = g_skinRes->CreateTreeCtrl(&m_skin, {}, "scrollbarv_config2");
    m_tree->SetFromLTRB(0, 0, 0, 0, 1);
    m_tree->SetSkinEvent(this);
    m_tree->QueryCtrlList()->SetToMouseWheelMgr(1);
    m_tree->QueryCtrlList()->SetContentEdgeWidth(kEdgeWidth);

    const CWSCtrl bar = m_tree->QueryCtrlList()->GetScrollBar();
    bar->QueryScrollBar()->SetShowMostButtons(0);
    bar->QueryScrollBar()->SetFillEmptyTrack(1);
    bar->QueryScrollBar()->SetTrackImages(L"image\\combinewnd\\scroll_bg.png", nullptr, nullptr);
    bar->SetFromRTWB(2, 0, kScrollBarWidth, 0, 1);
}

void CWSComboBoxList::ApplyColors() {
    m_tree->QueryCtrlList()->SetBoderColor(OrDefault(m_look.border, kBorderColor));
    m_tree->QueryCtrlList()->SetBkColor(OrDefault(m_look.background, kWhite));
    IWSTreeCtrl* tree = m_tree->QueryTreeCtrl();
    tree->SetNomalColor(m_look.normal);
    tree->SetDownColor(m_look.down);
    tree->SetHoverColor(m_look.hover);
    tree->SetTextColor(m_look.text);
}

void CWSComboBoxList::AddRows() {
    const wnd_lib::WLHeld<CImObT<CWSTreeItem>> root(m_tree->QueryTreeCtrl()->GetRoot());
    const wnd_lib::WLHeld<ImIMap> texts(m_texts->Items());  // a copy, because the owner is called for each
    for (const auto& [key, text] : texts) {
        if (IsNotValid())
            return;
        const int index = static_cast<int>(key);
        const CImObT<CWSComboBoxItemBase> row = NewRow(index, text, root);
        if (row.IsNull())
            continue;
        row->SetItemHeight(m_rowHeight);
        row->SetIndex(index);
        root->GetChildren()->AddTail(row);
        m_rows.push_back(row);
    }
}

CImObT<CWSComboBoxItemBase> CWSComboBoxList::NewRow(int index, const CImObj& text, const CImObj& root) const {
    if (GetCall()->IsOwnerDraw())
        return GetCall()->AddComboBoxItem(index, wnd_lib::WLLent<CImObj>(root));
    const CImObT<CWSComboBoxListItem> row = New<CWSComboBoxListItem>(root);
    row->SetText(text);
    return row;
}

wnd_lib::WLSize CWSComboBoxList::PrepareShow() {
    m_tree->QueryTreeCtrl()->UpdateTree();
    int widest = 0;
    for (const CImObT<CWSComboBoxItemBase>& row : m_rows)
        widest = std::max(widest, row->GetWidth());
    const int rowsHeight = static_cast<int>(m_rows.size()) * m_rowHeight + 2 * kEdgeWidth;
    const wnd_lib::WLSize size(std::max(widest + kWidthReserve, m_minWidth), std::min(rowsHeight, m_maxHeight));

    // How far to scroll depends on the height of the view, so the window takes its size first.
    SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const int line = LineOf(m_selection);
    m_tree->QueryCtrlList()->SetSel(line);
    m_tree->QueryCtrlList()->MakeLineVisible(line, IWSCtrlList::kScrollLeast);
    return size;
}

int CWSComboBoxList::LineOf(int index) const {
    const auto row = std::ranges::find(m_rows, index, [](const auto& each) { return each->GetIndex(); });
    return row == m_rows.end() ? kNoRow : static_cast<int>(row - m_rows.begin());
}

void CWSComboBoxList::OnCtrlListItemMouseEnter(CWSCtrl list, CWSCtrl row) {
    const auto item = std::ranges::find_if(m_rows, [&](const auto& each) { return each->GetLstItem() == row; });
    if (list != m_tree || item == m_rows.end())
        return;
    m_hoveredRow = (*item)->GetIndex();
    m_tree->QueryCtrlList()->SetSel(kNoRow);
    GetCall()->HandleEvent(IIComboBoxListCtrlCall::COMBOBOXLIST_HOVER, m_hoveredRow, 0);
}

void CWSComboBoxList::OnCtrlListMouseLeave(CWSCtrl list) {
    if (list == m_tree && m_hoveredRow != kNoRow)
        m_tree->QueryCtrlList()->SetSel(LineOf(m_hoveredRow));
}

void CWSComboBoxList::OnTreeClickItemDown(CWSCtrl tree, CImObj item) {
    const wnd_lib::WLHeld<CImObT<CWSComboBoxItemBase>> row(item);
    if (tree != m_tree || row.IsNull())
        return;
    m_chosenRow = row->GetIndex();
    DestroyWnd();
}
