// The control list: measuring, laying out and painting.
//
// A row may change its height without the list's knowledge, so nothing is cached. The walks over all rows only read;
// whatever calls out runs over the few rows that it concerns.

#include <algorithm>
#include <cstdint>

#include "list/ThumbDrag.h"
#include "range/Scrolling.h"
#include "wndlib/Saturate.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/ImDragMgr.h"
#include "wskinlib/WSkinBackground.h"
#include "wskinlib/WSkinCtrlList.h"

using namespace wnd_lib;

namespace {

/// Gives the buttons and scroll bars that have moved under a still pointer their hover state.
void RefreshHoverState(const CWSCtrl& ctrl, POINT point, unsigned flags) {
    // A hidden control is passed over together with its children.
    if (!ctrl->GetVisible())
        return;
    if (ctrl->QueryBtn()->IsNotNull() || (ctrl->QueryScrollBar()->IsNotNull() && !ThumbDrag::IsRunning(ctrl)))
        ctrl->_OnMouseMove(point.x, point.y, flags);
    for (const CWSCtrl& child : ctrl->GetChildren()->Walk())
        RefreshHoverState(child, point, flags);
}

/// Keeps the content from being repainted for every row that comes or goes. It does not keep the content alive.
class QuietContent {
public:
    explicit QuietContent(CWSCtrl content) : m_content(std::move(content)) {
        if (CWSkinCtrl* ctrl = Get())
            ctrl->SuspendInvalidate();
    }
    ~QuietContent() {
        if (CWSkinCtrl* ctrl = Get())
            ctrl->ResumeInvalidate();
    }
    QuietContent(const QuietContent&) = delete;
    QuietContent& operator=(const QuietContent&) = delete;

private:
    // Looked up afresh on each use, so the destructor does not reach for a content that was
    // destroyed while the rows were being placed.
    CWSkinCtrl* Get() const { return CImObT<CWSkinCtrlEx>(m_content->GetCtrlObj()).Get(); }

    CWSCtrl m_content;
    wnd_lib::WLFaultUndo m_undo{wnd_lib::WLFaultUndo::Destroy<QuietContent>, this};
};

}  // namespace

/// What a layout has to do to one row.
struct CWSkinCtrlList::Placement {
    CWSCtrl row;
    // The place among all children, null handles included, so it can be handed to listeners and
    // compared with the selection.
    int index;
    // Measured from the top of the content, with scrolling taken off and the row's own gap added.
    int top;
    // False marks a row that is still visible but has left the view and must be hidden.
    bool inView;
};

/// One run of the layout. It is over once a call out has destroyed the list, or has laid it out anew: that later run
/// saw the rows as they are now.
class CWSkinCtrlList::LayoutPass {
public:
    // Raising the list's counter makes every earlier run that is still on the stack out of date.
    explicit LayoutPass(CWSkinCtrlList& list) : m_list(list), m_self(&list), m_number(++list.m_layoutCount) {}

    // The guard is asked first, because the list reference must not be read once the list is
    // destroyed.
    bool IsCurrent() const { return m_self.IsNotNull() && m_list.m_layoutCount == m_number; }
    const CWSCtrl& Self() const { return m_self; }

private:
    CWSkinCtrlList& m_list;
    CWSCtrlGuard m_self;
    unsigned m_number;
};

// A slot is the row's height and the gap above it. Gaps are looked up only while some row is
// registered as having one.
CWSkinCtrlList::Slot CWSkinCtrlList::GetSlot(IWSkinCtrl* row) const {
    if (!row)
        return {};
    Slot slot{.height = row->GetSize().cy};
    if (m_aniItemList->GetCount() > 0)
        slot.gap = CImObT<CWSkinCtrlListColorItem>(row->GetCtrlObj())->GetTopInterval()->m_curHeight;
    return slot;
}

int CWSkinCtrlList::CalcLineY(int line, int mode) {
    const std::vector<CWSCtrl>& rows = Rows();
    if (line < 0 || line >= std::ssize(rows) || (mode != kSlotTop && mode != kSlotBottom))
        return 0;
    const int end = mode == kSlotTop ? line : line + 1;
    // Added up in 64 bits and limited at the end, so that many tall rows cannot overflow.
    std::int64_t y = 0;
    for (int i = 0; i < end; ++i)
        y += GetSlot(rows[i]).Total();
    return Saturate(y);
}

int CWSkinCtrlList::CalcLineFromY(int y, int mode) {
    int line = 0;
    std::int64_t rest = y;
    for (const CWSCtrl& row : Rows()) {
        const Slot slot = GetSlot(row);
        if (rest < (mode == kInSlot ? slot.Total() : slot.gap + slot.height / 2))
            return line;
        rest -= slot.Total();
        ++line;
    }
    return -1;
}

