#include "wskinlib/WSkinSlider.h"

#include <cstdint>

#include "range/PartButton.h"
#include "tavlon/imlog.h"
#include "wndlib/PressHerald.h"
#include "wndlib/Saturate.h"
#include "wndlib/ScrollTravel.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinRes.h"

using namespace wnd_lib;

namespace {

constexpr int kMarkStartLeft = 10;

// The two conversions, for a positive `length` and a range that is not empty. Pixels are rounded down and values up, so
// a value comes back unchanged wherever there is a pixel for each.

int PixelsFromValue(int value, int min, int max, int length) {
    const std::int64_t pixels = (std::int64_t{value} - min) * length / (std::int64_t{max} - min);
    return std::clamp(Saturate(pixels), 0, length);
}

int ValueFromPixels(int pixels, int min, int max, int length) {
    const std::int64_t scaled = (std::int64_t{max} - min) * pixels;
    const int value = Saturate(min + scaled / length + (scaled % length > 0 ? 1 : 0));
    return ScrollRange{min, max, 0}.Clamp(value);
}

/// The share `part` in `whole` of a picture's length.
int ShareOf(int length, int part, int whole) {
    return Saturate(std::int64_t{length} * part / whole);
}

}  // namespace

CWSkinSlider::~CWSkinSlider() {
    CWSkinSlider::Destroy();
}

int CWSkinSlider::Create(IWSkin* owner, CWSCtrl parent) {
    if (!CWSkinCtrl::Create(owner, std::move(parent))) {
        IM_LOG_FAILED("!CWSkinSliderBase::Create( pWnd , pParent )");
        return 0;
    }
    SetProcessMouseMsg(1);

    // The mark comes first so that the thumb lies on top of it.
    m_mark.Value() = g_skinRes->CreateImageButton(owner, this, nullptr, 0);
    m_mark->SetFromLTWB(kMarkStartLeft, 0, kDefaultThumbSize, 0, 1);
    m_mark->SetSkinEvent(this);
    m_mark->SetVisible(0);

    m_thumb.Value() = g_skinRes->CreateImageButton(owner, this, nullptr, 1);
    m_thumb->SetFromLTWB(0, 0, kDefaultThumbSize, 0, 1);
    m_thumb->QueryBtn()->SetMoveRgn(0, 0, -1, 0, 0);
    m_thumb->SetSkinEvent(this);
    return 1;
}

void CWSkinSlider::Destroy() {
    DropPartButton(m_thumb, this);
    DropPartButton(m_mark, this);
    m_trackImage.Clear();
    m_fillImage.Clear();
    m_value = 0;
    m_max = kDefaultMax;
    m_min = 0;
    m_thumbSize = kDefaultThumbSize;
    CWSkinCtrl::Destroy();
}

int CWSkinSlider::GetThumbState() {
    return m_thumb->QueryBtn()->GetState();
}

int CWSkinSlider::TravelLength() {
    return (m_vertical ? GetSize().cy : GetSize().cx) - m_thumbSize;
}

void CWSkinSlider::PlaceButton(CWSCtrl given, int value) {
    // The argument lives in the caller's frame, which a fault in a listener of the move may cut short.
    const CWSCtrlGuard btn(std::exchange(given, {}));
    if (!CanTravel())
        return;

    const CWSCtrlGuard self(this);
    const int length = TravelLength();
    const int pixels = PixelsFromValue(value, m_min, m_max, length);
    if (m_vertical)
        btn->SetFromRTWH(0, length - pixels, m_thumbSize, m_thumbSize, 1);
    else
        btn->SetFromLTWB(pixels, 0, m_thumbSize, 0, 1);
    self->Invalidate();
}

void CWSkinSlider::UpdateThumb(int notify) {
    if (!CanTravel())
        return;

    const CWSCtrlGuard self(this);
    if (m_vertical)
        m_thumb->QueryBtn()->SetMoveRgn(0, 0, -1, -1, 0);
    if (self.IsNull())
        return;

    {
        const wnd_lib::WLScopedSet accepting(m_acceptMoves, notify == 1, self);
        PlaceButton(GetThumbCtrl(), m_value);
    }
    if (self.IsNull())
        return;
    m_heldLength = TravelLength();
    // The thumb may have stood there already, and then no move has given it the value.
    ShowValueTip();
    PlaceButton(GetMarkCtrl(), m_markValue);
}

void CWSkinSlider::OnCtrlRectChange() {
    // A new place or size carries the thumb along by its anchors, which moves it without the user's hand.
    const CWSCtrlGuard self(this);
    const wnd_lib::WLScopedSet laying(m_acceptMoves, false, self);
    CWSkinCtrl::OnCtrlRectChange();
}

void CWSkinSlider::SetMarkVisible(int visible) {
    const CWSCtrlGuard self(this);
    m_markVisible = visible;
    m_mark->SetVisible(visible);
    if (self.IsNotNull())
        PlaceButton(GetMarkCtrl(), m_markValue);
}

