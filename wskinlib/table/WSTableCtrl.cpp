#include "wskinlib/WSTableCtrl.h"

#include "range/Scrolling.h"
#include "table/TableMetrics.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSListCtrl.h"
#include "wskinlib/WSkinCursorCtrl.h"
#include "wskinlib/WSkinTempl.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kGround = RGB(255, 255, 255);
constexpr COLORREF kHoverRow = RGB(231, 245, 253);
constexpr COLORREF kSelectedRow = RGB(208, 232, 253);
constexpr COLORREF kSeparatorColor = RGB(223, 225, 227);
constexpr COLORREF kHeaderLineColor = RGB(229, 229, 229);
constexpr float kPaleAlpha = 0.95F;
constexpr int kHeaderScaleMargin = 5;
constexpr int kListEdgeWidth = 2;
constexpr int kTitleFontSize = 13;

constexpr int kBoxSize = 13;
constexpr int kBoxLeft = 10;
constexpr int kCaptionedBoxLeft = 20;
constexpr int kBoxCaptionLeft = 42;
constexpr int kBoxCaptionWidth = 30;
constexpr int kInfoButtonRight = 6;
constexpr int kInfoButtonTop = 3;
constexpr int kInfoButtonSize = 15;
constexpr int kInfoArrowOffset = 60;
constexpr int kInfoTipWidth = 410;

void PaintFrame(CWSTableCtrl& table, WLDC& dc) {
    if (table.GetFrameColor() == kNoColor || !table.GetOwner())
        return;
    dc.ClipInit(table.GetOwner()->GetDCClipRect());
    dc.FrameSolidRect(table.GetRect(), table.GetFrameColor());
}

/// The list of a table's rows. It leaves scrolling to the table, and its rows' parts are the columns.
class _ListCtrl : public CWSListCtrl {
public:
    int HitTestSubItem(int x) override {
        const CImObT<CWSTableCtrl> table = GetTable();
        WLRect rows;
        GetListRect(rows);
        int right = rows.left;
        for (int column = 0; column < table->GetColCount(); ++column) {
            right += table->GetColumnWidth(column);
            if (x < right)
                return column;
        }
        return -1;
    }

    int ScrollLineUp(CWSCtrl) override {
        const wnd_lib::WLHeld<CImObT<CWSTableCtrl>> table(GetTable());
        return table->ScrollLineUp(CWSCtrlLent(table->GetVScrollBar()));
    }
    int ScrollLineDown(CWSCtrl) override {
        const wnd_lib::WLHeld<CImObT<CWSTableCtrl>> table(GetTable());
        return table->ScrollLineDown(CWSCtrlLent(table->GetVScrollBar()));
    }

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override {
        const wnd_lib::WLHeld<CImObT<CWSTableCtrl>> table(GetTable());
        const CWSCtrlGuard bar(table->GetVScrollBar());
        if (message != WM_KEYDOWN || !ScrollByKey(*table, bar, wParam))
            return CWSListCtrl::ProcessMessage(message, wParam, lParam, handled);
        handled = 1;
        return 0;
    }

    // When the hover changes the list is redrawn alone, and it reaches under the table's frame.
    void OnPaint(WLDC& dc) override {
        const wnd_lib::WLHeld<CImObT<CWSTableCtrl>> table(GetTable());
        CWSListCtrl::OnPaint(dc);
        PaintFrame(*table, dc);
    }

private:
    /// Above the content pane, the view and the backdrop.
    CImObT<CWSTableCtrl> GetTable() { return GetParent()->GetParent()->GetParent()->GetParent().GetCtrlObj(); }
};

template <class X>
CWSCtrl CreatePart(const CWSCtrl& parent) {
    CWSCtrl part = Create<X>(nullptr, parent);
    part->SetSkinCtrlPos(g_skinRes->NewSkinPosX());
    return part;
}

/// A flat static that the mouse does not see.
CWSCtrl CreatePanel(const CWSCtrl& parent, COLORREF color) {
    CWSCtrl panel = g_skinRes->CreateStaticDraw(nullptr, parent);
    panel->SetProcessMouseMsg(0);
    panel->SetAcceptMouseMsg(0);
    panel->QueryStatic()->SetBkColor(color);
    return panel;
}

}  // namespace

int CWSTableCtrl::_Init(const CImObj& param) {
    if (param.GetInt() > 0)
        Store(m_headerHeight, param.GetInt());
    return _IsNotNull();
}

int CWSTableCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinStaticXEx::Create(owner, std::move(parent)))
        return 0;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    SetDraw(g_skinRes->NewStaticDraw());

    const CWSCtrl backdrop = CreatePanel(this, kGround);
    backdrop->SetFromLTRB(0, 0, 0, 0, 1);

    m_view = g_skinRes->CreateColorButton(nullptr, backdrop, 0);
    m_view->SetFromLTRB(0, 0, 0, 0, 1);
    m_view->SetSkinEvent(this);
    m_view->QueryBtnColor()->SetBkColor(kGround, kGround, kGround, kGround);

    m_headerFiller = CreateLabelBtn(m_view, false);
    m_headerFiller->SetFromLTRH(0, 0, 0, m_headerHeight, 1);
    m_headerFiller->SetProcessMouseMsg(0);
    m_headerFiller->QueryBtn()->SetLockState(IWSkinBtn::STATE_NORMAL);

    m_content = CreatePart<CWSkinCtrl>(m_view);
    m_content->SetFromLTRB(0, 0, 0, 0, 1);
    m_content->SetSkinEvent(this);

    m_header = g_skinRes->CreateStaticDraw(nullptr, m_content);
    m_header->SetFromLTRH(0, 0, 0, m_headerHeight, 1);
    m_header->QueryScale()->SetScaleParam(kHeaderScaleMargin, kHeaderScaleMargin, kHeaderScaleMargin,
                                          kHeaderScaleMargin);
    m_header->SetProcessMouseMsg(0);
    m_header->SetAcceptMouseMsg(1);

    m_list = CreatePart<_ListCtrl>(m_content);
    m_list->SetFromLTRB(0, m_headerHeight, 0, 0, 1);
    m_list->QueryListCtrl()->SetContentEdgeWidth(kListEdgeWidth);
    m_list->QueryListCtrl()->SetBkAlpha(kPaleAlpha);
    m_list->QueryListCtrl()->SetItemBkColor(kNoColor, kHoverRow, kSelectedRow);
    m_list->QueryListCtrl()->RemoveScrollBar();
    return 1;
}

// A part can outlive the table: a host may hold it, and a button holds itself while it reports.
void CWSTableCtrl::StopListening(IWSkinCtrl* part) {
    if (part->GetSkinEvent() == this)
        part->SetSkinEvent(nullptr);
    for (const CWSCtrl& child : part->GetChildren()->Walk())
        StopListening(child.GetCtrl());
}

void CWSTableCtrl::Destroy() {
    StopListening(this);
    m_columns.clear();
    m_frameColor = kNoColor;
    for (CWSCtrl* part : {&m_header, &m_view, &m_content, &m_list, &m_hBar, &m_vBar})
        part->Clear();
    CWSkinStaticXEx::Destroy();
}

void CWSTableCtrl::OnCtrlRectChange() {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const bool resized = GetLastRect().Size() != GetRect().Size();
    CWSkinStaticXEx::OnCtrlRectChange();
    if (resized)
        UpdateScrollBars();
}

// The children cover the whole table, so the frame comes after them.
void CWSTableCtrl::OnPaint(WLDC& dc) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    CWSkinStaticXEx::OnPaint(dc);
    PaintFrame(*this, dc);
}

CWSCtrl CWSTableCtrl::CreateLabelBtn(const CWSCtrl& parent, bool usePreset) {
    CWSCtrl label = g_skinRes->CreateListLabelBtn(nullptr, parent, usePreset ? "listlabel_config2" : nullptr);
    if (!usePreset) {
        label->QueryBtn()->SetBtnDraw(g_skinRes->NewBtnDrawColor(), 0);
        label->QueryBtnColor()->SetBkAlpha(1, 1, 1, 1);
        label->QueryListLabelBtn()->SetSortHintImage("image\\ListLabel\\DecreasingHint.png",
                                                     "image\\ListLabel\\IncreasingHint.png");
    }
    label->SetSkinEvent(this);
    label->QueryListLabelBtn()->SetSortHint(0, 1);
    return label;
}

CWSCtrl CWSTableCtrl::CreateColumnLabel(const CWSTableCtrlCol& column, bool usePreset, bool isLast) {
    CWSCtrl label = CreateLabelBtn(m_header, usePreset && !isLast);
    if (!usePreset)
        label->QueryBtnColor()->SetBkAlpha(kPaleAlpha, kPaleAlpha, kPaleAlpha, kPaleAlpha);
    if (!usePreset && !isLast)
        CreatePanel(label, kSeparatorColor)->SetFromRTWB(0, 1, 1, 0, 1);
    label->QueryText()->SetFormat(column.m_uFormat);
    label->QueryText()->SetTextW(column.m_strTitle->GetStr());
    label->QueryText()->SetFontW(kDefaultFontFace, kTitleFontSize, FW_MEDIUM, 0, 0, 0);
    return label;
}

