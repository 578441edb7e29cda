#include "corvane/imgdraw.h"
#include "wskinlib/WLScrollBar.h"

namespace wnd_lib {

namespace {

// What stands in for a missing picture.
constexpr COLORREF kTrackFill = RGB(255, 255, 255);
constexpr COLORREF kButtonFill = RGB(100, 100, 150);
constexpr COLORREF kThumbFill = RGB(120, 120, 220);

/// A grip shows only on a thumb that is longer by more than this.
constexpr int kGripClearance = 8;

template <class Drawer>
void DrawThreeParts(HDC dc, const CImg& image, int capFirst, int capLast, const RECT& rect) {
    Drawer drawer(image);
    drawer.SetParam(capFirst, capLast);
    drawer.Draw(dc, rect);
}

}  // namespace

void WLScrollBar::LoadImages(Images& images, const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                             int update) {
    if (_IsNull())
        return;
    images[kNormal].SetW(normal);
    images[kHover].SetW(hover);
    images[kPressed].SetW(pressed);
    if (update == 1)
        UpdateCellSizeFromImages();
}

void WLScrollBar::SetTopMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {
    LoadImages(m_topMost, normal, hover, pressed, update);
}

void WLScrollBar::SetBottomMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {
    LoadImages(m_bottomMost, normal, hover, pressed, update);
}

void WLScrollBar::SetLineUpImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {
    LoadImages(m_state.lineUp, normal, hover, pressed, update);
}

void WLScrollBar::SetLineDownImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) {
    LoadImages(m_state.lineDown, normal, hover, pressed, update);
}

void WLScrollBar::SetThumbImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover, int capFirst,
                                 int capLast) {
    LoadImages(m_state.thumb, normal, hover, pressed, 0);
    _SetValue(m_state.thumbCaps, {capFirst, capLast});
}

void WLScrollBar::SetTrackImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) {
    LoadImages(m_state.track, normal, hover, pressed, 0);
}

void WLScrollBar::SetGripImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) {
    LoadImages(m_grip, normal, hover, pressed, 0);
}

void WLScrollBar::UpdateCellSizeFromImages() {
    for (const Images* button : {&m_topMost, &m_bottomMost, &m_state.lineUp, &m_state.lineDown}) {
        for (const CImg& image : *button) {
            if (image.IsNotNull()) {
                _SetValue(m_state.cell, image.GetSize());
                return;
            }
        }
    }
}

WLScrollBar::Look WLScrollBar::LookOf(Part part) const {
    const Hot& hot = m_state.hot;
    const bool dragging = m_state.tracking == kDraggingThumb;
    bool pressed = hot == Hot{part, true};
    // A drag presses the thumb and nothing else, but a horizontal bar's thumb and arrows follow the pointer even then.
    const bool followsPointer =
        IsHorizontal() && (part == Part::kThumb || part == Part::kLineUp || part == Part::kLineDown);
    if (dragging && !followsPointer)
        pressed = part == Part::kThumb;
    if (pressed)
        return kPressed;

    const bool allHover = m_hoverAll == 1 && (dragging || hot != Hot{});
    return allHover || hot == Hot{part, false} ? kHover : kNormal;
}

void WLScrollBar::Paint(HDC dc, int dx, int dy) {
    if (_IsNull() || !m_state.visible)
        return;

    const WLDC target(dc);
    const WLRect bar = CalcBarRect(nullptr).Offset(dx, dy);
    PaintTrack(target, bar);
    // The order shows only in a bar so short that its buttons overlap.
    if (IsHorizontal())
        PaintButton(target, Part::kLineUp, m_state.lineUp, bar);
    if (m_showMostButtons) {
        PaintButton(target, Part::kTopMost, m_topMost, bar);
        PaintButton(target, Part::kBottomMost, m_bottomMost, bar);
    }
    if (!IsHorizontal())
        PaintButton(target, Part::kLineUp, m_state.lineUp, bar);
    PaintButton(target, Part::kLineDown, m_state.lineDown, bar);
    PaintThumb(target, bar);
}

void WLScrollBar::DrawStretched(HDC dc, const CImg& image, Caps caps, const RECT& rect) const {
    if (IsHorizontal())
        DrawThreeParts<CImgDrawH3>(dc, image, caps.first, caps.last, rect);
    else
        DrawThreeParts<CImgDrawV3>(dc, image, caps.first, caps.last, rect);
}

void WLScrollBar::PaintTrack(const WLDC& dc, const RECT& bar) {
    const WLRect rect = Upright(Upright(PartRect(Part::kTrack, bar)).Deflate(0, CellLength(), 0, CellLength()));
    if (rect.IsRectEmpty())
        return;

    const CImg& chosen = m_state.track[LookOf(Part::kTrack)];
    const CImg& image = chosen.IsNotNull() ? chosen : m_state.track[kNormal];
    if (image.IsNotNull())
        DrawStretched(dc, image, m_trackCaps, rect);
    else if (m_fillEmptyTrack)
        dc.FillSolidRect(rect, kTrackFill);
}

void WLScrollBar::PaintButton(const WLDC& dc, Part part, const Images& images, const RECT& bar) {
    const WLRect rect = PartRect(part, bar);
    if (const CImg& image = images[LookOf(part)]; image.IsNotNull())
        image.Draw(dc, rect);
    else
        dc.FillSolidRect(rect, kButtonFill);
}

void WLScrollBar::PaintThumb(const WLDC& dc, const RECT& bar) {
    const WLRect rect = PartRect(Part::kThumb, bar);
    if (rect.IsRectEmpty())
        return;

    const Look look = LookOf(Part::kThumb);
    if (const CImg& image = m_state.thumb[look]; image.IsNotNull())
        DrawStretched(dc, image, m_state.thumbCaps, rect);
    else
        dc.FillSolidRect(rect, kThumbFill);

    const CImg& grip = m_grip[look];
    if (!IsHorizontal() && grip.IsNotNull() && grip.GetHeight() < rect.Height() - kGripClearance)
        grip.Draw(dc, rect.left + (rect.Width() - grip.GetWidth()) / 2,
                  rect.top + (rect.Height() - grip.GetHeight()) / 2);
}

}  // namespace wnd_lib