void CWSkinSlider::RememberValue() {
    if (!m_mark->GetVisible())
        m_markValue = m_value;
}

void CWSkinSlider::ShowValueTip() {
    if (m_showValueTip)
        m_thumb->QueryBtn()->SetToolTipStrW(std::to_wstring(m_value).c_str());
}

void CWSkinSlider::FollowThumb(bool always) {
    const int length = TravelLength();
    m_heldLength = length;
    const WLPoint offset = m_thumb->GetPos();
    const int value = ValueFromPixels(m_vertical ? length - offset.y : offset.x, m_min, m_max, length);
    if (!always && value == m_value)
        return;

    m_value = value;
    const CWSCtrlGuard self(this);
    ShowValueTip();
    self->GetSkinEvent()->OnSliderPosChange(CWSCtrlLent(self));
}

void CWSkinSlider::OnSkinCtrlRectChange(CWSCtrl ctrl) {
    if (!ctrl.IsSameLive(GetThumbCtrl()))
        return;
    if (m_acceptMoves && CanTravel())
        FollowThumb(true);
    else
        ShowValueTip();
}

void CWSkinSlider::_OnLButtonDown(int x, int y, unsigned /*flags*/) {
    const WLRect rect = GetRect();
    if (!rect.PtInRect(x, y))
        return;
    RememberValue();
    const int length = TravelLength();
    if (length <= 0)
        return;

    // Moving the thumb tells the listener of the new value. One that hides, disables, resets or removes the slider
    // there ends the press.
    const CWSCtrlGuard self(this);
    const auto moveThumb = [&] {
        if (m_vertical)
            m_thumb->SetPosY(std::min<int>(y - rect.top, length), 1);
        else
            m_thumb->SetPosX(std::min<int>(x - rect.left, length), 1);
    };
    if (!HeraldPress(m_resets, moveThumb, [&] { return self.IsNotNull(); }))
        return;
    Invalidate();
    GetSkinEvent()->OnBtnClickDown(CWSCtrlLent(self));
}

void CWSkinSlider::_ResetState() {
    ++m_resets;
    CWSkinCtrl::_ResetState();
}

void CWSkinSlider::OnBtnClickDown(CWSCtrl btn) {
    if (btn.IsSameLive(GetThumbCtrl())) {
        RememberValue();
        m_pressed = true;
        m_heldLength = TravelLength();
    } else if (btn.IsSameLive(GetMarkCtrl())) {
        const CWSCtrlGuard self(this);
        m_value = m_markValue;
        UpdateThumb(0);
        self->GetSkinEvent()->OnSliderThumbDown(CWSCtrlLent(self));
    }
}

void CWSkinSlider::OnBtnSliderClickUp(CWSCtrl /*btn*/) {
    m_pressed = false;
    // Let go where it stood, the thumb has not moved, but the slider's length may have changed under it since the value
    // was read. Where it has not, a click on the thumb keeps a value that its place would not give back.
    const CWSCtrlGuard self(this);
    if (CanTravel() && TravelLength() != m_heldLength)
        FollowThumb(false);
    self->GetSkinEvent()->OnSliderThumbUp(CWSCtrlLent(self));
}

WLRect CWSkinSlider::TrackRect() {
    const WLRect& rect = GetRect();
    if (m_trackRect == WLRect())
        return rect;
    return WLRect::FromSize(rect.left + m_trackRect.left, rect.top + m_trackRect.top,
                            std::min(m_trackRect.Width(), rect.Width()), m_trackRect.Height());
}

void CWSkinSlider::_OnPaint(WLDC& dc) {
    const WLRect track = TrackRect();
    if (track.Width() <= 0 || track.Height() <= 0)
        return;
    m_trackImage.Draw(dc, track);
    if (m_fillImage.IsNotNull() && m_max > 0 && m_value >= 0 && m_value <= m_max)
        PaintFill(dc, track);
}

void CWSkinSlider::PaintFill(HDC dc, const WLRect& track) {
    const WLPoint thumb = m_thumb->GetPos();
    const WLSize thumbSize = m_thumb->GetSize();
    const WLSize image = m_fillImage.GetSize();
    if (m_vertical) {
        const int filled = GetSize().cy - thumb.y;
        const int bottom = track.bottom + thumbSize.cy / 2;
        m_fillImage.Draw(dc, WLRect(track.left, bottom - filled, track.right, bottom),
                         WLRect(0, image.cy - ShareOf(image.cy, filled, track.Height()), image.cx, image.cy));
    } else {
        const int filled = thumb.x + thumbSize.cx / 2;
        m_fillImage.Draw(dc, WLRect::FromSize(track.left, track.top, filled, track.Height()),
                         WLRect(0, 0, ShareOf(image.cx, filled, track.Width()), image.cy));
    }
}
