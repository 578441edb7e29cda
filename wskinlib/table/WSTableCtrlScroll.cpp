/*
 * Shows, hides and sizes the table's two scroll bars and carries out what they ask for. The
 * vertical bar counts rows and sets the list's first visible row; the horizontal one counts pixels
 * and shifts the content control to the left. `UpdateScrollBars` settles both after a change of
 * layout, while the `Scroll...` methods take the bars' events and ignore bars that are not the
 * table's own. `CWSTableCtrlEx` adds a notification to the host after a scroll that returned
 * nonzero.
 */
#include <algorithm>

#include "range/Scrolling.h"
#include "table/TableMetrics.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSTableCtrl.h"

namespace {

constexpr int kEdge = 1;
constexpr int kNewHBarHeight = 10;
constexpr int kSidewaysStep = 5;

int RoomFor(bool barShown) {
    return barShown ? kTableBarThickness : 0;
}

}  // namespace

CWSCtrl CWSTableCtrl::AdoptScrollBar(const CWSCtrl& bar) {
    bar->SetSkinEvent(this);
    // A new bar is hidden and has nothing to scroll until `UpdateHScrollBar` or `UpdateVScrollBar`
    // finds that it is needed.
    SetScrollRange(bar, 1, 1, 0);
    bar->SetVisible(0);
    bar->SetFocusAccept(m_list);
    return bar;
}

CWSCtrl CWSTableCtrl::SetVScrollBar(int belowHeader) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    // The old bar goes first, and only then is the table checked, so a table that is gone after
    // the removal gets no new bar.
    RemoveVScrollBar();
    if (_IsNull())
        return {};

    m_vBarBelowHeader = belowHeader;
    m_vBar = AdoptScrollBar(g_skinRes->CreateScrollBarV(nullptr, this, "scrollbarv_config"));
    m_vBar->SetFromRTWB(0, kEdge, kTableBarThickness, kEdge, 1);
    // A bar that is not below the header runs beside it, so the header line has to end where the
    // bar begins.
    if (!belowHeader)
        PlaceHeaderLine(m_vBar->GetSize().cx);
    return m_vBar;
}

CWSCtrl CWSTableCtrl::SetHScrollBar() {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    RemoveHScrollBar();
    if (_IsNull())
        return {};

    m_hBar = AdoptScrollBar(g_skinRes->CreateScrollBarH(nullptr, this, "scrollbarh_config"));
    m_hBar->SetFromLBRH(kEdge, kEdge, kEdge, kNewHBarHeight, 1);
    return m_hBar;
}

void CWSTableCtrl::RemoveHScrollBar() {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    // `m_hBar` is emptied before the child is removed, so whatever runs during the removal already
    // finds no bar.
    RemoveChild(std::exchange(m_hBar, {}));
    if (m_content->GetPos().x != 0)
        ShiftContent(0);  // nothing else could bring the first columns back
}

void CWSTableCtrl::PlaceHeaderLine(int rightMargin) {
    m_headerLine->SetFromLTRH(0, m_headerHeight - 1, rightMargin, 1, 1);
}

// Returns 1 when the bar has appeared or disappeared, which tells `UpdateScrollBars` that the
// other bar must be looked at again.
int CWSTableCtrl::UpdateHScrollBar() {
    if (m_hBar.IsNull())
        return 0;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const bool wasShown = m_hBar->GetVisible();
    const bool vBarShown = m_vBar->GetVisible();
    // Compares with the view as it stands now, so a vertical bar that has just narrowed the view
    // counts at the next call.
    const bool needed = TotalWidth() > m_view->GetSize().cx;
    const int oldPos = m_hBar->QueryScrollBar()->GetPos();
    if (needed) {
        m_view->SetFromLTRB(0, 0, RoomFor(vBarShown), kEdge + kTableBarThickness, 1);
        m_hBar->SetFromLBRH(0, kEdge, RoomFor(vBarShown), kTableBarThickness, 1);
        const int page = m_view->GetSize().cx;
        // The page must be read after the view is resized. With a total of 600, a page of 400 and
        // an old position of 250, the new position is 200. If the resized view holds everything,
        // the outer `max` gives 0. A bar that was hidden starts at 0.
        SetScrollRange(m_hBar, TotalWidth(), page, wasShown ? std::max(std::min(oldPos, TotalWidth() - page), 0) : 0);
    } else {
        m_view->SetFromLTRB(0, 0, RoomFor(vBarShown && !m_vBarBelowHeader), kEdge, 1);
    }
    m_hBar->SetVisible(needed);

    if (needed != wasShown || m_hBar->QueryScrollBar()->GetPos() != oldPos)
        UpdateContentWidth();
    return needed != wasShown;
}

int CWSTableCtrl::UpdateVScrollBar() {
    if (m_vBar.IsNull())
        return 0;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    wnd_lib::WLRect rows;
    QueryListCtrl()->GetListRect(rows);
    const bool wasShown = m_vBar->GetVisible();
    // The factor `1LL` makes the product 64 bits wide, so many tall rows cannot overflow it. 30
    // rows of 20 need 600, so a list 500 high gets the bar.
    const bool needed = 1LL * QueryListCtrl()->GetItemHeight() * QueryListCtrl()->GetItemCount() > rows.Height();
    const int bottom = kEdge + RoomFor(m_hBar->GetVisible());

    m_view->SetFromLTRB(0, 0, RoomFor(needed), bottom, 1);
    if (needed) {
        m_vBar->SetFromRTWB(0, kEdge + (m_vBarBelowHeader ? m_headerHeight : 0), kTableBarThickness, bottom, 1);
        const int page = QueryListCtrl()->CalcPageLines();
        // The range is in rows, not pixels: all rows, the rows of a page and the first visible
        // row.
        SetScrollRange(m_vBar, QueryListCtrl()->GetItemCount(), page, QueryListCtrl()->GetFV());
    }
    m_corner->SetVisible(needed && m_vBarBelowHeader);
    m_vBar->SetVisible(needed);
    if (!m_vBarBelowHeader)
        PlaceHeaderLine(needed ? m_vBar->GetSize().cx : 0);
    return needed != wasShown;
}

