#include "wskinlib/WSkinViewSizing.h"

#include <algorithm>

#include "window/SizingZone.h"
#include "wskinlib/IWSkin.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kTrackStepMs = 10;
constexpr int kZoneDepth = 4;
constexpr SIZE kStartingMinimum = {10, 10};

WLRect RectInParent(const CWSCtrl& ctrl) {
    return WLRect::FromSize(ctrl->GetPos().x, ctrl->GetPos().y, ctrl->GetSize().cx, ctrl->GetSize().cy);
}

}  // namespace

int CWSkinViewSizing::Create(CWSkinSMoveBtn* owner) {
    Destroy();
    m_owner = owner;
    return 1;
}

void CWSkinViewSizing::Destroy() {
    m_owner = {};
    m_state = WSKIN_ZONE_NONE;
    m_mask = 0;
    EndResize();
}

void CWSkinViewSizing::UpdateState(int x, int y) {
    const WLSTATE zone = m_owner.IsNull() ? WSKIN_ZONE_NONE : FindZone({x, y}, m_owner->GetRect());
    if (!(zone & m_mask))
        m_state = zone;
}

int CWSkinViewSizing::GetCursor(HICON& cursor) const {
    if (m_state == WSKIN_ZONE_NONE)
        return 0;
    cursor = SizingZone::Of(m_state).Cursor();
    return 1;
}

void CWSkinViewSizing::OnLButtonDown(int x, int y, unsigned flags) {
    UpdateState(x, y);
    if (m_state == WSKIN_ZONE_NONE)
        return;
    m_start = {x, y};
    m_timer.Start(kTrackStepMs, this);
    const CWSCtrlGuard owner(m_owner);
    owner->SetCtrlCapture();
}

void CWSkinViewSizing::OnLButtonUp(int x, int y, unsigned flags) {
    const bool wasInZone = m_state != WSKIN_ZONE_NONE;
    if (wasInZone && m_start) {
        // The pointer may have moved since the last step; the resize ends where it was let go.
        m_timer.Stop();
        const WLHeld<TWSWeak<CWSkinViewSizing>> self(this);
        // A fault in the last step must not leave the resize running: a later release over the button that no press
        // on it began would size it from this start.
        const WLOnCutShort ended([&] {
            if (!self)
                return;
            m_state = WSKIN_ZONE_NONE;
            m_start.reset();
            m_lastOnScreen.reset();
        });
        SizeTo({x, y});
        if (!self)
            return;  // the listener took this object from its button, or removed the button that owned it
    }
    UpdateState(x, y);
    if (wasInZone)
        EndResize();
}

void CWSkinViewSizing::OnMouseMove(int x, int y, unsigned flags) {
    if (flags & MK_LBUTTON)
        return;
    UpdateState(x, y);
    m_timer.Stop();
}

void CWSkinViewSizing::ResetState() {
    m_state = WSKIN_ZONE_NONE;
    EndResize();
}

void CWSkinViewSizing::EndResize() {
    m_start.reset();
    m_lastOnScreen.reset();
    m_timer.Stop();
    const CWSCtrlGuard owner(m_owner);
    owner->ClearCtrlCapture();
}

void CWSkinViewSizing::OnTimer(WLTimer* timer) {
    if (m_timer.IsTimer(timer) && m_start && m_state != WSKIN_ZONE_NONE)
        UpdateViewSize();
}

void CWSkinViewSizing::UpdateViewSize() {
    // The release may have gone to another window, or to a listener that took it, and with it the end of the resize.
    if (::GetKeyState(VK_LBUTTON) >= 0) {
        ResetState();
        return;
    }
    IWSkin* window = m_owner->GetOwner();
    WLPoint cursor;
    if (!window || !::GetCursorPos(&cursor) || std::exchange(m_lastOnScreen, cursor) == cursor)
        return;
    window->GetWnd().ScreenToClient(&cursor);
    SizeTo(cursor);
}

void CWSkinViewSizing::SizeTo(WLPoint point) {
    const CWSCtrlGuard owner(m_owner);
    WLRect rect;
    CalcNewSizeRect(rect, point);
    AdjustSizeRect(rect);
    OnSizing(&rect);
    const WLRect before = RectInParent(owner);
    if (rect == before)
        return;

    if (m_start)
        SizingZone::Of(m_state).Follow(*m_start, before, rect);
    // The button stays in its region after every step, so its old size must not be there to push the new position back.
    owner->SetPos(rect.left, rect.top, 0);
    owner->SetSize(rect.Width(), rect.Height(), 1);
    owner->Invalidate();
}

