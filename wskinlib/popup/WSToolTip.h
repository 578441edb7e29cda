#pragma once

#include "pellow/pellow.h"
#include "tavlon/imtimer.h"
#include "wskinlib/WSkin.h"

/// The window of one tooltip: it waits, appears below the cursor and fades in. Closing it is its popup's business.
class CWSToolTip : public CPellowX, public CWSkinEvent, public WLTimerEvent {
    IM_CLASS(CWSToolTip, CPellowX, "QUILLET")

    void SetSource(CWSToolTipEvent* source) { _SetObj(m_source, source); }
    CWSToolTipEvent* GetSource() const { return m_source.Get(); }
    /// Sizes the window for the text and puts it at a screen point.
    void LayoutText(int x, int y, const wchar_t* text);
    /// With no delay the window stays where `LayoutText` put it.
    void StartShow(int delayMs);

    void OnCreate() override;
    void OnUninit() override;
    void OnSkinPaintBegin(IWSkin* skin, wnd_lib::WLDC& dc) override;
    void OnTimer(WLTimer* timer) override;

private:
    bool HasValidSource() const { return m_source && m_source->IsTipValid(); }
    bool AsksForNextLine() const { return m_source && m_source->IsSupportNextLine(); }
    bool IsCursorOverSource(POINT cursor) const;
    void PlaceAt(POINT cursor);

    CWSkinObj m_skin;
    bool m_awaitsPlacing = false;
    int m_alpha = 0;
    CImTimer m_timer;
    CWSCtrl m_textCtrl;
    TWSWeak<CWSToolTipEvent> m_source;
};

class CWSToolTipLib final : public IWSToolTipLib {
public:
    static CWSToolTipLib* GetInstance();

    CImObT<IWSToolTipPopup> NewToolTipPopup() override;
};
