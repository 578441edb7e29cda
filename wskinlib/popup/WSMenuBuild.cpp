#include <windows.h>
// The input-method header needs the types of the one above.
#include <imm.h>

#include "pellow/wndlib.h"
#include "popup/WSMenu.h"
#include "tavlon/imlog.h"
#include "theme/StockFrame.h"
#include "wskinlib/IWSkinRes.h"

using wnd_lib::WLRect;
using wnd_lib::WLSize;

namespace {

constexpr int kDefaultInset = 5;
constexpr int kFrameCornerSize = 5;
constexpr int kPictureCornerSize = 7;
constexpr int kIconStripWidth = 28;
constexpr COLORREF kIconStripColor = RGB(237, 243, 249);
constexpr COLORREF kPlainCenterColor = RGB(241, 250, 255);

CImObT<CWSkinDraw> NewFrameFace(IWSkinDrawBackImageAlpha& source, const CImObT<IWSkinDrawCallBack>& callBack) {
    const CImObT<IWSkinDrawBackImageAlpha> face = NewStockFrame();
    face->SetDrawCallBack(callBack);
    face->SetDrawFrame(g_skinRes->GetFrameMode());
    face->SetBackWeight(1 - source.GetBodyWeight());
    face->SetTitleHeight(0);
    return face;
}

CImObT<CWSkinDraw> NewPlainFace(bool iconColumn, const CImObT<IWSkinDrawCallBack>& callBack) {
    const CImObT<IWSkinDrawBackImageEx> face = g_skinRes->NewDrawBackImageEx();
    face->SetImage(iconColumn ? "image\\MenuBackGround\\MenuBG.png" : "image\\MenuBackGround\\MenuBG2.png",
                   kMagentaKey);
    face->SetDrawCallBack(callBack);
    face->SetColor(kPlainCenterColor);
    face->SetMargins(35, 5, 5, 5);
    return face;
}

struct Span {
    int first;
    int last;
};

/// Where a window of `length` starts on one axis: on the side asked for, else on the other one. One that fits on
/// neither starts at the work area's first edge, so that its first rows stay within the mouse's reach.
int PlaceOnAxis(int length, Span anchor, Span workArea, bool align, bool backwards, bool mayFlip) {
    const int after = align ? anchor.first : anchor.last;
    const int before = (align ? anchor.last : anchor.first) - length;
    const bool fitsAfter = after + length <= workArea.last;
    const bool fitsBefore = before >= workArea.first;
    if (!mayFlip || (backwards ? fitsBefore : fitsAfter))
        return backwards ? before : after;
    if (backwards ? fitsAfter : fitsBefore)
        return backwards ? after : before;
    return workArea.first;
}

}  // namespace

CWSMenu::CWSMenu(CImOQuery& holder) : m_holder(holder) {}

void CWSMenu::SetMenuParam(const CImObT<IImIMap>& params) {
    const auto read = [&]<class T>(unsigned key, T& field) {
        const CImObj value = params->GetAt(key);
        if (value.IsNull())
            return;
        if constexpr (std::is_same_v<T, bool>)
            field = value.GetBool();
        else if constexpr (std::is_integral_v<T>)
            field = static_cast<T>(value.GetInt());
        else
            field = value;
    };
    read(WSMENU_PARAM_LEFT_INSET, m_look.insets.left);
    read(WSMENU_PARAM_TOP_INSET, m_look.insets.top);
    read(WSMENU_PARAM_RIGHT_INSET, m_look.insets.right);
    read(WSMENU_PARAM_BOTTOM_INSET, m_look.insets.bottom);
    read(WSMENU_PARAM_ITEM_HEIGHT, m_look.rows.height);
    read(WSMENU_PARAM_ITEM_GAP, m_look.rows.gap);
    read(WSMENU_PARAM_TEXT_LEFT, m_look.rows.textLeft);
    read(WSMENU_PARAM_TEXT_RIGHT, m_look.rows.textRight);
    read(WSMENU_PARAM_DRAW_CALLBACK, m_look.drawCallBack);
    read(WSMENU_PARAM_RGN_KEY, m_look.rgnKey);
    read(WSMENU_PARAM_SHADOW, m_look.shadow);
    read(WSMENU_PARAM_FLIP, m_bFlip);
    for (unsigned i = 0; i < m_look.rows.colors.size(); ++i)
        read(WSMENU_PARAM_COLOR1 + i, m_look.rows.colors[i]);
    if (m_look.insets.right != Insets::kUnset)
        m_look.rows.rightGap = m_look.insets.right;
}