void CWSkinViewSizing::CalcNewSizeRect(WLRect& rect, POINT& point) {
    rect = RectInParent(m_owner);
    SizingZone::Of(m_state).Drag(rect, m_start.value_or(point), point);
}

void CWSkinViewSizing::AdjustSizeRect(WLRect& rect) {
    if (m_owner.IsNull())
        return;
    WLRect region;
    m_owner->QueryBtn()->CalcMoveRgn(&region);
    const WLRect parent = m_owner->GetParent()->GetRect();
    region = region.Offset(-parent.left, -parent.top);
    rect = {std::max(rect.left, region.left), std::max(rect.top, region.top), std::min(rect.right, region.right),
            std::min(rect.bottom, region.bottom)};
}

int CWSkinViewStdSizing::Create(CWSkinSMoveBtn* owner) {
    CWSkinViewSizing::Create(owner);
    m_minSize = kStartingMinimum;
    return 1;
}

void CWSkinViewStdSizing::Destroy() {
    m_minSize = {};
    m_maxSize = kNoMaximum;
    CWSkinViewSizing::Destroy();
}

bool CWSkinViewStdSizing::IsInZone(WSKIN_ZONE zone, POINT point, const RECT& rect) {
    return SizingZone::Of(zone).Contains(point, rect, kZoneDepth, kZoneDepth);
}

void CWSkinViewStdSizing::OnSizing(RECT* rect) {
    SizingZone::Of(GetState()).Clamp(*rect, m_minSize, m_maxSize);
}

void CWSkinViewStdSizing::SetMinSize(int cx, int cy) {
    m_minSize = {cx, cy};
    KeepOwnerWithin(m_minSize, kNoMaximum);
}

void CWSkinViewStdSizing::SetMaxSize(int cx, int cy) {
    m_maxSize = {cx, cy};
    KeepOwnerWithin({}, m_maxSize);
}

void CWSkinViewStdSizing::KeepOwnerWithin(SIZE minimum, SIZE maximum) {
    const CWSCtrlGuard owner(m_owner);
    WLRect rect = owner->GetRect();
    SizingZone::Of(WSKIN_ZONE_RIGHT_BOTTOM).Clamp(rect, minimum, maximum);
    if (rect != owner->GetRect())
        owner->SetSize(rect.Width(), rect.Height(), 1);
}

void CWSkinSMoveBtn::SetSizing(CWSkinViewSizing* sizing) {
    if (sizing != m_sizing.get())
        m_sizing.reset(sizing);
}

void CWSkinSMoveBtn::Destroy() {
    m_sizing.reset();
    CWSkinMoveBtn::Destroy();
}

int CWSkinSMoveBtn::GetCursor(int x, int y, HICON& cursor) {
    return (m_sizing && m_sizing->GetCursor(cursor)) || CWSkinMoveBtn::GetCursor(x, y, cursor);
}

void CWSkinSMoveBtn::_ResetState() {
    const CWSCtrlGuard self(this);
    if (m_sizing)
        m_sizing->ResetState();
    if (self.IsNotNull())
        CWSkinMoveBtn::_ResetState();
}

void CWSkinSMoveBtn::_OnLButtonDown(int x, int y, unsigned flags) {
    const CWSCtrlGuard self(this);
    if (m_sizing)
        m_sizing->OnLButtonDown(x, y, flags);
    if (self.IsNotNull() && !IsInSizingZone())
        CWSkinMoveBtn::_OnLButtonDown(x, y, flags);
}

void CWSkinSMoveBtn::_OnLButtonUp(int x, int y, unsigned flags) {
    const bool wasInZone = IsInSizingZone();
    if (m_sizing)
        m_sizing->OnLButtonUp(x, y, flags);
    if (!wasInZone)
        CWSkinMoveBtn::_OnLButtonUp(x, y, flags);
}

void CWSkinSMoveBtn::_OnMouseMove(int x, int y, unsigned flags) {
    if (m_sizing)
        m_sizing->OnMouseMove(x, y, flags);
    if (!IsInSizingZone())
        CWSkinMoveBtn::_OnMouseMove(x, y, flags);
}
