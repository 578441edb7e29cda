/*
 * Gives each image a shared picture plus a frame index, and turns its drawing calls into work for
 * a Painter. The methods that set a picture all end in Hold, which decides whether to keep the
 * picture or only its error. The drawing methods build a Painter over the destination, change its
 * source, coloring, shape or alpha, and then call Paint. The animation methods meet in SetClock,
 * and Advance turns the elapsed milliseconds into a frame.
 */
#include "corvane/img.h"

#include <algorithm>

#include "Painter.h"
#include "Picture.h"
#include "Surface.h"
#include "tavlon/imstring.h"
#include "tavlon/imtimer.h"

using namespace corvane;

namespace {

class CImgObj : public IImgObj {
    IM_CLASS(CImgObj, IImgObj, "CORVANE")

    CImg GetImg() const override { return image; }

    CImg image;
};

}  // namespace

// A picture that is still loading reports CORVANE_OK, so it is kept and may fail later. One that
// has already failed is dropped, and only its error stays in m_openErr.
int CImg::Hold(std::shared_ptr<Picture> picture) {
    m_openErr = picture ? picture->Error() : CORVANE_OK;
    m_picture = m_openErr == CORVANE_OK ? std::move(picture) : nullptr;
    m_frame = 0;
    return IsNotNull();
}

// The box counts only when both sides are positive, so 32 by 0 means no box. With a fallback the
// first file may not wait: its error must be known here to choose between the two. The last
// candidate may load later.
int CImg::SetW(const wchar_t* path, int width, int height, const wchar_t* fallbackPath) {
    const WLSize box = width > 0 && height > 0 ? WLSize(width, height) : WLSize();
    const bool hasFallback = !g_strHelp->IsEmpty(fallbackPath);
    auto picture = g_strHelp->IsEmpty(path) ? nullptr : Picture::Open(path, box, !hasFallback);
    if (hasFallback && (!picture || picture->Error() != CORVANE_OK))
        picture = Picture::Open(fallbackPath, box, true);
    return Hold(std::move(picture));
}

int CImg::Set(const char* path, int width, int height, const char* fallbackPath) {
    return SetW(g_strHelp->Widen(path).c_str(), width, height, g_strHelp->Widen(fallbackPath).c_str());
}

// With `callerKeeps` at 0 the new picture takes over the bitmap, even if decoding failed and Hold
// then drops that picture.
int CImg::Set(HBITMAP bitmap, int callerKeeps) {
    if (!bitmap)
        return Hold(nullptr);
    auto picture = std::make_shared<Picture>(DecodeBitmap(bitmap), CurrentTinting(false));
    if (!callerKeeps) {
        // Being handed the same bitmap again must not delete it.
        if (m_picture && m_picture->ownedBitmap == bitmap)
            m_picture->ownedBitmap.Detach();
        picture->ownedBitmap.Attach(bitmap);
    }
    return Hold(std::move(picture));
}

// The count must match exactly, because the copy does not check the raster's end: 3 by 2 needs 6
// pixels. The product is taken in size_t so that it does not overflow an int.
int CImg::SetPixels(int width, int height, std::span<const ImgArgb> pixels) {
    if (!IsSaneSize(width, height) || pixels.size() != static_cast<size_t>(width) * height)
        return Hold(nullptr);
    Raster raster(width, height);
    std::ranges::copy(pixels, raster.pixels.begin());
    return Hold(std::make_shared<Picture>(std::move(raster), CurrentTinting(false)));
}

int CImg::IsLoading() const {
    return m_picture && m_picture->IsLoading();
}

// The picture is asked first, since a delayed load can fail long after Hold stored its result.
CORVANE_ERR CImg::GetOpenErr() const {
    return m_picture ? m_picture->Error() : m_openErr;
}

const wchar_t* CImg::GetFileNameW() const {
    return m_picture ? m_picture->Name().c_str() : L"";
}

// Asking for the frame count may decode a waiting file. While loading is held there are no frames,
// and the size is empty.
WLSize CImg::GetSize() const {
    return GetGifFrameCount() > 0 ? m_picture->Frames().front().raster.Bounds().Size() : WLSize();
}

int CImg::GetGifFrameCount() const {
    return m_picture ? static_cast<int>(m_picture->Frames().size()) : 0;
}

void CImg::SetCurFrame(int frame) {
    if (frame >= 0 && frame < GetGifFrameCount())
        m_frame = frame;
}

void CImg::Draw(HDC dc, const RECT& dest) const {
    Painter(*this, dest).Paint(dc);
}

void CImg::Draw(HDC dc, const RECT& dest, const RECT& source) const {
    Painter painter(*this, dest);
    painter.SetSource(source);
    painter.Paint(dc);
}

