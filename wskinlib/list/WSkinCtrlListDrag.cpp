// The control list: dragging a row to another place.

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinCtrlList.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kAutoScrollMs = 100;
/// The band along the top and the bottom edge in which a drag scrolls the list.
constexpr int kEdgeBand = 20;
constexpr COLORREF kPictureGround = RGB(255, 255, 255);
constexpr BYTE kPictureAlpha = 150;
/// A row this low would open no gap worth seeing.
constexpr int kSliverHeight = 5;
constexpr int kFallbackHeight = 15;
/// The drop position below the last row.
constexpr int kAfterLastRow = -1;

int HeightOf(const CWSCtrl& row) {
    return row.IsNull() ? 0 : row->GetSize().cy;
}

/// Half the height of the dragged row, or failing that of the row that makes way.
int DropGapHeight(const CWSCtrl& dragged, const CWSCtrl& displaced) {
    const int height = HeightOf(dragged) > kSliverHeight ? HeightOf(dragged) : HeightOf(displaced);
    return (height > 0 ? height : kFallbackHeight) / 2;
}

/// A translucent picture of the row that hangs from the pointer by `grip`, a point in the row.
CImObj MakeRowView(const CWSCtrl& row, POINT grip) {
    const CImg picture = row->GetBitmap(kPictureGround);
    const CImObT<IImMouseView> view = g_mouseViewMgr->CreateView();
    WLPoint pointer;
    GetCursorPos(&pointer);
    view->SetLayer(0, WLRect(0, 0, picture.GetWidth(), picture.GetHeight()), picture);
    view->SetOffset(grip.x, grip.y);
    view->SetAlpha(kPictureAlpha);
    view->MoveTo(pointer.x, pointer.y);
    return view;
}

}  // namespace

void CWSkinCtrlList::StartAutoScrollOnEdge() {
    if (!IsAutoScrollOnEdge())
        m_autoScrollTimer.Start(kAutoScrollMs, this);
}

void CWSkinCtrlList::StartDrag(int index) {
    const CWSCtrlGuard self(this);
    StopDrag(-1);
    const CWSCtrlGuard row(self->QueryCtrlList()->FindItemByIndex(index));
    if (row.IsNull())
        return;

    const CWSCtrlGuard lifted(row->GetCtrlObj().IsQueryClass(CWSkinCtrlListColorItem::GetClassId()) ? CWSCtrl(row)
                                                                                                    : CWSCtrl());
    m_drag.Value() = {.item = row, .parked = {}, .fromIndex = index, .toIndex = index, .inside = true};
    // Each call out from here on may end the drag before it has begun.
    const auto goesOn = [&] { return self.IsNotNull() && row.IsNotNull() && m_drag.item == row; };

    ShowDragView(index, row, lifted);
    if (goesOn() && m_dragHolder.IsNotNull()) {
        m_drag.parked = lifted;
        lifted->AttachToNewParent(m_dragHolder, -1);
    }
    if (!goesOn()) {
        self->QueryCtrlList()->StopDrag(-1);
        return;
    }

    if (lifted.IsNotNull() && index < GetItemCount())
        MakeAnimateInterval(index, HeightOf(lifted) / 2);
    StartAutoScrollOnEdge();
    UpdateContent();
    if (self.IsNotNull() && IsAutoScrollOnEdge())
        SetCtrlCapture();
}

void CWSkinCtrlList::ShowDragView(int index, const CWSCtrl& row, const CWSCtrl& lifted) {
    const CWSCtrlGuard self(this);
    const WLRect rect = row->GetRect();
    const POINT pressed = row->QueryBtn()->GetClickDownPos();
    const POINT grip = rect.PtInRect(pressed) ? pressed : GetPointer();

    lifted->ResetState();
    wnd_lib::WLHeld<CImObT<IImMouseView>> view(
        self->GetSkinEvent()->OnCtrlListGetDragView(CWSCtrlLent(self), index, CWSCtrlLent(row)));
    if (view.IsNull())
        view = MakeRowView(lifted, {grip.x - rect.left, grip.y - rect.top});
    if (self.IsNull() || row.IsNull() || m_drag.item != row)
        return;
    m_dragView.Value() = view;
    g_mouseViewMgr->ShowView(view);
}

void CWSkinCtrlList::OnMouseMove(int x, int y, unsigned flags) {
    const CWSCtrlGuard self(this);
    GetEventCtrl()->_OnMouseMove(x, y, flags);
    // Rows do not light up under a dragged one.
    if (self.IsNull() || !GetOwnerWnd() || IsAutoScrollOnEdge())
        return;
    const wnd_lib::WLHeld<CImObT<IWSCtrlSet>> children(GetChildren());
    children->OnMouseMove(x, y, flags);
}