int CWSTableCtrl::SetColumns(const CWSTableCtrlCol* columns, int count, int usePreset) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    RemoveAllColumns();
    RemoveChild(std::exchange(m_headerLine, {}));
    RemoveChild(std::exchange(m_corner, {}));
    if (_IsNull())
        return 0;

    // All labels first, so that every splitter lies on top of them.
    std::vector<Column> made(columns ? std::max(count, 0) : 0);
    for (size_t i = 0; i < made.size(); ++i)
        made[i] = {CreateColumnLabel(columns[i], usePreset, i + 1 == made.size()), {}, columns[i].m_iMinWidth};
    for (Column& column : made) {
        column.splitter = g_skinRes->CreateButton(nullptr, m_header, 1);
        column.splitter->QueryCursor()->SetCursor(::LoadCursorW(nullptr, IDC_SIZEWE), 0);
    }
    m_columns = std::move(made);

    if (!m_columns.empty() && !usePreset) {
        m_corner = CreatePanel(this, kNoColor);
        m_corner->QueryStatic()->SetBkAlpha(kPaleAlpha);
        m_corner->SetFromRTWH(0, 0, kTableBarThickness, m_headerHeight, 1);
        m_corner->SetVisible(0);
    }
    if (!m_columns.empty()) {
        m_headerLine = CreatePanel(this, kHeaderLineColor);
        PlaceHeaderLine(0);
    }
    PlaceColumns(columns, GetColCount());
    return 1;
}

void CWSTableCtrl::RemoveAllColumns() {
    m_columns.clear();
    StopListening(m_header.GetCtrl());
    m_header->RemoveAllChildren();
}

void CWSTableCtrl::OnBtnClickDown(CWSCtrl btn) {
    if (btn.IsSameLive(m_view))
        m_list->SetCtrlFocus();
}

void CWSTableCtrl::LockColumnLabels(int lock) {
    const wnd_lib::WLHeld<std::vector<Column>> columns(m_columns);
    for (const Column& column : columns) {
        column.label->SetEnable(!lock);
        column.label->QueryListLabelBtn()->SetSortHintOff(lock);
    }
}

void CWSTableCtrl::LockColumnSplitters(int lock) {
    const wnd_lib::WLHeld<std::vector<Column>> columns(m_columns);
    for (const Column& column : columns)
        column.splitter->SetEnable(!lock);
}

void CWSTableCtrl::SetColumnInfoBtn(int column, const wchar_t* text) {
    const CWSCtrl button = g_skinRes->CreateInfoButton(nullptr, ColumnAt(column - 1).label, "definfobtn");
    button->SetFromRTWH(kInfoButtonRight, kInfoButtonTop, kInfoButtonSize, kInfoButtonSize, 1);
    button->QueryInfoBtn()->SetArrowOffset(kInfoArrowOffset);
    button->QueryInfoBtn()->SetTipWidth(kInfoTipWidth);
    button->QueryInfoBtn()->SetTipText(text);
}

void CWSTableCtrl::SetSelAllBox(int column, int withCaption) {
    const CWSCtrlGuard label(ColumnAt(column - 1).label);
    if (label.IsNull())
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const int top = m_headerHeight / 2 - kBoxSize / 2;
    m_selAllBox = g_skinRes->CreateCheckBox(nullptr, label, 0, "chkbox_config");
    m_selAllBox->SetFromLTWH(withCaption ? kCaptionedBoxLeft : kBoxLeft, top, kBoxSize, kBoxSize, 1);
    m_selAllBox->SetSkinEvent(this);
    if (withCaption) {
        m_selAllText = g_skinRes->CreateStatic(nullptr, label, 0);
        m_selAllText->QueryText()->SetTextW(L"全选");
        m_selAllText->SetFromLTWH(kBoxCaptionLeft, top, kBoxCaptionWidth, kBoxSize, 1);
    }
}

void CWSTableCtrl::HideSelAllBox(int hide) {
    const CWSCtrlGuard box(m_selAllBox);
    const CWSCtrlGuard text(m_selAllText);
    box->SetVisible(!hide);
    text->SetVisible(!hide);
}

void CWSTableCtrl::HideHeader(int hide) {
    if (m_header.IsNull() || m_header->GetVisible() == !hide)
        return;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    m_header->SetVisible(!hide);
    m_list->SetFromLTRB(0, hide ? 0 : m_headerHeight, 0, 0, 1);
}