// The gap below the last row counts too, so that the list can scroll far enough to show it.
int CWSkinCtrlList::CalcMaxItemsHeight() {
    std::int64_t total = GetTailGap();
    for (const CWSCtrl& row : Rows())
        total += GetSlot(row).Total();
    return Saturate(total);
}

int CWSkinCtrlList::CalcMaxViewHeight() {
    return Saturate(std::int64_t{CalcMaxItemsHeight()} + 2 * m_contentEdgeWidth);
}

int CWSkinCtrlList::CalcMaxFV() {
    // Rows of 250 in a view of 100 can scroll by 150; rows that fit cannot scroll at all.
    return std::max(CalcMaxItemsHeight() - GetViewHeight(), 0);
}

int CWSkinCtrlList::IsLineVisible(int line) {
    if (line < 0 || line >= GetItemCount())
        return 0;
    const int top = CalcLineY(line, kSlotTop);
    // A row that merely touches the edge of the view counts as visible.
    return m_fv <= top + GetSlot(FindItemByIndex(line)).Total() && m_fv + GetViewHeight() >= top;
}

WLPoint CWSkinCtrlList::GetPointer() {
    WLPoint point;
    GetCursorPos(&point);
    WLWndBase(GetOwnerWnd()).ScreenToClient(&point);
    return point;
}

// Each step relies on the one before: fitting the content settles the scroll offset and the width
// that the rows are placed with. Any step may call out, so the next runs only if this pass is
// still the current one.
void CWSkinCtrlList::LayOut(bool reportStates) {
    const LayoutPass pass(*this);
    const CWSCtrl& self = pass.Self();
    const ThumbDrag thumbDrag(m_scrollBar);
    const int entryFV = m_fv;
    const int total = CalcMaxItemsHeight();

    FitContent(total);
    if (pass.IsCurrent())
        PlaceRows(pass, reportStates);
    if (pass.IsCurrent())
        UpdateTopBerth();
    if (pass.IsCurrent())
        SetScrollRange(m_scrollBar, total, GetViewHeight(), m_fv);
    // Compared with the offset on entry, so a change made by limiting the offset is reported as
    // well. This needs only a living list, not a current pass.
    if (self.IsNotNull() && m_fv != entryFV)
        GetSkinEvent()->OnCtrlListScroll(CWSCtrlLent(self), m_fv);
    thumbDrag.Resume();
    if (self.IsNotNull())
        RefreshHover();
    self->Invalidate();
}

void CWSkinCtrlList::FitContent(int totalHeight) {
    // Held locally, since a listener that is called below may clear the members.
    const CWSCtrlGuard content(m_content);
    const CWSCtrlGuard bar(m_scrollBar);
    const int edge = m_contentEdgeWidth;
    const int viewHeight = GetSize().cy - 2 * edge;
    const int barWidth = bar->GetSize().cx;
    const bool scrolls = totalHeight > viewHeight;

    // With 250 of rows in a view of 100, an offset of 200 falls back to 150. If everything fits,
    // the offset is 0.
    m_fv = scrolls ? std::max(std::min(m_fv, totalHeight - viewHeight), 0) : 0;
    // The bar comes first: the content's listener may lay the list out again, and must have the last word.
    const WLSize size(GetSize().cx - 2 * edge - (scrolls ? barWidth + 1 : 0), viewHeight);
    if (scrolls)
        bar->SetFromRTWB(1, 0, barWidth, 0, 1);
    bar->SetVisible(scrolls);
    content->SetPos(edge, edge, 0);
    content->SetSize(size.cx, size.cy, 1);
}

// Only reads, and collects the rows in view and those that have to be hidden. Calls out then work
// on this list and cannot disturb the walk.
std::vector<CWSkinCtrlList::Placement> CWSkinCtrlList::PlanRows() {
    std::vector<Placement> plan;
    const int viewHeight = GetViewHeight();
    // At an offset of 50, rows of 30 start at -50, -20 and 10; the first ends at -20 and is out of
    // view, the second still shows.
    std::int64_t y = -std::int64_t{m_fv};
    int index = 0;
    for (const CWSCtrl& handle : Rows()) {
        if (IWSkinCtrl* row = handle) {
            const Slot slot = GetSlot(row);
            // A header stays placed above the view, since the pinned button paints it from there.
            const bool inView = y <= viewHeight && (y + slot.Total() > 0 || row->QueryBtn()->GetCaseIndex() != 0);
            if (inView || row->GetVisible())
                plan.push_back({handle, index, Saturate(y + slot.gap), inView});
            y += slot.Total();
        }
        // Null handles are counted too, or the later indices would no longer match the children.
        ++index;
    }
    return plan;
}

