// The bar holds itself wherever it asks its owner to act, and fetches the owner anew for every call: either may go.

#include "wskinlib/WLScrollBar.h"

#include "tavlon/wlfaultundo.h"
#include "wndlib/PressHerald.h"
#include "wndlib/ScrollTravel.h"

namespace wnd_lib {

namespace {

constexpr unsigned kFirstRepeatDelayMs = 500;

bool Repeats(WLScrollBar::State state) {
    return state == WLScrollBar::kHoldingLineUp || state == WLScrollBar::kHoldingLineDown ||
           state == WLScrollBar::kHoldingPageUp || state == WLScrollBar::kHoldingPageDown;
}

}  // namespace

int WLScrollBar::InitBar(WLScrollBarOwner* owner) {
    if (_IsNull())
        return 0;
    m_state.owner = owner;
    m_state.tracking = kIdle;
    m_state.hot = {};
    m_loadLock.SetEvent(this);
    return 1;
}

void WLScrollBar::_Uninit() {
    _IWLScrollBar::_Uninit();
    m_loadLock.SetEvent(nullptr);
    m_loadLock.Unlock();
    m_timer.Stop();
    m_state = {};
}

WLScrollBarOwner* WLScrollBar::GetOwner() {
    WLScrollBarOwner* owner = m_state.owner.Get();
    return owner ? owner : WLScrollBarOwner::GetNull();
}

WLScrollBar::Part WLScrollBar::HeldPart(State state) {
    switch (state) {
    case kHoldingTopMost:
        return Part::kTopMost;
    case kHoldingBottomMost:
        return Part::kBottomMost;
    case kHoldingLineUp:
        return Part::kLineUp;
    case kHoldingLineDown:
        return Part::kLineDown;
    case kHoldingPageUp:
        return Part::kPageUp;
    case kHoldingPageDown:
        return Part::kPageDown;
    case kDraggingThumb:
        return Part::kThumb;
    default:
        return Part::kNone;
    }
}

POINT WLScrollBar::CursorPos() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    GetOwner()->ScreenToOwner(&cursor);
    return cursor;
}

void WLScrollBar::ReportInBar(POINT point, int* inBar) {
    if (!inBar)
        return;
    WLRect area;
    GetHitRect(&area);
    *inBar = area.PtInRect(point);
}

void WLScrollBar::SetHot(Hot hot) {
    if (hot == m_state.hot)
        return;
    m_state.hot = hot;
    GetOwner()->InvalidateBar(1);
}

void WLScrollBar::UpdateHot(POINT point, bool pressed, const RECT& bar) {
    using enum Part;
    for (const Part part : {kTopMost, kBottomMost, kLineUp, kLineDown, kThumb, kTrack}) {
        if (IsInPart(part, point, bar)) {
            SetHot({part, pressed});
            return;
        }
    }
    SetHot({});
}

void WLScrollBar::StopTracking(Hot hot) {
    const State ended = std::exchange(m_state.tracking, kIdle);
    m_state.grab = -1;
    if (ended != kIdle) {
        m_timer.Stop();
        m_loadLock.Unlock();
        GetOwner()->ReleaseBarCapture();
        GetOwner()->InvalidateBar(1);
    }
    SetHot(hot);
}

int WLScrollBar::ResetTrack() {
    ++m_resets;  // even when there is nothing to end: a reset calls off a press that the owner is hearing of
    const bool changed = m_state.tracking != kIdle || m_state.hot != Hot{};
    if (!changed || _IsNull()) {
        m_state.grab = -1;
        return changed;
    }

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (m_state.tracking == kDraggingThumb)
        CommitPos(m_state.pos);
    StopTracking({});
    return 1;
}

void WLScrollBar::OnLButtonDown(int x, int y, int* inBar, UINT /*flags*/) {
    if (_IsNull())
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const POINT point{x, y};
    const WLRect bar = CalcBarRect(nullptr);
    ReportInBar(point, inBar);
    UpdateHot(point, true, bar);
    for (const State state :
         {kHoldingTopMost, kHoldingBottomMost, kHoldingLineUp, kHoldingLineDown, kHoldingPageUp, kHoldingPageDown}) {
        if (IsInPart(HeldPart(state), point, bar)) {
            Press(state);
            return;
        }
    }
    if (IsInPart(Part::kThumb, point, bar))
        BeginThumbDrag();
}

template <class CallOut>
bool WLScrollBar::Herald(CallOut callOut) {
    WLScrollBarOwner* const owner = m_state.owner.Get();
    return HeraldPress(m_resets, callOut, [&] { return m_state.owner.Get() == owner; });
}