// Draws unscaled, because both rectangles have the same size. With dest.left 100 and sourceX 30,
// dx is 70, so a picture 50 wide covers 70 to 120. The part inside `dest` starts at 100 and maps
// back to source columns 30 to 50.
void CImg::DrawPart(HDC dc, const RECT& dest, int sourceX, int sourceY) const {
    const int dx = dest.left - sourceX;
    const int dy = dest.top - sourceY;
    const WLRect covered = WLRect::FromSize(dx, dy, GetWidth(), GetHeight()).Intersect(dest);
    Draw(dc, covered, covered.Offset(-dx, -dy));
}

void CImg::StretchBlt(HDC dc, const RECT& dest) const {
    Painter painter(*this, dest);
    painter.coloring.ignoreAlpha = true;
    painter.Paint(dc);
}

void CImg::TransparentBlt(HDC dc, const RECT& dest, COLORREF key) const {
    Painter painter(*this, dest);
    painter.coloring.key = key;
    painter.Paint(dc);
}

void CImg::AlphaBlend(HDC dc, const RECT& dest, BYTE alpha) const {
    Painter painter(*this, dest);
    painter.alpha = alpha;
    painter.Paint(dc);
}

void CImg::FillEllipse(HDC dc, const RECT& dest) const {
    Painter painter(*this, dest);
    painter.shape.ellipse = true;
    painter.Paint(dc);
}

// The pixels come out tinted and premultiplied, at the size of the current frame. The caller owns
// the returned bitmap.
HBITMAP CImg::CopyHBitmap() const {
    const Rendition colored = Painter(*this, {0, 0, GetWidth(), GetHeight()}).Colored();
    if (!colored)
        return nullptr;
    Pixel* pixels = nullptr;
    wnd_lib::WLBitmap bitmap = CreateDib(colored->width, colored->height, pixels);
    // Rows of 32-bit pixels need no padding, so the pointer that copy_n returns is already the
    // start of the next row. A bitmap that could not be created skips the loop.
    for (int y = 0; bitmap && y < colored->height; ++y)
        pixels = std::copy_n(colored->Row(y), colored->width, pixels);
    return bitmap.Detach();
}

CImObj CImg::ToObj() const {
    if (IsNull())
        return {};
    const CImObT<CImgObj> object = New<CImgObj>();
    object->image = *this;
    return object;
}

// The modifier belongs to the shared picture, so every image that holds the same picture changes
// with it.
void CImg::SetColorModifier(const CImObj& modifier) const {
    if (m_picture)
        m_picture->ownModifier.SetObj(modifier);
}

CImObj CImg::GetColorModifier() const {
    return m_picture ? CImObj(m_picture->ownModifier) : CImObj();
}

COLORREF CImg::ModifyColor(COLORREF color) const {
    if (!m_picture || color == kNoColor)
        return color;
    return ImgArgbToColor(m_picture->Modifier()->ModifyColor(ColorToImgArgb(color)));
}

void CImg2::StartAnimate() {
    SetClock(true, 0);
}

void CImg2::StopAnimate() {
    SetClock(false, 0);
}

// Elapsed is read before SetClock overwrites the clock, so pausing freezes the time within the
// frame and 0 resumes from there.
void CImg2::PauseAnimate(int pause) {
    SetClock(pause == 0, Elapsed());
}

// Returns nonzero only if the visible frame changed. With delays of 100, 200 and 100, frame 1 and
// 250 ms elapsed, the loop takes off 200, moves to frame 2 and leaves 50 on the clock.
int CImg2::Advance() {
    if (!m_running)
        return 0;
    if (GetGifFrameCount() < 2) {
        // A picture that is still loading starts at its first frame when it arrives.
        SetClock(true, 0);
        return 0;
    }
    const std::vector<Frame>& frames = m_picture->Frames();
    std::uint64_t cycleMs = 0;
    for (const Frame& frame : frames)
        cycleMs += frame.delayMs;

    const int before = m_frame;
    // Whole cycles lead back to the same frame, so the remainder is enough and a long gap costs at
    // most one round of the loop.
    auto elapsed = static_cast<unsigned>(Elapsed() % cycleMs);
    while (elapsed >= frames[m_frame].delayMs) {
        elapsed -= frames[m_frame].delayMs;
        m_frame = (m_frame + 1) % static_cast<int>(frames.size());
    }
    SetClock(true, elapsed);
    return m_frame != before;
}

CAnimateState CImg2::GetAnimateState() const {
    return {Elapsed(), m_frame};
}

// A frame out of range is ignored, but the elapsed time is still taken over. Whether the clock
// runs does not change.
void CImg2::SetAnimateState(const CAnimateState& state) {
    SetCurFrame(state.curFrame);
    SetClock(m_running, state.elapsed);
}

unsigned CImg2::Elapsed() const {
    return m_running ? m_elapsed + (g_imTime->GetTickCount() - m_tick) : m_elapsed;
}

// Elapsed time counts from this moment on top of `elapsed`, so a caller that wants to keep the old
// time must read it first.
void CImg2::SetClock(bool running, unsigned elapsed) {
    m_running = running;
    m_elapsed = elapsed;
    m_tick = g_imTime->GetTickCount();
}
