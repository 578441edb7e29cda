#include "wskinlib/WSkinGif.h"

#include "static/LoadPicture.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

/// The picture keeps its own delays; this is how often it is asked whether the next frame is due.
constexpr unsigned kFramePollMs = 10;
constexpr int kLoadPollMs = 50;

}  // namespace

void CWSkinGif::Destroy() {
    m_bkColor = kNoColor;
    m_memDCDraw = 1;
    m_drawOpenErr = 0;
    m_opaque = 0;
    Clear();
    CWSkinCtrl::Destroy();
}

void CWSkinGif::SetImage(const CImg& image, int play, int pollMs) {
    Clear();
    m_image = image;
    Start(play, pollMs);
}

int CWSkinGif::SetImageW(const wchar_t* path, int play) {
    Clear();
    const int loaded = LoadPicture(m_image, path, m_ellipse);
    Start(play, kLoadPollMs);
    return loaded;
}

void CWSkinGif::Clear() {
    m_loadTimer.Stop();
    m_frameTimer.Stop();
    m_image.Clear();
}

void CWSkinGif::Play(int play) {
    Start(play, kLoadPollMs);
}

void CWSkinGif::Start(int play, int pollMs) {
    const bool loading = m_image.IsLoading();
    if (loading && !m_loadTimer.IsRunning())
        m_loadTimer.Start(pollMs, this);

    if (play == 1 && (loading || m_image.GetGifFrameCount() > 1)) {
        m_image.StartAnimate();
        m_frameTimer.Start(kFramePollMs, this);
    } else {
        m_frameTimer.Stop();
        m_image.StopAnimate();
        m_image.SetCurFrame(0);
    }
}

int CWSkinGif::Pause(int pause) {
    if (m_image.IsLoading() || m_image.GetGifFrameCount() <= 1)
        return 0;

    m_image.PauseAnimate(pause);
    if (pause)
        m_frameTimer.Stop();
    else
        m_frameTimer.Start(kFramePollMs, this);
    Invalidate(WSKIN_REDRAW_IMMEDIATE);
    return 1;
}

void CWSkinGif::StepFrame(int step) {
    const CWSCtrlGuard self(this);
    if (!Pause(1) || self.IsNull() || m_image.GetGifFrameCount() == 0)
        return;

    const int count = m_image.GetGifFrameCount();
    CAnimateState state = m_image.GetAnimateState();
    state.curFrame = (state.curFrame + step + count) % count;
    m_image.SetAnimateState(state);
    Invalidate(WSKIN_REDRAW_IMMEDIATE);
}

void CWSkinGif::OnTimer(WLTimer* timer) {
    if (m_loadTimer.IsTimer(timer) && !m_image.IsLoading())
        OnLoaded();
    else if (m_frameTimer.IsTimer(timer) && m_image.Advance())
        Invalidate();
}

void CWSkinGif::OnLoaded() {
    m_loadTimer.Stop();
    const CWSCtrlGuard self(this);
    GetSkinEvent()->OnGifPlayEnd(CWSCtrlLent(self));
    // An immediate redraw lacks what lies behind the control, so it takes a background of the control's own.
    if (self.IsNotNull())
        Invalidate(m_bkColor == kNoColor ? WSKIN_REDRAW_INVALIDATE : WSKIN_REDRAW_IMMEDIATE);
}

void CWSkinGif::_OnPaint(WLDC& dc) {
    if (m_image.IsNull() || !GetVisible())
        return;

    const WLRect rect = GetRect();
    if (m_bkColor != kNoColor)
        dc.FillSolidRect(rect, FillColor());

    if (m_ellipse)
        m_image.FillEllipse(dc, rect);
    else if (m_memDCDraw == 1 && m_image.IsUsable() && m_image.GetSize() != rect.Size())
        ComposeAndStretch(dc, rect);
    else
        DrawFrame(dc, rect);
}

COLORREF CWSkinGif::FillColor() const {
    if (m_bkAlpha == 1)
        return m_bkColor;
    return g_skinRes->BlendColor(g_skinRes->GetSkinColorParam().m_color, m_bkColor, m_bkAlpha);
}

void CWSkinGif::DrawFrame(HDC dc, const RECT& rect) const {
    if (m_opaque)
        m_image.StretchBlt(dc, rect);
    else
        m_image.Draw(dc, rect);
    if (m_drawOpenErr && m_image.GetOpenErr() == CORVANE_ERR_BAD_FILE)
        g_imgMgr->DrawOpenErr(dc, rect);
}

void CWSkinGif::ComposeAndStretch(WLDC& dc, const RECT& rect) const {
    const WLRect frame(0, 0, m_image.GetWidth(), m_image.GetHeight());
    const CImObT<IImBmpDC> surface = QO_GetGlobal()->GetMemBmpDC(frame.Width(), frame.Height());
    const WLDC composed(surface->GetDC());
    composed.SetStretchBltMode(m_stretchMode);
    if (m_bkColor != kNoColor)
        composed.FillSolidRect(frame, FillColor());
    else
        composed.StretchBlt(frame, dc, rect);
    DrawFrame(composed, frame);

    const int previousMode = dc.SetStretchBltMode(m_stretchMode);
    dc.StretchBlt(rect, composed, frame);
    dc.SetStretchBltMode(previousMode);
}