void CWSMenu::SetPlace(const RECT& anchor, unsigned flags, unsigned placeMode) {
    m_rcAnchor = anchor;
    m_uFlags = flags;
    m_nPlaceMode = placeMode;
}

void CWSMenu::Open(const char* className, HWND owner) {
    Create(WS_EX_TOOLWINDOW, className, nullptr, WS_POPUP, nullptr, owner);
    ShowWindow(SW_SHOW);
    UpdateWindow();
}

void CWSMenu::OnCreate() {
    if (!m_skin.Create(m_hWnd, 0)) {
        IM_LOG_FAILED("!m_skin.Create( m_hWnd )");
        return;
    }
    m_skin.SetSkinEvent(this);

    const Insets usual = SetBackground();
    const auto inset = [&](int Insets::* side) {
        return m_look.insets.*side != Insets::kUnset ? m_look.insets.*side : usual.*side;
    };
    const Insets insets = {inset(&Insets::left), inset(&Insets::top), inset(&Insets::right), inset(&Insets::bottom)};
    m_itemArea = g_skinRes->CreateStaticColor(&m_skin, {});
    m_itemArea->SetFromLTRB(insets.left, insets.top, insets.right, insets.bottom, 1);
    m_itemArea->SetAcceptMouseMsg(1);
    m_itemArea->SetProcessMouseMsg(0);

    MenuRows rows = BuildMenuRows(m_itemArea, m_desc, m_look.rows);
    if (!m_hWnd)
        return;
    m_senders = std::move(rows.senders);
    m_shownItems = std::move(rows.items);
    for (const CWSCtrl& sender : m_senders)
        sender->SetSkinEvent(this);

    // An input method would swallow the mnemonics.
    ::ImmAssociateContext(m_hWnd, nullptr);
    Place({rows.size.cx + insets.left + insets.right, rows.size.cy + insets.top + insets.bottom});
    if (m_look.shadow) {
        m_shadow = g_wndLib->NewShadowWnd();
        m_shadow->Attach(m_hWnd);
        m_shadow->Show();
    }
}

CWSMenu::Insets CWSMenu::SetBackground() {
    if (const wnd_lib::WLHeld<CImObT<CWSkinDraw>> draw(std::exchange(m_draw, {})); draw.IsNotNull()) {
        m_skin.SetBkDraw(draw);
        if (draw->GetRgn().IsNull())
            m_skin.SetRgnParam(kPictureCornerSize, kMagentaKey);
        const CImObT<IWSkinDrawBackImageEx> picture = draw;
        return {kDefaultInset, picture->GetMarginTop(), picture->GetMarginRight(), picture->GetMarginBottom()};
    }
    if (m_look.alphaSrc.IsNotNull()) {
        m_skin.SetBkDraw(NewFrameFace(*m_look.alphaSrc, m_look.drawCallBack));
        m_skin.SetRgnParam(kFrameCornerSize, m_look.rgnKey);
    } else {
        m_skin.SetBkDraw(NewPlainFace(m_desc->GetIconColumn() == 1, m_look.drawCallBack));
        m_skin.SetRgnParam(kPictureCornerSize, kMagentaKey);
    }
    return {kDefaultInset, kDefaultInset, kDefaultInset, kDefaultInset};
}

void CWSMenu::Place(WLSize size) {
    const WLRect work = g_wndLib->GetMonitorRect(nullptr, MONITOR_AREA_WORK);
    const int x = PlaceOnAxis(size.cx, {m_rcAnchor.left, m_rcAnchor.right}, {work.left, work.right},
                              m_nPlaceMode & WSMENU_ALIGN_HORIZONTAL, m_uFlags & WSMENU_OPEN_LEFT, m_bFlip);
    const int y = PlaceOnAxis(size.cy, {m_rcAnchor.top, m_rcAnchor.bottom}, {work.top, work.bottom},
                              m_nPlaceMode & WSMENU_ALIGN_VERTICAL, m_uFlags & WSMENU_OPEN_UP, m_bFlip);
    SetWindowPos(HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE);
}

void CWSMenu::OnSkinPaintBegin(IWSkin*, wnd_lib::WLDC& dc) {
    if (m_desc->GetIconColumn() != 1 || m_look.alphaSrc.IsNull())
        return;
    const WLRect client = GetClientRect();
    dc.FillSolidRect(WLRect(0, 0, kIconStripWidth, client.bottom), kIconStripColor);
    dc.FillSolidRect(WLRect(kIconStripWidth, 0, client.right, client.bottom), RGB(255, 255, 255));
}
