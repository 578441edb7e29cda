#pragma once

#include "tavlon/imtimer.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinCtrl.h"

class QUILLET_API CWSkinIconStatic : public CWSkinCtrl, public TWSkinIntf<IWSkinIconStatic>, public WLTimerEvent {
public:
    IWSkinIconStatic* QueryIconStatic() override { return this; }
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void Destroy() override;
    void OnTimer(WLTimer* timer) override;

    int SetBitmap(HBITMAP bitmap, int callerKeeps) override;
    int LoadIcon(const wchar_t* path, int size) override;
    void SetImages(const CImg* icon, const CImg* overlay, int alpha, int stretch) override;
    void SetAlpha(int alpha) override;
    void SetDefaultIconW(const wchar_t* path) override { m_defaultPath = g_strHelp->NotNull(path); }

private:
    void Clear();
    void FallBackIfUnusable();

    CImg m_icon;
    TWSUncopied<CImTimer> m_loadTimer;
    CImg m_overlay;
    BYTE m_overlayAlpha = 0;
    bool m_stretch = false;
    std::wstring m_defaultPath;
};
