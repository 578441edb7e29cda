/*
 * Makes the text painter a control that scrolls: it breaks the text for its own size, shows a
 * vertical bar when the text is taller than the view, and paints at m_scrollPos. UpdateText
 * settles the lines, the bar's visibility, the scroll position and the bar's range, in that order.
 * The bar reports back through the Scroll methods, which act only if it is this control's own. A
 * click on the clickable range leaves as a posted event.
 */
#include "wskinlib/WSkinRTextCtrl.h"

#include <algorithm>

#include "range/Scrolling.h"
#include "tavlon/imlog.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinClip.h"

using namespace wnd_lib;

namespace {

constexpr int kScrollBarWidth = 15;

}  // namespace

CWSkinRTextCtrl::~CWSkinRTextCtrl() {
    CWSkinRTextCtrl::Destroy();
}

int CWSkinRTextCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    if (CWSkinCtrlRText::Create(owner, std::move(parent)))
        return 1;
    IM_LOG_FAILED("!CWSkinRTextCtrlBase::Create( pWnd , pParent )");
    Destroy();
    return 0;
}

void CWSkinRTextCtrl::Destroy() {
    m_scrollPos = 0;
    m_textMargin = kDefaultMargin;
    TakeScrollBar();
    CWSkinCtrlRText::Destroy();
}

void CWSkinRTextCtrl::_OnPaint(WLDC& dc) {
    const WLRect rect = TextRect();
    const CWSDCClipLock clip(dc, rect, GetOwner(), CWSDCClipLock::kNested);
    OnPaintText(rect, m_scrollPos, dc);
}

// Moving the control does not affect the line breaks, so only a new size lays the text out again.
void CWSkinRTextCtrl::_OnCtrlRectChange() {
    if (GetRect().Size() != GetLastRect().Size())
        UpdateText(0);
}

void CWSkinRTextCtrl::DoLBtnClickUp() {
    m_poster.PostEvent(CWSkinPostedEvent::MakeEvent<CWSkinRTextBtnEvent>(this, CWSkinRTextBtnEvent::kClickUp));
}

void CWSkinRTextCtrl::GetTextRect(RECT* rect) {
    if (rect)
        *rect = TextRect();
}

// A visible bar narrows the text: in a control 200 wide, a margin of 5 and a bar of 15 leave 175
// for the lines.
WLRect CWSkinRTextCtrl::TextRect() {
    const int barWidth = m_scrollBar->GetVisible() ? m_scrollBar->QueryScrollBar()->GetCellWidth() : 0;
    return GetRect().Deflate(m_textMargin, m_textMargin, m_textMargin + barWidth, m_textMargin);
}

int CWSkinRTextCtrl::CalcTextHeight(int* width, int withMargin) {
    const int margins = withMargin == 1 ? 2 * m_textMargin : 0;
    const int height = CWSkinRText::CalcTextHeight(width);
    if (width)
        *width += margins;
    return height + margins;
}

int CWSkinRTextCtrl::CalcTextSizeW(int width, const wchar_t* text, SIZE* size) {
    return GetOwner() && CWSkinRText::CalcTextSizeW(width, text, size, WLClientDC(GetOwnerWnd()));
}

void CWSkinRTextCtrl::UpdateText(int width) {
    if (!GetOwner())
        return;
    LayOut(width);

    // SetVisible can run code that deletes this control; self shows that, and no member may be
    // touched afterwards.
    const CWSCtrlGuard self(this);
    const CWSCtrlGuard bar(GetScrollBar());
    const int wasVisible = bar->GetVisible();
    bar->SetVisible(!GetLines().empty() && MaxScrollPos() > 0);
    if (self.IsNull())
        return;
    // The bar takes width from the text, so when it appears or goes, lines broken to fit the text
    // rectangle no longer match it.
    if (bar->GetVisible() != wasVisible)
        LayOut(width);

    // A shorter text pulls the position back: a height of 120 in a view of 100 allows at most 20,
    // a height of 90 only 0.
    m_scrollPos = std::min(m_scrollPos, MaxScrollPos());
    SetScrollRange(bar, TextHeight(), TextRect().Height(), m_scrollPos);
}

