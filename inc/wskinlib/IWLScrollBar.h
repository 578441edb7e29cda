#pragma once

#include "wskinlib/WSkinDef.h"

namespace wnd_lib {

/// All that a scroll bar knows of its surroundings. These default bodies serve a bar that has no owner, or whose owner
/// has been deleted. Any request or notification may release the bar.
class WLScrollBarOwner : public CWSLifetime {
    IM_NULL(WLScrollBarOwner)

    /// Each answers 0 when there is no further to go, which ends the repetition.
    virtual int OnLineUp() { return 0; }
    virtual int OnLineDown() { return 0; }
    virtual int OnPageUp() { return 0; }
    virtual int OnPageDown() { return 0; }
    /// A final position: the end of a drag, or a jump to the start or the end. It is for the owner to set it. The bar
    /// reports positions from the minimum to the maximum less the page, or the minimum when the page holds the range.
    virtual int OnScrollPos(int pos) { return 0; }
    /// Each new position during a drag, within the same bounds; the bar has taken it already.
    virtual int OnScrollTrack(int pos) { return 0; }

    virtual void InvalidateBar(int changed) {}
    /// The bar lies along the right or the bottom edge of this rectangle.
    virtual void GetBarRect(RECT* out) {}
    virtual void SetBarCapture() {}
    virtual void ReleaseBarCapture() {}

    /// The to-start, up, to-end and down buttons were pressed; the request follows, unless the owner hides, disables or
    /// resets the bar meanwhile: that ends the press with no request, no repetition and no pressed look. So does a
    /// reset in any request of the press.
    virtual void OnTopMostClickDown() {}
    virtual void OnTopClickDown() {}
    virtual void OnBottomMostClickDown() {}
    virtual void OnBottomClickDown() {}
    virtual void ScreenToOwner(POINT* point) { *point = {}; }

protected:
    ~WLScrollBarOwner() = default;
};

/// A scroll bar that is neither a window nor a control: its owner feeds it the mouse and lets it paint.
///
/// Coordinates are the owner's. The setters only store; see `IWSkinScrollBar` for those that the control shares.
class QUILLET_API _IWLScrollBar : public CImOQuery {
    IM_CLASS(_IWLScrollBar, CImOQuery, "KELDRA")

    /// What `GetState` answers: the part that the mouse is holding.
    enum State : int {
        kUnbound,
        kIdle,
        kHoldingLineUp,
        kHoldingLineDown,
        kDraggingThumb,
        kHoldingPageDown,
        kHoldingPageUp,
        kHoldingTopMost,
        kHoldingBottomMost,
    };

    /// Paints the bar moved by the given distances.
    virtual void Paint(HDC dc, int dx, int dy) {}
    /// Ends hovering and holding, commits a drag at its last position within the range as it is now, and answers
    /// whether there was anything to end. A press whose notification is running when the bar is reset goes no further.
    virtual int ResetTrack() { return 0; }
    /// Never null.
    virtual WLScrollBarOwner* GetOwner() { return WLScrollBarOwner::GetNull(); }
    /// `inBar`, which may be null, learns whether the bar took the point; `flags` are the `MK_` flags.
    virtual void OnLButtonDown(int x, int y, int* inBar, UINT flags) {}
    virtual void OnLButtonUp(int x, int y, int* inBar, UINT flags) {}
    virtual void OnMouseMove(int x, int y, int* inBar, UINT flags) {}
    virtual void OnRectChange() {}
    virtual int GetCellWidth() { return 10; }
    virtual int GetCellHeight() { return 10; }

    /// The parts as they would be in `bar`, the stretch from arrow to arrow, in the owner's client coordinates. It is
    /// taken as it is: the end buttons and the end reserve are not taken off it, so the owner's own rectangle answers
    /// otherwise than null where they show. Null stands for the bar's own stretch, which `GetTrackRect` answers.
    virtual void GetLineUpRect(RECT* out, const RECT* bar) {}
    virtual void GetLineDownRect(RECT* out, const RECT* bar) {}
    virtual void GetThumbRect(RECT* out, const RECT* bar) {}
    /// With the arrows, and without them.
    virtual void GetTrackRect(RECT* out, const RECT* bar) {}
    virtual void GetInnerTrackRect(RECT* out, const RECT* bar) {}
    virtual void GetPageUpRect(RECT* out, const RECT* bar) {}
    virtual void GetPageDownRect(RECT* out, const RECT* bar) {}

    virtual int GetPage() { return 1; }
    virtual void SetPage(int page) {}
    virtual int GetPos() { return 1; }
    virtual void SetPos(int pos) {}
    virtual int GetMin() { return 1; }
    virtual void SetMin(int min) {}
    virtual int GetMax() { return 1; }
    virtual void SetMax(int max) {}
    virtual int GetVisible() { return 0; }
    virtual void SetVisible(int visible) {}
    virtual int GetState() { return kIdle; }

    virtual void SetTopMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    virtual void SetBottomMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    virtual void SetLineUpImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    virtual void SetLineDownImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    /// Mind the order: thumb, track and grip take the pressed picture second.
    virtual void SetThumbImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover, int capFirst,
                                int capLast) {}
    virtual void SetTrackImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) {}
    virtual void SetTrackParam(int capFirst, int capLast) {}
    /// Drawn on the middle of a vertical bar's thumb.
    virtual void SetGripImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) {}
    virtual void SetTag(int tag) {}
    virtual int GetTag() { return 0; }
    virtual void UpdateCellSizeFromImages() {}

    /// A held part acts at once, 500 ms later, and from then on at this interval.
    virtual void SetRepeatInterval(int intervalMs) {}
    virtual int GetRepeatInterval() { return 100; }
    /// The pixels kept free after the bar's far end.
    virtual void SetEndReserve(int reserve) {}
    virtual int GetEndReserve() { return 0; }
    virtual void SetShowMostButtons(int show) {}
    virtual int GetShowMostButtons() { return 0; }
    virtual void SetCellHeight(int height) {}
    virtual void SetCellWidth(int width) {}

    virtual void BeginThumbDrag() {}
    virtual void SetGrabOffset(int offset) {}
    virtual int GetGrabOffset() { return 0; }
    virtual void SetLockLoadOnDrag(int lock) {}
    virtual int GetLockLoadOnDrag() { return 0; }
    virtual void SetHoverAll(int all) {}
    virtual int GetHoverAll() { return 0; }
    virtual void SetFillEmptyTrack(int fill) {}
    /// Moves a vertical bar's track to the left.
    virtual void SetTrackMargin(int margin) {}
};

}  // namespace wnd_lib
