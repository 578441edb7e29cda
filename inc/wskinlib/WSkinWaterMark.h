#pragma once

#include "wskinlib/WSkinDraw.h"

/// Covers a rectangle with a faint number, repeated in a grid. Drawing it is the host's business.
class IWSkinDrawStringWaterMark : public IImInterface {
    IM_INTERFACE(IWSkinDrawStringWaterMark, "KELDRA")

    /// As 0xRRGGBB, unlike a `COLORREF`.
    virtual void SetColor(int color) {}
    /// 2 at first: barely visible.
    virtual void SetAlpha(BYTE alpha) {}
    /// Only kept for the host.
    virtual void SetShow(BYTE show) {}
    virtual BYTE IsShow() { return 0; }
    /// Takes a decimal number. What is drawn is that number disguised, with a check digit.
    virtual void SetWaterMarkText(const wchar_t* number) {}
    virtual void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) {}
};

class QUILLET_API CWSkinDrawStringWaterMark : public CWSkinDraw, public IWSkinDrawStringWaterMark {
    IM_CLASS(CWSkinDrawStringWaterMark, CWSkinDraw, "RINDAL")
    IM_PART(IWSkinDrawStringWaterMark)

    void SetColor(int color) override { _SetObj(m_color, color); }
    void SetAlpha(BYTE alpha) override { _SetObj(m_alpha, alpha); }
    void SetShow(BYTE show) override { _SetObj(m_show, show); }
    BYTE IsShow() override { return m_show; }
    void SetWaterMarkText(const wchar_t* number) override;
    void Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) override;

    /// The text that is drawn.
    const wchar_t* GetText() const { return m_text.c_str(); }

private:
    BYTE m_alpha = 2;
    int m_color = 0x008700;
    BYTE m_show = 0;
    std::wstring m_text;
};
