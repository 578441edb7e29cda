#include "wndlib/ScrollTravel.h"
#include "wskinlib/WLScrollBar.h"

namespace wnd_lib {

namespace {

constexpr WLRect kNullBarRect(0, 0, 10, 10);

}  // namespace

WLRect WLScrollBar::Upright(const RECT& rect) const {
    return IsHorizontal() ? WLRect(rect.top, rect.left, rect.bottom, rect.right) : WLRect(rect);
}

WLRect WLScrollBar::CalcBarRect(const RECT* bar) {
    if (bar)
        return *bar;
    if (_IsNull())
        return kNullBarRect;

    WLRect rect;
    GetOwner()->GetBarRect(&rect);
    AdjustBarRect(&rect);
    return rect;
}

void WLScrollBar::AdjustBarRect(RECT* rect) const {
    const int endButton = m_showMostButtons ? CellLength() : 0;
    *rect = Upright(Upright(*rect).Deflate(0, endButton, 0, endButton + m_state.endReserve));
}

void WLScrollBar::GetHitRect(RECT* out) {
    WLRect rect;
    GetOwner()->GetBarRect(&rect);
    rect = Upright(rect);
    const int reserve = IsHorizontal() ? 0 : m_state.endReserve;
    *out = Upright(WLRect(rect.right - Thickness(), rect.top, rect.right, rect.bottom - reserve));
}

WLRect WLScrollBar::PartRect(Part part, const RECT& bar) {
    const WLRect upright = Upright(bar);
    const int cell = CellLength();
    const int trackStart = upright.top + cell;
    const int trackEnd = upright.bottom - cell;
    const ScrollTravel travel = Travel(m_state.page, &bar);
    const auto thumbStart = [&] { return travel.ThumbStartFromPos(m_state.pos); };
    const auto thumbEnd = [&] {
        return std::min(Saturate(std::int64_t{thumbStart()} + travel.ThumbLength()), trackEnd);
    };
    const auto strip = [&](int start, int end, int margin = 0) {
        return Upright(WLRect(upright.right - margin - Thickness(), start, upright.right - margin, end));
    };

    switch (part) {
    case Part::kTopMost:
        return strip(upright.top - cell, upright.top);
    case Part::kBottomMost:
        return strip(upright.bottom, upright.bottom + cell);
    case Part::kLineUp:
        return strip(upright.top, trackStart);
    case Part::kLineDown:
        return strip(trackEnd, upright.bottom);
    case Part::kThumb:
        return strip(thumbStart(), thumbEnd());
    case Part::kTrack:
        return strip(upright.top, upright.bottom, IsHorizontal() ? 0 : m_trackMargin);
    case Part::kInnerTrack:
        return strip(trackStart, trackEnd);
    case Part::kPageUp:
        return strip(trackStart, thumbStart());
    case Part::kPageDown:
        return strip(thumbEnd(), trackEnd);
    default:
        return {};
    }
}

void WLScrollBar::GetPartRect(Part part, RECT* out, const RECT* bar) {
    if (out)
        *out = PartRect(part, CalcBarRect(bar));
}

bool WLScrollBar::IsInPart(Part part, POINT point, const RECT& bar) {
    if (!m_showMostButtons && (part == Part::kTopMost || part == Part::kBottomMost))
        return false;
    return PartRect(part, bar).PtInRect(point);
}

ScrollTravel WLScrollBar::Travel(int page, const RECT* bar) {
    const WLRect track = Upright(CalcBarRect(bar)).Deflate(0, CellLength(), 0, CellLength());
    return {track.top, track.Height(), m_state.min, m_state.max, page, IsHorizontal()};
}

int WLScrollBar::ThumbStartFromPos(int pos, int page, const RECT* bar) {
    return Travel(page, bar).ThumbStartFromPos(pos);
}

int WLScrollBar::PosFromThumbStart(int start, int page, const RECT* bar) {
    return Travel(page, bar).PosFromThumbStart(start);
}

int WLScrollBar::ThumbLength(int page, const RECT* bar) {
    return Travel(page, bar).ThumbLength();
}

int WLScrollBar::PosDeltaFromPixels(int pixels, const RECT* bar) {
    return Travel(m_state.page, bar).PosDeltaFromPixels(pixels);
}

ScrollRange WLScrollBar::Range() const {
    return {m_state.min, m_state.max, m_state.page};
}

int WLScrollBar::PosFromPoint(int x, int y, const RECT* bar) {
    return Range().Clamp(PosFromThumbStart(Along(x, y) - m_state.grab, m_state.page, bar));
}

void WLScrollBar::SetGrabFromPoint(int x, int y, const RECT* thumb) {
    _SetValue(m_state.grab, Along(x - thumb->left, y - thumb->top));
}

}  // namespace wnd_lib