void WLScrollBar::Press(State state) {
    // Each call out may hide, disable or reset the bar, or delete its owner; the press then ends where it is.
    if (state == kHoldingLineUp && !Herald([this] { GetOwner()->OnTopClickDown(); }))
        return;
    if (state == kHoldingLineDown && !Herald([this] { GetOwner()->OnBottomClickDown(); }))
        return;

    StopTracking({});
    m_state.tracking = state;
    if (state == kHoldingTopMost) {
        if (!Herald([this] { GetOwner()->OnTopMostClickDown(); }) || !Herald([this] { CommitPos(m_state.min); }))
            return;
    } else if (state == kHoldingBottomMost) {
        if (!Herald([this] { GetOwner()->OnBottomMostClickDown(); }) || !Herald([this] { CommitPos(Range().Last()); }))
            return;
    } else {
        if (!Step())
            return;
        if (m_state.tracking == state)
            m_timer.Start(kFirstRepeatDelayMs, this);
    }

    if (state != kHoldingPageUp && state != kHoldingPageDown)
        SetHot({HeldPart(state), true});
}

bool WLScrollBar::Step() {
    const State state = m_state.tracking;
    if (state == kHoldingPageUp || state == kHoldingPageDown)
        return StepPage(state == kHoldingPageUp);

    int more = 0;
    if (!Herald([&] { more = state == kHoldingLineUp ? GetOwner()->OnLineUp() : GetOwner()->OnLineDown(); }))
        return false;
    if (!more)
        StopTracking({HeldPart(state), true});
    return true;
}

bool WLScrollBar::StepPage(bool up) {
    const POINT cursor = CursorPos();
    const int along = Along(cursor.x, cursor.y);
    const WLRect thumb = Upright(PartRect(Part::kThumb, CalcBarRect(nullptr)));
    int more = 0;
    if (!(up ? along > thumb.top : along < thumb.bottom) &&
        !Herald([&] { more = up ? GetOwner()->OnPageUp() : GetOwner()->OnPageDown(); }))
        return false;
    if (!more)
        StopTracking({Part::kTrack, true});
    return true;
}

void WLScrollBar::OnTimer(WLTimer* /*timer*/) {
    if (_IsNull() || !Repeats(m_state.tracking))
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    if (const auto interval = static_cast<unsigned>(m_state.repeatInterval); m_timer.GetInterval() != interval)
        m_timer.Restart(interval);
    if (::GetKeyState(VK_LBUTTON) < 0)
        Step();
    else
        StopTracking({});
}

void WLScrollBar::BeginThumbDrag() {
    if (_IsNull())
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const POINT cursor = CursorPos();
    const WLRect thumb = PartRect(Part::kThumb, CalcBarRect(nullptr));
    m_timer.Stop();
    m_state.hot = {Part::kThumb, true};
    SetGrabFromPoint(cursor.x, cursor.y, &thumb);
    GetOwner()->SetBarCapture();
    m_state.tracking = kDraggingThumb;
    if (m_state.lockOnDrag == 1)
        m_loadLock.Lock();
}

void WLScrollBar::OnMouseMove(int x, int y, int* inBar, UINT flags) {
    if (_IsNull())
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const POINT point{x, y};
    const bool pressed = (flags & MK_LBUTTON) != 0;
    if (m_state.tracking == kDraggingThumb) {
        if (inBar)
            *inBar = 1;
        if (pressed)
            DragTo(point);
        else
            OnLButtonUp(x, y, inBar, flags);
        return;
    }

    const WLRect bar = CalcBarRect(nullptr);
    ReportInBar(point, inBar);
    UpdateHot(point, pressed, bar);
    if (const Part held = HeldPart(m_state.tracking); held != Part::kNone && !PartRect(held, bar).PtInRect(point))
        StopTracking({});
}

void WLScrollBar::DragTo(POINT point) {
    const WLRect bar = CalcBarRect(nullptr);
    if (const int pos = PosFromPoint(point.x, point.y, &bar); pos != m_state.pos) {
        m_state.pos = pos;
        GetOwner()->OnScrollTrack(pos);
        GetOwner()->InvalidateBar(1);
    }
    UpdateHot(point, true, bar);
}

void WLScrollBar::OnLButtonUp(int x, int y, int* inBar, UINT /*flags*/) {
    if (_IsNull())
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const WLRect bar = CalcBarRect(nullptr);
    ReportInBar({x, y}, inBar);
    UpdateHot({x, y}, false, bar);
    if (m_state.tracking == kDraggingThumb)
        CommitPos(PosFromPoint(x, y, &bar));
    StopTracking({});
}

void WLScrollBar::CommitPos(int pos) {
    // A drag is still running while it is committed, so an owner that resets the bar while it scrolls would be asked
    // again without end. The range may have changed since the position was taken.
    if (m_committing)
        return;
    const WLScopedSet committing(m_committing, true);
    GetOwner()->OnScrollPos(Range().Clamp(pos));
}

}  // namespace wnd_lib
