#pragma once

#include "tavlon/imtimer.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinCtrl.h"

/// The animation runs on while the control is hidden.
class QUILLET_API CWSkinGif : public CWSkinCtrl, public TWSkinIntf<IWSkinGif>, public WLTimerEvent {
public:
    IWSkinGif* QueryGif() override { return this; }
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void _ModifyAllCtrlAlpha() override { m_bkAlpha = Calcalpha(m_bkAlpha); }
    void Destroy() override;
    void OnTimer(WLTimer* timer) override;

    void SetMemDCDraw(int on) override { m_memDCDraw = on; }
    int GetMemDCDraw() override { return m_memDCDraw; }
    void SetStretchBltMode(int mode) override { m_stretchMode = mode; }
    void SetImage(const CImg& image, int play, int pollMs) override;
    int SetImageW(const wchar_t* path, int play) override;
    CImg GetImage() override { return m_image; }
    void SetAnimateState(const CAnimateState& state) override { m_image.SetAnimateState(state); }
    void GetAnimateState(CAnimateState& state) override { state = m_image.GetAnimateState(); }
    void Clear() override;
    int IsEmpty() override { return m_image.IsNull(); }
    int GetWidth() override { return m_image.GetWidth(); }
    int GetHeight() override { return m_image.GetHeight(); }
    COLORREF GetBkColor() override { return m_bkColor; }
    void SetBkColor(COLORREF color) override { m_bkColor = color; }
    void Play(int play) override;
    int IsPlaying() override { return m_frameTimer.IsRunning(); }
    void SetDrawOpenErr(int on) override { m_drawOpenErr = on; }
    int GetDrawOpenErr() override { return m_drawOpenErr; }
    void SetOpaque(int on) override { m_opaque = on; }
    int GetOpaque() override { return m_opaque; }
    void SetBkAlpha(float alpha) override { m_bkAlpha = alpha; }
    float GetBkAlpha() override { return m_bkAlpha; }
    void SetEllipse(int on) override { m_ellipse = on; }
    int GetEllipse() override { return m_ellipse; }
    int Pause(int pause) override;
    void NextFrame() override { StepFrame(1); }
    void PrevFrame() override { StepFrame(-1); }
    int GetCurFrame() override { return m_image.GetAnimateState().curFrame; }

private:
    void Start(int play, int pollMs);
    void StepFrame(int step);
    void OnLoaded();
    COLORREF FillColor() const;
    void DrawFrame(HDC dc, const RECT& rect) const;
    void ComposeAndStretch(wnd_lib::WLDC& dc, const RECT& rect) const;

    CImg2 m_image;
    TWSUncopied<CImTimer> m_frameTimer;
    TWSUncopied<CImTimer> m_loadTimer;
    COLORREF m_bkColor = kNoColor;
    int m_memDCDraw = 1;
    int m_drawOpenErr = 0;
    int m_opaque = 0;
    float m_bkAlpha = 1;
    int m_ellipse = 0;
    int m_stretchMode = HALFTONE;
};