void CWSkinCtrlList::_OnMouseMove(int x, int y, unsigned flags) {
    if (!IsAutoScrollOnEdge())
        return;
    if (!(flags & MK_LBUTTON)) {
        StopDrag(-1);
        return;
    }

    const CWSCtrlGuard self(this);
    WLPoint onScreen(x, y);
    WLWndBase(GetOwnerWnd()).ClientToScreen(&onScreen);
    GetDragView()->MoveTo(onScreen.x, onScreen.y);
    if (self.IsNotNull())
        ProcessDrag({x, y});
}

void CWSkinCtrlList::ProcessDrag(const POINT& point) {
    const CWSCtrlGuard self(this);
    const int wasRunning = IsAutoScrollOnEdge();
    GetSkinEvent()->OnCtrlListDrag(CWSCtrlLent(self), CWSCtrlLent(m_drag.item));
    if (self.IsNull() || IsAutoScrollOnEdge() != wasRunning)
        return;

    const WLRect& area = m_dragRect == WLRect() ? GetRect() : m_dragRect;
    const bool wasInside = std::exchange(m_drag.inside, area.PtInRect(point));
    const int line = CalcLineFromY(point.y - GetRect().top + m_fv - m_contentEdgeWidth, kAboveMiddle);
    if (!m_drag.inside) {
        MakeAnimateInterval({}, 0);
    } else if (line != m_drag.toIndex || !wasInside) {
        m_drag.toIndex = line;
        MakeAnimateInterval(line, DropGapHeight(m_drag.item, FindItemByIndex(line)));
    }
    UpdateAniItem();
}

void CWSkinCtrlList::ScrollAtEdge() {
    if (GetKeyState(VK_LBUTTON) >= 0) {
        StopDrag(-1);
        return;
    }

    const WLPoint point = GetPointer();
    const WLRect rect = GetRect();
    const bool atTop = point.y < rect.top + kEdgeBand;
    if (!rect.PtInRect(point) || (!atTop && point.y <= rect.bottom - kEdgeBand))
        return;
    if (atTop ? m_fv <= 0 : m_fv >= CalcMaxFV() - GetTailGap()) {
        ProcessDrag(point);
        return;
    }

    const CWSCtrlGuard self(this);
    RemoveAllItemTopInterval();
    if (self.IsNull())
        return;
    if (atTop)
        ScrollLineUp(CWSCtrlLent(m_scrollBar));
    else
        ScrollLineDown(CWSCtrlLent(m_scrollBar));
}

void CWSkinCtrlList::_OnLButtonUp(int, int, unsigned) {
    if (m_drag.toIndex == -1)
        m_drag.toIndex = GetItemCount();
    StopDrag(m_drag.toIndex);
}

void CWSkinCtrlList::StopDrag(int pos) {
    const CWSCtrlGuard self(this);
    ClearDragMarks();
    if (self.IsNull())
        return;

    // The drag is over before anybody hears of it, so a listener that stops it again finds nothing to do.
    const bool wasRunning = IsAutoScrollOnEdge();
    const wnd_lib::WLHeld<Drag> drag(std::exchange(m_drag.Value(), {}));
    const CWSCtrlGuard holder(m_dragHolder);
    StopAutoScrollOnEdge();
    ClearCtrlCapture();

    if (pos == -1)
        pos = drag.toIndex;  // where the gap is
    if (self.IsNotNull() && drag.parked.IsNotNull() && drag.parked->GetParent() == holder) {
        if (pos < kAfterLastRow || pos > GetItemCount())
            pos = GetItemCount();
        if (!drag.retired)
            DropRow(drag.parked, pos);
    }
    if (wasRunning)
        self->GetSkinEvent()->OnCtrlListDragEnd(CWSCtrlLent(self), pos, drag.fromIndex, CWSCtrlLent(drag.item));
    if (drag.retired && drag.parked->GetParent() == holder)
        holder->RemoveChild(drag.parked);
    self->QueryCtrlList()->SetDragRect({});
}

void CWSkinCtrlList::ClearDragMarks() {
    const CWSCtrlGuard self(this);
    if (m_dragView.IsNotNull())
        g_mouseViewMgr->HideView(std::exchange(m_dragView.Value(), {}));
    if (self.IsNull())
        return;

    StopAniItemTimer();
    if (m_aniItemList->GetCount() > 0) {
        RemoveAllItemTopInterval();
        self->QueryCtrlList()->UpdateContent();
    }
}

void CWSkinCtrlList::DropRow(const CWSCtrl& row, int pos) {
    if (m_content.IsNull())
        return;  // the host has removed it, and without a parent the row would have no owner

    const CWSCtrlGuard self(this);
    row->AttachToNewParent(m_content, pos);
    self->QueryCtrlList()->UpdateContent();
    if (self.IsNull())
        return;
    // A row put after the last one is not selected: the drag ended without a release that chose its place.
    if (pos != kAfterLastRow)
        m_selection.SetCurrent(-1);  // so that a row dropped at the selected index is selected anew
    // The indices of a multi-selection from before the lift no longer name the rows they did, so whatever keys are
    // held the dropped row is the whole selection.
    Select(pos, {});
}