void CWSkinCtrlList::PlaceRows(const LayoutPass& pass, bool reportStates) {
    const QuietContent quiet(m_content);
    const WLPoint pointer = reportStates ? GetPointer() : WLPoint();
    const wnd_lib::WLHeld<std::vector<Placement>> plan(PlanRows());
    for (const Placement& place : plan) {
        if (place.inView)
            ShowRow(pass, place);
        else
            place.row->SetVisible(0);

        // Showing the row called out, so both the row and the pass are tested again before its
        // state is reported.
        if (reportStates && place.inView && place.row.IsNotNull() && pass.IsCurrent()) {
            const int unselected =
                place.row->GetRect().PtInRect(pointer) ? IWSkinBtn::STATE_HOVER : IWSkinBtn::STATE_NORMAL;
            // Selection outranks the pointer: a selected row is reported as pressed even when the
            // pointer is over it.
            OnBtnStateChange(CWSCtrlLent(place.row),
                             HasSelInMulSel(place.index) ? IWSkinBtn::STATE_PRESSED : unselected);
        }
        // A newer layout has already placed the rows, and going on would overwrite it with old
        // positions.
        if (!pass.IsCurrent())
            return;
    }
}

// The row takes the content's width but keeps its own height. It becomes visible last, after the
// listener has had the chance to fill it.
void CWSkinCtrlList::ShowRow(const LayoutPass& pass, const Placement& place) {
    const CWSCtrl& row = place.row;
    const auto canGoOn = [&] { return row.IsNotNull() && pass.IsCurrent(); };

    row->SetPos(0, place.top, 0);
    row->SetSize(m_content->GetSize().cx, row->GetSize().cy, 1);
    if (canGoOn())
        UpdateItemOnShow(CWSCtrlLent(row));
    if (canGoOn())
        GetSkinEvent()->OnCtrlListItemShow(CWSCtrlLent(pass.Self()), CWSCtrlLent(row), place.index);
    if (canGoOn())
        row->SetVisible(1);
}

void CWSkinCtrlList::RefreshHover() {
    const WLWndBase window(GetOwnerWnd());
    // While a row is dragged the others do not light up, so layouts during a drag leave the hover
    // state alone.
    if (!window.m_hWnd || !IsVisiblable() || IsAutoScrollOnEdge() || g_dragMgr->IsDragging())
        return;

    const CWSCtrlGuard self(this);  // finding the window sends hit tests, which the host hears
    WLPoint point;
    // Being inside the rectangle is not enough, since another window may cover this one at that
    // point.
    if (!GetCursorPos(&point) || !window.GetWindowRect().PtInRect(point) || WindowFromPoint(point) != window.m_hWnd)
        return;
    window.ScreenToClient(&point);
    // The left button's state goes along, as it would with a real mouse move.
    RefreshHoverState(self, point, GetKeyState(VK_LBUTTON) < 0 ? MK_LBUTTON : 0);
}

bool CWSkinCtrlList::IsScrolledToEnd() {
    IWSkinScrollBar* range = m_scrollBar->QueryScrollBar();
    return range->GetMax() - range->GetPage() <= range->GetPos();
}

void CWSkinCtrlList::UpdateCtrlRect() {
    const CWSCtrlGuard self(this);
    const WLRect oldRect = GetRect();
    // Has to be read before the base class changes the rectangle, since the layout that may follow
    // alters the range.
    const bool stayAtEnd = m_stateBottomOnRectChange && m_scrollBar->GetVisible() && IsScrolledToEnd();
    CWSkinCtrl::UpdateCtrlRect();
    if (stayAtEnd && self.IsNotNull() && GetRect() != oldRect && !IsScrolledToEnd()) {
        IWSkinScrollBar* range = m_scrollBar->QueryScrollBar();
        ScrollPos(CWSCtrlLent(m_scrollBar), range->GetMax() - range->GetPage());
    }
}

void CWSkinCtrlList::_OnPaint(WLDC& dc) {
    const WLRect rect = GetRect();
    const COLORREF borderColor = m_borderColor;
    if (!GetTransparentBg()) {
        if (m_bkAlpha > 0 && m_bkAlpha < 1) {
            const CWSAlphaBkParam& theme = g_skinRes->GetSkinColorParam();
            // The blended colour replaces the stored one on every paint, so a colour set
            // separately does not last while the alpha lies strictly between 0 and 1.
            m_bkColor = g_skinRes->BlendColor(theme.m_color, theme.m_color2, m_bkAlpha);
        }
        if (m_bkColor != kNoColor)
            dc.FillSolidRect(rect, m_bkColor);
    } else if (g_skinBgMgr->GetSkin() != 0) {
        WLRect reference;
        const CImObT<IWSkinBackground> background = GetPaintBg(reference, nullptr);
        background->Draw(dc, &rect, &reference);
    }
    if (borderColor != kNoColor)
        dc.FrameSolidRect(rect, borderColor);
}