// Each bar takes room from the other's direction, so one that appears may bring the other.
void CWSTableCtrl::UpdateScrollBars() {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    // The second look at the horizontal bar is taken only if the vertical one changed, and the
    // last step only if the horizontal one then changed too. There are at most four updates, so
    // the bars cannot keep switching each other on and off.
    UpdateHScrollBar();
    if (UpdateVScrollBar() && UpdateHScrollBar())
        UpdateVScrollBar();
}

void CWSTableCtrl::ShiftContent(int pos) {
    // Position 30 puts the content's left edge at -30; its width stays.
    m_content->SetFromLTWB(-pos, 0, m_content->GetSize().cx, 0, 1);
}

// Returns false, with nothing moved, when the bar already stands at the end it is asked to move
// towards.
bool CWSTableCtrl::ScrollSidewaysBy(int distance, int direction) {
    IWSkinScrollBar* bar = m_hBar->QueryScrollBar();
    const int limit = bar->GetMax() - bar->GetPage();
    const int pos = bar->GetPos();
    if (direction < 0 ? pos <= 0 : pos >= limit)
        return false;

    // The last step is cut short. With a maximum of 600 and a page of 400 the limit is 200, so a
    // step of 5 from 198 ends at 200.
    const int target = direction < 0 ? std::max(pos - distance, 0) : std::min(pos + distance, limit);
    bar->SetPos(target);
    ShiftContent(target);
    Invalidate();
    return true;
}

int CWSTableCtrl::ScrollLine(const CWSCtrl& bar, int direction) {
    if (_IsNull())
        return 0;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (bar.IsSameLive(m_hBar))
        return ScrollSidewaysBy(kSidewaysStep, direction);
    if (!bar.IsSameLive(m_vBar))
        return 1;

    // The two ends answer differently: upwards from the first row gives 1, downwards from the last
    // position gives 0. Neither moves anything.
    const int first = QueryListCtrl()->GetFV();
    if (direction < 0 && first <= 0)
        return 1;
    if (direction > 0 && first >= QueryListCtrl()->CalcMaxFV())
        return 0;
    QueryListCtrl()->SetFV(first + direction, 1);
    // Read back from the list instead of using `first + direction`, so the bar shows the row the
    // list really took.
    m_vBar->QueryScrollBar()->SetPos(QueryListCtrl()->GetFV());
    Invalidate();
    return 1;
}

int CWSTableCtrl::ScrollPage(const CWSCtrl& bar, int direction) {
    if (_IsNull())
        return 0;
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    // Sideways a page is the visible width, so the next page starts where the present one ended
    // unless the limit comes first.
    if (bar.IsSameLive(m_hBar))
        return ScrollSidewaysBy(m_view->GetSize().cx, direction);

    // Downwards and upwards a page is one row, as in the plain list.
    if (bar.IsSameLive(m_vBar) && direction < 0)
        ScrollLineUp(CWSCtrlLent(bar));
    else if (bar.IsSameLive(m_vBar))
        ScrollLineDown(CWSCtrlLent(bar));
    return 1;
}

int CWSTableCtrl::ScrollPos(CWSCtrl bar, int pos) {
    if (bar.IsSameLive(m_vBar))
        bar->QueryScrollBar()->SetPos(pos);
    // Named with its class, so that an override of `ScrollTrack` is not run as part of this call.
    // For the horizontal bar `pos` goes unused there.
    return CWSTableCtrl::ScrollTrack(CWSCtrlLent(bar), pos);
}

int CWSTableCtrl::ScrollTrack(CWSCtrl bar, int pos) {
    if (_IsNull())
        return 0;
    const bool sideways = bar.IsSameLive(m_hBar);
    if (!sideways && !bar.IsSameLive(m_vBar))
        return 1;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (sideways)
        ShiftContent(bar->QueryScrollBar()->GetPos());  // the bar's own position counts, not the one it reports
    else
        QueryListCtrl()->SetFV(pos, 1);
    Invalidate();
    return 1;
}

template <class... Args>
int CWSTableCtrlEx::TellIfScrolled(int scrolled, int (CWSkinEvent::*notification)(CWSCtrl, Args...), const CWSCtrl& bar,
                                   Args... args) {
    // The base class has already scrolled by the time this runs, because its result is an argument
    // here. The host therefore sees the table in its new position.
    if (scrolled)
        (GetSkinEvent()->*notification)(CWSCtrlLent(bar), args...);
    return scrolled;
}

int CWSTableCtrlEx::ScrollLineUp(CWSCtrl bar) {
    // Taken before the base call, since the event sink is fetched from the table after that call.
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    return TellIfScrolled(CWSTableCtrl::ScrollLineUp(CWSCtrlLent(bar)), &CWSkinEvent::ScrollLineUp, bar);
}

int CWSTableCtrlEx::ScrollLineDown(CWSCtrl bar) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    return TellIfScrolled(CWSTableCtrl::ScrollLineDown(CWSCtrlLent(bar)), &CWSkinEvent::ScrollLineDown, bar);
}

int CWSTableCtrlEx::ScrollPos(CWSCtrl bar, int pos) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    return TellIfScrolled(CWSTableCtrl::ScrollPos(CWSCtrlLent(bar), pos), &CWSkinEvent::ScrollPos, bar, pos);
}
