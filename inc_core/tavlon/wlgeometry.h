#pragma once

#include <windows.h>

namespace wnd_lib {

/// A POINT that starts at the origin.
struct WLPoint : POINT {
    constexpr WLPoint() : POINT{0, 0} {}
    constexpr WLPoint(int atX, int atY) : POINT{atX, atY} {}
    constexpr WLPoint(const POINT& point) : POINT(point) {}

    friend constexpr bool operator==(const WLPoint& a, const WLPoint& b) { return a.x == b.x && a.y == b.y; }
};

/// A SIZE that starts empty.
struct WLSize : SIZE {
    constexpr WLSize() : SIZE{0, 0} {}
    constexpr WLSize(int width, int height) : SIZE{width, height} {}
    constexpr WLSize(const SIZE& size) : SIZE(size) {}

    friend constexpr bool operator==(const WLSize& a, const WLSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

/// A RECT that starts as all zeroes. The left and top edges belong to it, the right and bottom ones do not.
struct WLRect : RECT {
    constexpr WLRect() : RECT{0, 0, 0, 0} {}
    constexpr WLRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr WLRect(const RECT& rect) : RECT(rect) {}

    static constexpr WLRect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr WLSize Size() const { return {Width(), Height()}; }
    constexpr WLPoint TopLeft() const { return {left, top}; }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr bool PtInRect(const POINT& point) const { return PtInRect(point.x, point.y); }

    /// The area that both cover; all zeroes when there is none.
    [[nodiscard]] constexpr WLRect Intersect(const RECT& other) const {
        const WLRect common(left > other.left ? left : other.left, top > other.top ? top : other.top,
                            right < other.right ? right : other.right, bottom < other.bottom ? bottom : other.bottom);
        return common.IsRectEmpty() ? WLRect() : common;
    }

    /// A copy moved by the given distances.
    [[nodiscard]] constexpr WLRect Offset(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    /// A copy with each edge moved inwards; negative distances move it outwards.
    [[nodiscard]] constexpr WLRect Deflate(int l, int t, int r, int b) const {
        return {left + l, top + t, right - r, bottom - b};
    }

    friend constexpr bool operator==(const WLRect& a, const WLRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

}  // namespace wnd_lib
