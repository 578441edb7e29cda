#pragma once

#include <optional>

#include "tavlon/imtimer.h"
#include "wskinlib/WSkinClip.h"

/// Sizes a borderless window; see `IWSkin::SetSizeProc`. It is offered messages before the controls are.
class CWSkinSizing : public CImOQuery {
    IM_CLASS(CWSkinSizing, CImOQuery, "KELDRA")

    /// With `apply`, a smaller window grows at once.
    virtual void SetMinSize(int cx, int cy, BOOL apply) {}
    virtual void GetMinSize(SIZE& size) { size = {}; }
    /// Lets the dragged edges follow the cursor; with `fixed` it only enforces the size limits.
    virtual void UpdateWndSize(BOOL fixed) {}
    /// Setting `handled` to 1 makes the answer the message's result.
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }
    /// Ends any resize.
    virtual void ResetState() {}
    virtual int IsSizing() { return 0; }
};

/// The eight places at which a rectangle can be grabbed.
enum WSKIN_ZONE : unsigned {
    WSKIN_ZONE_NONE = 0,
    WSKIN_ZONE_LEFT = 1,
    WSKIN_ZONE_RIGHT = 2,
    WSKIN_ZONE_TOP = 4,
    WSKIN_ZONE_BOTTOM = 8,
    WSKIN_ZONE_LEFT_TOP = 16,
    WSKIN_ZONE_RIGHT_TOP = 32,
    WSKIN_ZONE_LEFT_BOTTOM = 64,
    WSKIN_ZONE_RIGHT_BOTTOM = 128,
};

/// Says where those zones lie. Override single tests, or `IsInZone` for all eight.
class QUILLET_API CWSkinSizingZones {
public:
    virtual int IsInSizingLeft(int x, int y, const RECT* rect) { return IsInZone(WSKIN_ZONE_LEFT, {x, y}, *rect); }
    virtual int IsInSizingTop(int x, int y, const RECT* rect) { return IsInZone(WSKIN_ZONE_TOP, {x, y}, *rect); }
    virtual int IsInSizingRight(int x, int y, const RECT* rect) { return IsInZone(WSKIN_ZONE_RIGHT, {x, y}, *rect); }
    virtual int IsInSizingBottom(int x, int y, const RECT* rect) { return IsInZone(WSKIN_ZONE_BOTTOM, {x, y}, *rect); }
    virtual int IsInSizingLeftTop(int x, int y, const RECT* rect) {
        return IsInZone(WSKIN_ZONE_LEFT_TOP, {x, y}, *rect);
    }
    virtual int IsInSizingRightTop(int x, int y, const RECT* rect) {
        return IsInZone(WSKIN_ZONE_RIGHT_TOP, {x, y}, *rect);
    }
    virtual int IsInSizingLeftBottom(int x, int y, const RECT* rect) {
        return IsInZone(WSKIN_ZONE_LEFT_BOTTOM, {x, y}, *rect);
    }
    virtual int IsInSizingRightBottom(int x, int y, const RECT* rect) {
        return IsInZone(WSKIN_ZONE_RIGHT_BOTTOM, {x, y}, *rect);
    }

protected:
    ~CWSkinSizingZones() = default;

    virtual bool IsInZone(WSKIN_ZONE zone, POINT point, const RECT& rect) { return false; }
    /// The first zone that holds the point; corners come before edges.
    WSKIN_ZONE FindZone(POINT point, const RECT& rect);
};

/// A press in a border zone starts the system's sizing loop; a drag with the right button, from anywhere, moves the
/// bottom-right corner. It has no zones and no limits itself.
class QUILLET_API CWSkinSizingSysObj : public CWSkinSizing, public CWSkinSizingZones, public WLTimerEvent {
    IM_CLASS(CWSkinSizingSysObj, CWSkinSizing, "KELDRA")

    CWSkinSizingSysObj();
    void SetOwner(IWSkin* owner);

    void UpdateWndSize(BOOL fixed) override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    void ResetState() override;
    int IsSizing() override { return m_inSystemLoop || m_timer.IsRunning(); }
    /// Brings a window rectangle within the limits by moving the dragged edges, or with `fixed` the far ones.
    virtual void AdjustSizeRect(RECT& rect, BOOL fixed) {}

    void OnTimer(WLTimer* timer) override;
    void _Uninit() override;

protected:
    CWSkinRef m_owner;
    WSKIN_ZONE m_zone = WSKIN_ZONE_NONE;

private:
    WSKIN_ZONE CalcState(POINT clientPoint);
    WSKIN_ZONE CalcStateAtCursor();
    bool UpdateCursor();
    bool IsStepDue(DWORD since);
    LRESULT Redirect(UINT message, WPARAM wParam, LPARAM lParam, int& handled);
    LRESULT OnHitTest(int& handled);
    void RunSizingLoop(WPARAM hitCode, LPARAM lParam, int& handled);
    void OnMouseMove(WPARAM keys, POINT point, int& handled);
    void BeginRightDrag();
    void EndRightDrag(int& handled);

    std::optional<POINT> m_start;  ///< on the screen; it moves along with the edges
    CImTimer m_timer;
    bool m_rightDrag = false;
    bool m_inSystemLoop = false;
    std::optional<CCursorClip> m_cursorClip;
};

/// With 4-pixel edges, 8-pixel corners, and a minimum size that starts as 100 by 100.
class QUILLET_API CWSkinStdSysSizing : public CWSkinSizingSysObj {
    IM_CLASS(CWSkinStdSysSizing, CWSkinSizingSysObj, "KELDRA")

    void SetMinSize(int cx, int cy, BOOL apply) override;
    void GetMinSize(SIZE& size) override { size = m_minSize; }
    void AdjustSizeRect(RECT& rect, BOOL fixed) override;

protected:
    bool IsInZone(WSKIN_ZONE zone, POINT point, const RECT& rect) override;

private:
    SIZE m_minSize = {100, 100};
};