void CWSkinRTextCtrl::LayOut(int width) {
    UpdateLines(width > 0 ? width : TextRect().Width(), WLClientDC(GetOwnerWnd()));
}

int CWSkinRTextCtrl::MaxScrollPos() {
    return std::max(TextHeight() - TextRect().Height(), 0);
}

// Replaces the bar with the given one, or with a new one if none is given. Removing and creating a
// bar can each end this control, hence the repeated checks of self. The bar stays hidden until
// UpdateText finds a need for it.
int CWSkinRTextCtrl::SetScrollBar(CWSCtrl given, int defaultLook) {
    CWSCtrlGuard bar(std::exchange(given, {}));
    const CWSCtrlGuard self(this);
    RemoveScrollBar();
    if (self.IsNotNull() && bar.IsNull())
        bar = CreateScrollBar(defaultLook == 1);
    if (self.IsNotNull()) {
        m_scrollBar.Value() = bar;
        bar->SetVisible(0);
    }
    return 1;
}

CWSCtrl CWSkinRTextCtrl::CreateScrollBar(bool defaultLook) {
    // Whatever deletes this control meanwhile takes the bar, its child, along.
    CWSkinEvent* listener = this;
    const CWSCtrlGuard bar(g_skinRes->CreateScrollBarV(GetOwner(), this, nullptr));
    bar->SetFromRTWB(0, 1, kScrollBarWidth, 1, 1);
    if (defaultLook)
        bar->LoadConfig("scrollbarv_config");
    bar->SetSkinEvent(listener);
    // A content of 1 in a view of 1 leaves nothing to scroll until UpdateText sets the real
    // values.
    SetScrollRange(bar, 1, 1, 0);
    return bar;
}

void CWSkinRTextCtrl::RemoveScrollBar() {
    RemoveChild(TakeScrollBar());
}

CWSCtrl CWSkinRTextCtrl::TakeScrollBar() {
    // A bar that is no child of this control may outlive it.
    if (m_scrollBar->GetSkinEvent() == this)
        m_scrollBar->SetSkinEvent(nullptr);
    return std::exchange(m_scrollBar.Value(), CWSCtrl());
}

int CWSkinRTextCtrl::ScrollLineUp(CWSCtrl bar) {
    if (IsOwnBar(bar))
        ScrollTo(GetLines().empty() ? 0 : std::max(m_scrollPos - GetLines().front().height, 0));
    return 1;
}

// Returns 0 only when there are lines and the end is already reached. One step is the height of
// the first line, held at the limit: from 90, with a height of 16 and a limit of 100, it goes to
// 100.
int CWSkinRTextCtrl::ScrollLineDown(CWSCtrl bar) {
    if (!IsOwnBar(bar))
        return 1;
    if (!GetLines().empty() && m_scrollPos >= MaxScrollPos())
        return 0;
    ScrollTo(GetLines().empty() ? 0 : std::min(m_scrollPos + GetLines().front().height, MaxScrollPos()));
    return 1;
}

int CWSkinRTextCtrl::ScrollPos(CWSCtrl bar, int pos) {
    if (IsOwnBar(bar))
        ScrollTo(pos);
    return 1;
}

// While tracking, the bar itself supplies the position, so unlike ScrollTo this does not send it
// back with SetPos.
int CWSkinRTextCtrl::ScrollTrack(CWSCtrl bar, int pos) {
    if (IsOwnBar(bar)) {
        m_scrollPos = pos;
        Invalidate();
    }
    return 1;
}

void CWSkinRTextCtrl::ScrollTo(int pos) {
    m_scrollBar->QueryScrollBar()->SetPos(pos);
    if (std::exchange(m_scrollPos, pos) != pos)
        Invalidate();
}

void CWSkinRTextBtnEvent::Deliver(CWSkinEvent& listener, const CWSCtrl& sender, int kind, int param) {
    if (kind == kClickUp)
        listener.OnBtnClickUp(CWSCtrlLent(sender));
}
