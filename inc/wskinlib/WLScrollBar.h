#pragma once

#include <array>

#include "corvane/img.h"
#include "corvane/imgmgr.h"
#include "tavlon/imtimer.h"
#include "wskinlib/IWLScrollBar.h"

namespace wnd_lib {

struct ScrollRange;
struct ScrollTravel;

/// Both scroll bars. It reckons as a vertical bar; a horizontal one is that with x and y exchanged.
class QUILLET_API WLScrollBar : public WLTimerEvent, public _IWLScrollBar, public CAsyncLoadOnShowLockEvent {
    IM_CLASS(WLScrollBar, _IWLScrollBar, "SOLVEN")

    /// Binds a new bar to its owner. Answers 0 for a null bar.
    int InitBar(WLScrollBarOwner* owner);
    void _Uninit() override;

    void Paint(HDC dc, int dx, int dy) override;
    int ResetTrack() override;
    WLScrollBarOwner* GetOwner() override;
    void OnLButtonDown(int x, int y, int* inBar, UINT flags) override;
    void OnLButtonUp(int x, int y, int* inBar, UINT flags) override;
    void OnMouseMove(int x, int y, int* inBar, UINT flags) override;
    int GetCellWidth() override { return m_state.cell.cx; }
    int GetCellHeight() override { return m_state.cell.cy; }

    void GetLineUpRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kLineUp, out, bar); }
    void GetLineDownRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kLineDown, out, bar); }
    void GetThumbRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kThumb, out, bar); }
    void GetTrackRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kTrack, out, bar); }
    void GetInnerTrackRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kInnerTrack, out, bar); }
    void GetPageUpRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kPageUp, out, bar); }
    void GetPageDownRect(RECT* out, const RECT* bar) override { GetPartRect(Part::kPageDown, out, bar); }

    int GetPage() override { return m_state.page; }
    void SetPage(int page) override { _SetValue(m_state.page, page); }
    int GetPos() override { return m_state.pos; }
    void SetPos(int pos) override { _SetValue(m_state.pos, pos); }
    int GetMin() override { return m_state.min; }
    void SetMin(int min) override { _SetValue(m_state.min, min); }
    int GetMax() override { return m_state.max; }
    void SetMax(int max) override { _SetValue(m_state.max, max); }
    int GetVisible() override { return m_state.visible; }
    void SetVisible(int visible) override { _SetValue(m_state.visible, visible); }
    int GetState() override { return m_state.tracking; }

    void SetTopMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override;
    void SetBottomMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override;
    void SetLineUpImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override;
    void SetLineDownImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override;
    void SetThumbImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover, int capFirst,
                        int capLast) override;
    void SetTrackImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) override;
    void SetTrackParam(int capFirst, int capLast) override { _SetValue(m_trackCaps, {capFirst, capLast}); }
    void SetGripImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) override;
    void SetTag(int tag) override { _SetValue(m_state.tag, tag); }
    int GetTag() override { return m_state.tag; }
    void UpdateCellSizeFromImages() override;

    void SetRepeatInterval(int intervalMs) override { _SetValue(m_state.repeatInterval, intervalMs); }
    int GetRepeatInterval() override { return m_state.repeatInterval; }
    void SetEndReserve(int reserve) override { _SetValue(m_state.endReserve, reserve); }
    int GetEndReserve() override { return m_state.endReserve; }
    void SetShowMostButtons(int show) override { _SetValue(m_showMostButtons, show); }
    int GetShowMostButtons() override { return m_showMostButtons; }
    void SetCellHeight(int height) override { _SetValue(m_state.cell.cy, height); }
    void SetCellWidth(int width) override { _SetValue(m_state.cell.cx, width); }

    void BeginThumbDrag() override;
    void SetGrabOffset(int offset) override { _SetValue(m_state.grab, offset); }
    int GetGrabOffset() override { return m_state.grab; }
    void SetLockLoadOnDrag(int lock) override { _SetValue(m_state.lockOnDrag, lock); }
    int GetLockLoadOnDrag() override { return m_state.lockOnDrag; }
    void SetHoverAll(int all) override { _SetValue(m_hoverAll, all); }
    int GetHoverAll() override { return m_hoverAll; }
    void SetFillEmptyTrack(int fill) override { _SetObj(m_fillEmptyTrack, fill != 0); }
    void SetTrackMargin(int margin) override { _SetValue(m_trackMargin, margin); }

    void OnTimer(WLTimer* timer) override;
    int CanLoadNow() override { return m_state.tracking != kDraggingThumb; }

    /// The two end buttons lie just outside `bar`.
    void GetBottomMostRect(RECT* out, const RECT* bar) { GetPartRect(Part::kBottomMost, out, bar); }
    void GetTopMostRect(RECT* out, const RECT* bar) { GetPartRect(Part::kTopMost, out, bar); }
    /// Between positions and the coordinate of the thumb's leading edge; neither clamps.
    int ThumbStartFromPos(int pos, int page, const RECT* bar);
    int PosFromThumbStart(int start, int page, const RECT* bar);
    int ThumbLength(int page, const RECT* bar);
    /// The part of the range that so many pixels of the track stand for.
    int PosDeltaFromPixels(int pixels, const RECT* bar);
    /// The position to which the grabbed thumb is dragged, from the minimum to the last page's start. When the page
    /// holds the whole range, that is the minimum alone.
    int PosFromPoint(int x, int y, const RECT* bar);
    void SetGrabFromPoint(int x, int y, const RECT* thumb);
    /// The area that counts as inside the bar.
    void GetHitRect(RECT* out);
    /// Takes the end buttons and the end reserve off the owner's rectangle.
    void AdjustBarRect(RECT* rect) const;
    /// `bar` itself, or for null the owner's rectangle so adjusted.
    WLRect CalcBarRect(const RECT* bar);

