#pragma once

#include "wskinlib/WSkinSizing.h"

/// What grabbing a rectangle in one zone means. Windows and in-window boxes are sized by the same arithmetic.
struct SizingZone {
    /// For `WSKIN_ZONE_NONE` no edge moves and there is no cursor.
    static const SizingZone& Of(WSKIN_ZONE zone);

    /// The standard shape, bounds included: edges `edgeWidth` thick and corners `cornerSize` square.
    bool Contains(POINT point, const RECT& rect, int edgeWidth, int cornerSize) const;
    /// Moves the grabbed edges by the distance from `start` to `cursor`.
    void Drag(RECT& rect, POINT start, POINT cursor) const;
    /// Moves the grabbed edges so that the size is within the limits. A maximum of -1 is none.
    void Clamp(RECT& rect, SIZE minimum, SIZE maximum) const;
    /// Moves `start` as far as the grabbed edges really moved, so that an edge held back by a limit waits for the
    /// cursor to come back.
    void Follow(POINT& start, const RECT& before, const RECT& after) const;
    HCURSOR Cursor() const;

    WSKIN_ZONE zone;
    LONG RECT::* xEdge;  ///< null when no vertical edge is grabbed
    LONG RECT::* yEdge;
    int hitCode;
    const wchar_t* cursorId;
};
