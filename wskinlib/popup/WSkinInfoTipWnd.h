#pragma once

#include <string>

#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/WSkin.h"

/// What a balloon shows; it is read when the window is created.
struct InfoTipLook {
    int width = 100;
    int arrowOffset = 40;  ///< from the right edge to the arrow's centre
    std::wstring text;
    std::wstring linkText;
    int linkId = 0;
    CImg image;
    int above = 0;
    COLORREF borderColor = RGB(13, 118, 193);
    int layered = 0;
};

/// The balloon of an info tip: a box with an arrow, a text or a picture, and perhaps a link.
class CWSkinInfoTipWnd : public wnd_lib::WLWnd, public CWSkinEvent {
public:
    /// `holder` is the object that this window is a member of, kept alive while the sink is being told something.
    explicit CWSkinInfoTipWnd(CImOQuery& holder) : m_holder(holder) {}

    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnBtnClickUp(CWSCtrl btn) override;
    int OnSkinCustomPaint(HDC dc, CWSCtrl root) override;

    InfoTipLook m_look;
    TWSWeak<IWSkinInfoTipEvent> m_pEvent;

private:
    struct Layout;

    void BuildContent();
    void AddText(Layout& layout);
    void AddImage(Layout& layout);
    void AddLink(Layout& layout);

    CImOQuery& m_holder;
    CWSkinObj m_skin;
    CWSCtrl m_link;
};
