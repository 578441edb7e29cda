#include "popup/WSkinInfoTipWnd.h"

#include <imm.h>

#include "wskinlib/IWSkinRText.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/IWSkinText.h"
#include "wskinlib/WSkinDrawBack.h"
#include "wskinlib/WSkinRgn.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kLinkColor = RGB(0, 0, 255);
constexpr int kTextMargin = 10;
constexpr int kImageMargin = 3;
constexpr SIZE kLinkSize = {20, 18};
constexpr int kLinkGap = 2;

void CloseInputMethod(HWND wnd) {
    if (const HIMC context = ::ImmGetContext(wnd)) {
        if (::ImmGetOpenStatus(context))
            ::ImmSetOpenStatus(context, FALSE);
        ::ImmReleaseContext(wnd, context);
    }
}

}  // namespace

/// Cuts away what the arrow leaves unpainted, and so black, of its strip.
class CWSkinRgnForTip : public CWSkinRgn {
    IM_CLASS(CWSkinRgnForTip, CWSkinRgn, "RINDAL")

    int CreateWndRgn(int width, int height, WLDC* dc, WLRgn* region) override {
        return _IsNotNull() &&
               g_skinLib->MakeCornerRgn(width, 0, width, 0, atBottom ? 0 : arrowHeight, atBottom ? arrowHeight : 0,
                                        GetTransColor(), width, height, dc, region);
    }
    COLORREF GetTransColor() override { return RGB(0, 0, 0); }
    int IsRgnValid() override { return _IsNotNull(); }

    int arrowHeight = 0;
    bool atBottom = false;
};

struct CWSkinInfoTipWnd::Layout {
    int arrowAbove = 0;  ///< the height of the arrow's strip at the top; one of the two is 0
    int arrowBelow = 0;
    int margin = kTextMargin;
    int height = 0;
    int textHeight = 0;
    int lineEnd = -1;  ///< of a text that has one line
    int lineInterval = 0;
};

void CWSkinInfoTipWnd::BuildContent() {
    m_skin.Create(m_hWnd, 0);
    m_skin.SetSkinEvent(this);

    const CImObT<CWSkinDrawBackImageTip> face = New<CWSkinDrawBackImageTip>();
    face->m_arrow.SetW(m_look.above ? L"image\\public\\i_infotips2.png" : L"image\\public\\i_infotips.png");
    face->m_arrowOffset = m_look.arrowOffset;
    face->m_borderColor = m_look.borderColor;
    face->m_arrowAtBottom = m_look.above;
    m_skin.SetBkDraw(face);

    const CImObT<CWSkinRgnForTip> shape = New<CWSkinRgnForTip>();
    shape->arrowHeight = face->m_arrow.GetHeight();
    shape->atBottom = m_look.above;
    m_skin.SetRgnParam(shape);

    Layout layout;
    (m_look.above ? layout.arrowBelow : layout.arrowAbove) = face->m_arrow.GetHeight();
    if (!m_look.text.empty())
        AddText(layout);
    else if (m_look.image.IsNotNull())
        AddImage(layout);
    if (!m_look.linkText.empty())
        AddLink(layout);
    SetWindowPos(HWND_TOPMOST, 0, 0, m_look.width, layout.height, SWP_NOACTIVATE);
}

void CWSkinInfoTipWnd::AddText(Layout& layout) {
    const CWSCtrl ctrl = g_skinRes->CreateRTextCtrl(&m_skin, {}, 0);
    ctrl->SetFromLTWB(kTextMargin, layout.arrowAbove + kTextMargin, m_look.width - 2 * kTextMargin,
                      layout.arrowBelow + kTextMargin, 1);
    IWSkinRText* text = ctrl->QueryRText();
    text->SetTextW(m_look.text.c_str());
    if (text->GetLineCount() == 1) {
        CWSkinRTextLine line;
        text->GetLine(0, line);
        layout.lineEnd = line.width + kTextMargin;
        layout.lineInterval = text->GetLineInterval();
        text->SetFormat(0);
    }
    layout.textHeight = text->CalcTextHeight(nullptr, 1);
    layout.height = layout.arrowAbove + layout.arrowBelow + layout.textHeight + 2 * kTextMargin;
}

void CWSkinInfoTipWnd::AddImage(Layout& layout) {
    const CWSCtrl ctrl = g_skinRes->CreateStaticDraw(&m_skin, {});
    const WLSize size = m_look.image.GetSize();
    ctrl->QueryStatic()->SetBkImage(m_look.image, kNoColor);
    const int strip = layout.arrowAbove + layout.arrowBelow;
    ctrl->SetAnchors({WSAnchor::kNear, kImageMargin, size.cx},
                     {m_look.above ? WSAnchor::kFar : WSAnchor::kNear, strip + kImageMargin, size.cy}, 1);
    layout.margin = kImageMargin;
    layout.height = strip + size.cy + 2 * kImageMargin;
}

void CWSkinInfoTipWnd::AddLink(Layout& layout) {
    m_link = g_skinRes->CreateLinkButton(&m_skin, {});
    m_link->SetFromLBWH(layout.margin, layout.margin, kLinkSize.cx, kLinkSize.cy, 1);
    m_link->SetId(m_look.linkId);
    m_link->SetSkinEvent(this);
    m_link->QueryText()->SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL, 0, 0, 0);
    m_link->QueryStringBtn()->SetText(m_look.linkText.c_str(), DT_CENTER | DT_SINGLELINE, kLinkColor, kLinkColor,
                                      kLinkColor);
    m_link->QueryStringBtn()->SetAlwaysUnderline(1);

    WLSize size;
    m_link->QueryText()->CalcTextSizeW(m_look.linkText.c_str(), &size);
    if (layout.lineEnd != -1 && size.cx + layout.lineEnd + layout.margin < m_look.width) {
        const int top = layout.arrowAbove + layout.lineInterval + layout.margin - 1;
        m_link->SetFromLTWH(layout.lineEnd + kLinkGap, top, size.cx, layout.textHeight, 1);
    } else {
        layout.height += kLinkSize.cy;
    }
    m_link->QueryText()->AdjustWidth(0, -1);
}

LRESULT CWSkinInfoTipWnd::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const wnd_lib::WLHeld<CImObj> keepAlive(m_holder._ThisObj());
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN) {
        CloseInputMethod(m_hWnd);
    } else if (message == WM_CREATE) {
        BuildContent();
    } else if (message == WM_DESTROY) {
        m_skin.Destroy();
        if (m_pEvent)
            m_pEvent->InfoTip_OnDestroy();
    }
    return WLWnd::ProcessMessage(message, wParam, lParam);
}

void CWSkinInfoTipWnd::OnBtnClickUp(CWSCtrl btn) {
    if (!btn.IsSameLive(m_link))
        return;
    const wnd_lib::WLHeld<CImObj> keepAlive(m_holder._ThisObj());
    if (m_pEvent)
        m_pEvent->InfoTip_OnInfoTipBtnClickUp(btn->GetId());
    if (btn.IsNotNull())
        PostMessageW(WM_CLOSE);
}

int CWSkinInfoTipWnd::OnSkinCustomPaint(HDC dc, CWSCtrl root) {
    return m_look.layered && m_skin.LayeredSkinPaint(dc, std::move(root));
}
