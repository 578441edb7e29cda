#include "window/SizingZone.h"

namespace {

const SizingZone kNoZone = {WSKIN_ZONE_NONE, nullptr, nullptr, HTNOWHERE, nullptr};

struct ZoneRow {
    SizingZone zone;
    int (CWSkinSizingZones::*test)(int, int, const RECT*);
};

// In the order of testing.
const ZoneRow kZones[] = {
    {{WSKIN_ZONE_LEFT_TOP, &RECT::left, &RECT::top, HTTOPLEFT, IDC_SIZENWSE}, &CWSkinSizingZones::IsInSizingLeftTop},
    {{WSKIN_ZONE_RIGHT_TOP, &RECT::right, &RECT::top, HTTOPRIGHT, IDC_SIZENESW},
     &CWSkinSizingZones::IsInSizingRightTop},
    {{WSKIN_ZONE_LEFT_BOTTOM, &RECT::left, &RECT::bottom, HTBOTTOMLEFT, IDC_SIZENESW},
     &CWSkinSizingZones::IsInSizingLeftBottom},
    {{WSKIN_ZONE_RIGHT_BOTTOM, &RECT::right, &RECT::bottom, HTBOTTOMRIGHT, IDC_SIZENWSE},
     &CWSkinSizingZones::IsInSizingRightBottom},
    {{WSKIN_ZONE_LEFT, &RECT::left, nullptr, HTLEFT, IDC_SIZEWE}, &CWSkinSizingZones::IsInSizingLeft},
    {{WSKIN_ZONE_RIGHT, &RECT::right, nullptr, HTRIGHT, IDC_SIZEWE}, &CWSkinSizingZones::IsInSizingRight},
    {{WSKIN_ZONE_TOP, nullptr, &RECT::top, HTTOP, IDC_SIZENS}, &CWSkinSizingZones::IsInSizingTop},
    {{WSKIN_ZONE_BOTTOM, nullptr, &RECT::bottom, HTBOTTOM, IDC_SIZENS}, &CWSkinSizingZones::IsInSizingBottom},
};

struct Axis {
    LONG RECT::* nearEdge;
    LONG RECT::* farEdge;

    /// Whether `value` lies within `depth` of the grabbed edge, or anywhere along the side when none is grabbed.
    bool Reaches(LONG value, const RECT& rect, LONG RECT::* grabbed, int depth) const {
        const LONG low = grabbed == farEdge ? rect.*farEdge - depth : rect.*nearEdge;
        const LONG high = grabbed == nearEdge ? rect.*nearEdge + depth : rect.*farEdge;
        return low <= value && value <= high;
    }

    void Clamp(RECT& rect, LONG RECT::* grabbed, LONG minimum, LONG maximum) const {
        LONG length = rect.*farEdge - rect.*nearEdge;
        if (maximum != -1 && length > maximum)
            length = maximum;
        else if (length < minimum)
            length = minimum;

        if (grabbed == nearEdge)
            rect.*nearEdge = rect.*farEdge - length;
        else if (grabbed == farEdge)
            rect.*farEdge = rect.*nearEdge + length;
    }
};

constexpr Axis kX = {&RECT::left, &RECT::right};
constexpr Axis kY = {&RECT::top, &RECT::bottom};

}  // namespace

WSKIN_ZONE CWSkinSizingZones::FindZone(POINT point, const RECT& rect) {
    for (const ZoneRow& row : kZones) {
        if ((this->*row.test)(point.x, point.y, &rect))
            return row.zone.zone;
    }
    return WSKIN_ZONE_NONE;
}

const SizingZone& SizingZone::Of(WSKIN_ZONE zone) {
    for (const ZoneRow& row : kZones) {
        if (row.zone.zone == zone)
            return row.zone;
    }
    return kNoZone;
}

bool SizingZone::Contains(POINT point, const RECT& rect, int edgeWidth, int cornerSize) const {
    const int depth = xEdge && yEdge ? cornerSize : edgeWidth;
    return kX.Reaches(point.x, rect, xEdge, depth) && kY.Reaches(point.y, rect, yEdge, depth);
}

void SizingZone::Drag(RECT& rect, POINT start, POINT cursor) const {
    if (xEdge)
        rect.*xEdge += cursor.x - start.x;
    if (yEdge)
        rect.*yEdge += cursor.y - start.y;
}

void SizingZone::Clamp(RECT& rect, SIZE minimum, SIZE maximum) const {
    kX.Clamp(rect, xEdge, minimum.cx, maximum.cx);
    kY.Clamp(rect, yEdge, minimum.cy, maximum.cy);
}

void SizingZone::Follow(POINT& start, const RECT& before, const RECT& after) const {
    if (xEdge)
        start.x += after.*xEdge - before.*xEdge;
    if (yEdge)
        start.y += after.*yEdge - before.*yEdge;
}

HCURSOR SizingZone::Cursor() const {
    return cursorId ? ::LoadCursorW(nullptr, cursorId) : nullptr;
}
