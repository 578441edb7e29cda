#pragma once

#include "wskinlib/WSCtrl.h"

/// A scroll-bar control. It asks its listener to scroll; the listener keeps the range and the position up to date.
///
/// The setters only store: they neither clamp nor repaint. The largest position is the maximum less the page.
class IWSkinScrollBar : public IWSkinCtrlBase {
    IM_NULL(IWSkinScrollBar)

    /// What the mouse is doing to the bar; 4 while the thumb is dragged.
    virtual int GetState() { return 0; }
    /// The size of one button, which is also the bar's thickness.
    virtual void SetCellHeight(int height) {}
    virtual int GetCellHeight() { return 0; }
    virtual void SetCellWidth(int width) {}
    virtual int GetCellWidth() { return 0; }

    virtual int GetPage() { return 1; }
    virtual void SetPage(int page) {}
    virtual int GetPos() { return 0; }
    virtual void SetPos(int pos) {}
    virtual int GetMin() { return 0; }
    virtual void SetMin(int min) {}
    virtual int GetMax() { return 1; }
    virtual void SetMax(int max) {}

    /// Starts dragging the thumb from where the cursor is.
    virtual void BeginThumbDrag() {}
    /// The distance from the thumb's leading edge to the point at which it was grabbed.
    virtual void SetGrabOffset(int offset) {}
    virtual int GetGrabOffset() { return 0; }

    /// The buttons' pictures; `update` 1 calls `UpdateCellSizeFromImages`.
    virtual void SetTopMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    virtual void SetBottomMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    virtual void SetLineUpImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    virtual void SetLineDownImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {}
    /// Mind the order: these take the pressed picture second. Caps are the ends of a picture that are not stretched.
    virtual void SetThumbImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover, int capFirst,
                                int capLast) {}
    virtual void SetGripImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) {}
    virtual void SetTrackImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) {}
    virtual void SetTrackParam(int capFirst, int capLast) {}

    /// A number kept for the caller.
    virtual void SetTag(int tag) {}
    virtual int GetTag() { return 0; }
    /// Takes the cell size from the first button picture that is set.
    virtual void UpdateCellSizeFromImages() {}
    /// 1 holds back the loading of pictures while the thumb is dragged.
    virtual void SetLockLoadOnDrag(int lock) {}
    virtual int GetLockLoadOnDrag() { return 0; }
    /// 1 gives every part its hover picture while any part is hovered.
    virtual void SetHoverAll(int all) {}
    virtual int GetHoverAll() { return 0; }
    /// The buttons that scroll to the start and to the end.
    virtual void SetShowMostButtons(int show) {}
    virtual int GetShowMostButtons() { return 0; }
    /// 1, as at first, fills a track that has no picture with white.
    virtual void SetFillEmptyTrack(int fill) {}
    /// The thumb as it would be in `bar`, the stretch from arrow to arrow, in window client coordinates: the control's
    /// rectangle less the end buttons, a cell at each end while they show. `bar` is taken as it is, so the control's
    /// own rectangle answers otherwise than null where they show. Null: the thumb as it is.
    virtual void GetThumbRect(RECT* out, const RECT* bar) {}
};

/// A pair of arrow buttons that step the number in an edit.
class IWSkinSpin : public IWSkinCtrlBase {
    IM_NULL(IWSkinSpin)

    /// The edit that holds the number.
    virtual CWSCtrl GetBuddyCtrl() { return {}; }
    virtual void SetBuddyCtrl(CWSCtrl buddy) {}
    virtual CWSCtrl GetUpBtn() { return {}; }
    virtual CWSCtrl GetDownBtn() { return {}; }
};

/// A bar in a trough; both are statics.
class IWSProgressCtrl : public IWSkinCtrlBase {
    IM_NULL(IWSProgressCtrl)

    /// The bar shows while the range is positive and the position is not -1.
    virtual void SetProgressPos(int pos) {}
    virtual void SetProgressRange(int range) {}
    /// The pixels between trough and bar. No repaint.
    virtual void SetBarMargin(int margin) {}
    virtual int GetProgressPos() { return 0; }
    virtual int GetProgressRange() { return 1; }
    virtual CWSCtrl GetBarCtrl() { return {}; }
};

/// Picks a number by the place of a thumb on a track; a mark can show an earlier number and lead back to it.
///
/// The setters only store: `UpdateThumb` moves the thumb and the mark. Place the slider before that: along a slider
/// that has no size yet it moves nothing, and the thumb stays at the start. When its length changes, the thumb keeps
/// its place in pixels until the next `UpdateThumb`.
///
/// No preset and no stock picture gives a slider its look. Give the track and the fill their pictures here, and the
/// thumb and the mark theirs through their handles; the gallery's own, `image\gallery\slider_*.png`, are an example.
class IWSkinSlider : public IWSkinCtrlBase {
    IM_NULL(IWSkinSlider)

    /// Every move of the thumb by the user (a press on the track, a step of a drag, its release) sets the value anew
    /// from the thumb's place, rounding up. A release where the thumb stood reads it only when the slider's length has
    /// changed while the thumb was held, and is heard only when that changes the value: a click on the thumb keeps the
    /// value. The slider's own placings of its thumb, as it gets a place or a size and in `UpdateThumb(0)`, leave the
    /// value as it is, so that a value set before the slider is placed stays. The value a move sets lies from the
    /// minimum to the maximum, and is the minimum when the maximum lies below it.
    virtual int GetValue() { return 0; }
    virtual void SetValue(int value) {}
    virtual int GetMax() { return 0; }
    virtual void SetMax(int max) {}
    /// The thumb's length along the track, in pixels; on a vertical slider its width too.
    virtual int GetThumbSize() { return 0; }
    virtual void SetThumbSize(int size) {}
    /// With `notify` 1 a move counts as the user's: the value follows it and the listener hears of it.
    virtual void UpdateThumb(int notify) {}
    virtual CWSCtrl GetThumbCtrl() { return {}; }
    virtual CWSCtrl GetMarkCtrl() { return {}; }

    virtual void SetTrackImage(const wchar_t* path) {}
    /// Shows from the start of the track to the thumb while the value is not negative.
    virtual void SetFillImage(const wchar_t* path) {}
    /// Where the two pictures go, from the control's top left corner; all 0 is the whole control.
    virtual void SetTrackRect(int left, int top, int right, int bottom) {}
    /// A vertical slider has its maximum at the top.
    virtual int GetVertical() { return 0; }
    virtual void SetVertical(int vertical) {}
    /// An `IWSkinBtn::WLSTATE`.
    virtual int GetThumbState() { return 0; }
    virtual void SetMin(int min) {}
    /// 1, as at first, makes the thumb's tooltip say the value wherever the thumb is placed: by the user, by
    /// `UpdateThumb`, or as the slider gets its place or size. With 0 the tooltip is the host's to set.
    virtual void SetShowValueTip(int show) {}
    /// Whether the thumb is being dragged.
    virtual int GetPressed() { return 0; }

    /// Also places the mark. While it is hidden, every press stores the value from before the press as the mark's.
    virtual void SetMarkVisible(int visible) {}
    virtual int GetMarkVisible() { return 0; }
    virtual int GetMarkValue() { return 0; }
    virtual void SetMarkValue(int value) {}
};
