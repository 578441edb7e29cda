#pragma once

#include <memory>
#include <optional>

#include "wskinlib/WSkinMoveBtn.h"
#include "wskinlib/WSkinSizing.h"

class CWSkinSMoveBtn;

/// Lets the user size a `CWSkinSMoveBtn` inside its move region. It has no zones and no limits itself.
///
/// Points are in the client coordinates of the window, and rectangles in those of the button's parent.
class QUILLET_API CWSkinViewSizing : public WLTimerEvent, public CWSkinSizingZones, public CWSLifetime {
public:
    using WLSTATE = WSKIN_ZONE;

    virtual ~CWSkinViewSizing() = default;

    virtual int Create(CWSkinSMoveBtn* owner);
    virtual void Destroy();
    /// The button is done with this object. Here it stays with whoever made it.
    virtual void Release() {}

    /// The button's rectangle, with the grabbed edges following `point`.
    virtual void CalcNewSizeRect(wnd_lib::WLRect& rect, POINT& point);
    /// Cuts the rectangle to the move region.
    virtual void AdjustSizeRect(wnd_lib::WLRect& rect);
    /// One step after the cursor, taken by the timer while the left button holds an edge. Once the button is up, the
    /// release went elsewhere, and the step ends the resize as `ResetState` does.
    virtual void UpdateViewSize();
    /// Has the last word on the new rectangle.
    virtual void OnSizing(RECT* rect) {}
    void OnTimer(WLTimer* timer) override;

    void OnLButtonDown(int x, int y, unsigned flags);
    /// Ends a resize where the button was let go: a last step, as the cursor's, takes the grabbed edges to `x`, `y`
    /// first. A listener of that step may give the button another sizing object or none, or remove the button; when
    /// that deletes this object, the release ends there.
    void OnLButtonUp(int x, int y, unsigned flags);
    void OnMouseMove(int x, int y, unsigned flags);
    void UpdateState(int x, int y);
    /// The zone that the mouse is over or holds.
    WLSTATE GetState() const { return m_state; }
    /// Answers 0 outside the zones.
    int GetCursor(HICON& cursor) const;
    void ResetState();
    /// The `WSKIN_ZONE`s that are never entered.
    void SetMask(unsigned mask) { m_mask = mask; }

protected:
    CWSCtrl m_owner;

private:
    void EndResize();
    /// Takes the grabbed edges to `point`, within the move region and the limits, and tells of the new rectangle.
    void SizeTo(wnd_lib::WLPoint point);

    WLSTATE m_state = WSKIN_ZONE_NONE;
    unsigned m_mask = 0;
    std::optional<POINT> m_start;  ///< it moves along with the edges
    std::optional<wnd_lib::WLPoint> m_lastOnScreen;
    TWSUncopied<CImTimer> m_timer;
};

/// With 4-pixel edges and corners, and size limits, which win over the move region. Make it with `new`.
class QUILLET_API CWSkinViewStdSizing : public CWSkinViewSizing {
public:
    /// The minimum size starts as 10 by 10.
    int Create(CWSkinSMoveBtn* owner) override;
    void Destroy() override;
    void Release() override { delete this; }
    void OnSizing(RECT* rect) override;

    /// Each sizes the button at once if it is beyond the limit. A maximum of -1 is none.
    void SetMinSize(int cx, int cy);
    void SetMaxSize(int cx, int cy);
    void GetMinSize(SIZE& size) const { size = m_minSize; }
    void GetMaxSize(SIZE& size) const { size = m_maxSize; }

protected:
    bool IsInZone(WSKIN_ZONE zone, POINT point, const RECT& rect) override;

private:
    static constexpr SIZE kNoMaximum = {-1, -1};

    void KeepOwnerWithin(SIZE minimum, SIZE maximum);

    SIZE m_minSize = {};
    SIZE m_maxSize = kNoMaximum;
};

/// A box that the user can drag and, once it has a sizing object, size: a selection frame over a picture, say.
class QUILLET_API CWSkinSMoveBtn : public CWSkinMoveBtn {
public:
    /// Releases the sizing object that it had. A copy of the button has none.
    void SetSizing(CWSkinViewSizing* sizing);
    CWSkinViewSizing* GetSizing() const { return m_sizing.get(); }

    void Destroy() override;
    int GetCursor(int x, int y, HICON& cursor) override;
    /// Ends a resize too.
    void _ResetState() override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;

private:
    struct Releaser {
        void operator()(CWSkinViewSizing* sizing) const { sizing->Release(); }
    };

    bool IsInSizingZone() const { return m_sizing && m_sizing->GetState() != WSKIN_ZONE_NONE; }

    TWSUncopied<std::unique_ptr<CWSkinViewSizing, Releaser>> m_sizing;
};
