#include "popup/WSToolTip.h"

#include <algorithm>

#include "pellow/wndlib.h"
#include "popup/Bubble.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkinRText.h"

using namespace wnd_lib;

namespace {

constexpr int kTextInset = 4;
constexpr int kTextSlack = 4;
constexpr int kBelowCursor = 22;
constexpr unsigned kFadeIntervalMs = 50;
constexpr int kFadeStep = 100;
constexpr int kOpaque = 255;
constexpr COLORREF kBorderColor = RGB(156, 156, 156);
constexpr int kBorderRounding = 3;

}  // namespace

void CWSToolTip::OnCreate() {
    ModifyExStyle(0, WS_EX_TOOLWINDOW);
    CreateBubbleSkin(m_skin, m_hWnd, 1);
    m_skin.SetSkinEvent(this);
    m_textCtrl = g_skinRes->CreateRTextCtrl(&m_skin, {}, 0);
    m_textCtrl->SetFromLTRB(kTextInset, kTextInset, kTextInset, kTextInset, 1);
    if (AsksForNextLine())
        m_textCtrl->QueryRText()->SetFormat(DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
    GetShadowWnd()->SetOffset(0, 0);
}

void CWSToolTip::OnUninit() {
    m_source = {};
    m_timer.Stop();
    m_textCtrl.Clear();
    m_skin.Destroy();
}

void CWSToolTip::LayoutText(int x, int y, const wchar_t* text) {
    if (g_strHelp->IsEmpty(text)) {
        m_textCtrl->QueryRText()->SetTextW(L"");
        return;
    }

    // It reads backwards, and sources rely on it: one that asks for line breaks gets a single line.
    const bool wraps = !AsksForNextLine();
    const int maxWidth = m_source ? m_source->GetTipMaxWidth() : CWSToolTipEvent::kDefaultTipMaxWidth;
    IWSkinRText* lines = m_textCtrl->QueryRText();
    lines->SetSupportNextLine(wraps);
    lines->SetTextW(text);
    WLSize textSize;
    lines->CalcTextSizeW(maxWidth, text, &textSize);
    WLSize size;
    m_textCtrl->CalcOwnerWndSize(&textSize, &size);
    SetWindowPos(HWND_TOPMOST, x, y, size.cx + kTextSlack, size.cy + kTextSlack, SWP_NOACTIVATE);
}

void CWSToolTip::StartShow(int delayMs) {
    if (!IsValid())
        return;
    m_timer.Stop();
    m_awaitsPlacing = delayMs != 0;
    m_alpha = 0;
    m_skin.SetWndAlpha(0);
    m_timer.Start(delayMs > 0 ? delayMs : kFadeIntervalMs, this);
}

bool CWSToolTip::IsCursorOverSource(POINT cursor) const {
    // Finding the window sends hit tests, whose handlers may end the source.
    const HWND wnd = ::WindowFromPoint(cursor);
    if (!HasValidSource()) {
        IM_LOG_INFO("m_ptipCtrl error");
        return false;
    }
    if (wnd != m_source->GetTipCtrlWnd())
        return false;
    ::ScreenToClient(wnd, &cursor);
    WLRect rect;
    m_source->GetTipCtrlRect(&rect);
    return m_source->OnTipReserved(cursor.x, cursor.y) || rect.PtInRect(cursor);
}

void CWSToolTip::PlaceAt(POINT cursor) {
    const WLSize size = m_skin.GetRootCtrl()->GetSize();
    const WLRect work = g_wndLib->GetMonitorRect(&cursor, MONITOR_AREA_WORK);
    const int x = std::min(std::max(cursor.x, work.left), work.right - size.cx);
    const int below = cursor.y + kBelowCursor;
    const int y = below + size.cy > work.bottom ? cursor.y - size.cy : below;
    SetWindowPos(HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CWSToolTip::OnTimer(WLTimer* timer) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    WLPoint cursor;
    ::GetCursorPos(&cursor);
    if (!HasValidSource() || !IsCursorOverSource(cursor)) {
        m_timer.Stop();
    } else if (std::exchange(m_awaitsPlacing, false)) {
        m_timer.Restart(kFadeIntervalMs);
        PlaceAt(cursor);
    } else {
        m_alpha = std::min(m_alpha + kFadeStep, kOpaque);
        if (m_alpha == kOpaque)
            m_timer.Stop();
        m_skin.SetWndAlpha(static_cast<BYTE>(m_alpha));
        Show(TRUE);
    }
}

void CWSToolTip::OnSkinPaintBegin(IWSkin* skin, WLDC& dc) {
    const WLPen pen(PS_SOLID, 1, kBorderColor);
    const WLScopedSelect selectedPen(dc, pen);
    const WLScopedSelect selectedBrush(dc, ::GetStockObject(WHITE_BRUSH));
    dc.RoundRect(GetClientRect(), kBorderRounding, kBorderRounding);
}