protected:
    virtual bool IsHorizontal() const { return false; }

private:
    enum class Part {
        kNone,
        kTopMost,
        kBottomMost,
        kLineUp,
        kLineDown,
        kThumb,
        kTrack,
        kInnerTrack,
        kPageUp,
        kPageDown,
    };

    /// The part under the pointer.
    struct Hot {
        Part part = Part::kNone;
        bool pressed = false;

        bool operator==(const Hot&) const = default;
    };

    enum Look { kNormal, kHover, kPressed, kLookCount };
    using Images = std::array<CImg, kLookCount>;

    /// The ends of a three-part picture, which are not stretched.
    struct Caps {
        int first = 0;
        int last = 0;
    };

    /// What `_Uninit` puts back.
    struct BarState {
        TWSWeak<WLScrollBarOwner> owner;
        int page = -1;
        int pos = -1;
        int max = -1;
        int min = -1;
        int visible = 0;
        State tracking = kUnbound;
        Hot hot;
        int grab = -1;
        WLSize cell{15, 15};
        int endReserve = 0;
        int repeatInterval = 100;
        int lockOnDrag = 0;
        int tag = 0;
        Images lineUp;
        Images lineDown;
        Images track;
        Images thumb;
        Caps thumbCaps;
    };

    /// Exchanges the axes for a horizontal bar, so it leads both to the upright form and back.
    WLRect Upright(const RECT& rect) const;
    int Along(int x, int y) const { return IsHorizontal() ? x : y; }
    int CellLength() const { return Along(m_state.cell.cx, m_state.cell.cy); }
    int Thickness() const { return Along(m_state.cell.cy, m_state.cell.cx); }
    ScrollRange Range() const;
    ScrollTravel Travel(int page, const RECT* bar);
    WLRect PartRect(Part part, const RECT& bar);
    void GetPartRect(Part part, RECT* out, const RECT* bar);
    bool IsInPart(Part part, POINT point, const RECT& bar);
    void ReportInBar(POINT point, int* inBar);

    static Part HeldPart(State state);
    POINT CursorPos();
    void SetHot(Hot hot);
    void UpdateHot(POINT point, bool pressed, const RECT& bar);
    void StopTracking(Hot hot);
    /// Runs `callOut` and answers whether the press goes on: not when the owner has reset the bar meanwhile, as hiding
    /// and disabling its control do, nor when the owner has been deleted.
    template <class CallOut>
    bool Herald(CallOut callOut);
    void Press(State state);
    /// Each answers false when the press has ended in a call out.
    bool Step();
    bool StepPage(bool up);
    void DragTo(POINT point);
    /// Reports a final position, brought into the range.
    void CommitPos(int pos);

    void LoadImages(Images& images, const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update);
    Look LookOf(Part part) const;
    void DrawStretched(HDC dc, const CImg& image, Caps caps, const RECT& rect) const;
    void PaintTrack(const WLDC& dc, const RECT& bar);
    void PaintButton(const WLDC& dc, Part part, const Images& images, const RECT& bar);
    void PaintThumb(const WLDC& dc, const RECT& bar);

    BarState m_state;
    Images m_topMost;
    Images m_bottomMost;
    Images m_grip;
    Caps m_trackCaps{2, 2};
    int m_trackMargin = 0;
    int m_hoverAll = 0;
    int m_showMostButtons = 0;
    bool m_fillEmptyTrack = true;
    bool m_committing = false;
    unsigned m_resets = 0;  ///< counts the calls of `ResetTrack`, so that a press sees the owner's
    CImTimer m_timer;
    CAsyncLoadOnShowLock m_loadLock;
};

class QUILLET_API WLScrollBarV : public WLScrollBar {
    IM_CLASS(WLScrollBarV, WLScrollBar, "SOLVEN")
};

class QUILLET_API WLScrollBarH : public WLScrollBar {
    IM_CLASS(WLScrollBarH, WLScrollBar, "SOLVEN")

protected:
    bool IsHorizontal() const override { return true; }
};

}  // namespace wnd_lib
