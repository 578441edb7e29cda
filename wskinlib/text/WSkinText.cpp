/*
 * Draws a caption as up to three strings in one rectangle, prefix, text and suffix, and measures
 * it. Draw takes the prefix's width off the left, then either hands the rest to DrawString, which
 * a derived class can replace, or divides it between text and suffix. The text object further down
 * gets its rectangle from its control and measures with the window of that control's owner;
 * without a control it answers with small fixed values.
 */
#include "wskinlib/WSkinText.h"

#include <algorithm>

#include "control/PaintFonts.h"
#include "control/ScopedCharExtra.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRes.h"

using namespace wnd_lib;

namespace {

/// For strings that stand side by side, each in a rectangle of its own.
constexpr UINT kPieceFormat = DT_SINGLELINE | DT_VCENTER | DT_EXPANDTABS | DT_NOPREFIX | DT_END_ELLIPSIS;
// These flags fold or shorten a text to the given width. Measure drops them because it asks with
// width 0 and wants the natural size.
constexpr UINT kFitToWidth = DT_WORDBREAK | DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS;
constexpr WLSize kSizeWithoutCtrl(6, 6);

HWND WindowOf(const CWSCtrl& ctrl) {
    IWSkin* owner = ctrl->GetOwner();
    return owner ? owner->GetWnd().m_hWnd : nullptr;
}

// DT_CALCRECT makes this measure without drawing. DT_MODIFYSTRING has to go because the text is
// const.
WLSize CalcRect(HDC dc, const wchar_t* text, int width, UINT format) {
    // Aligned in a rectangle of no height, a line would be reported without the part that sticks out above.
    format &= ~(DT_VCENTER | DT_BOTTOM | DT_MODIFYSTRING);
    WLRect rect(0, 0, width, 0);
    ::DrawTextW(dc, g_strHelp->NotNull(text), -1, &rect, format | DT_CALCRECT);
    return rect.Size();
}

}  // namespace

void CWSkinText::Draw(CWSCtrl owner, WLDC& dc) {
    if (owner.IsNull())
        return;

    WLRect rect = TextRect();
    if (!m_prefixText->IsEmpty()) {
        const int end = rect.left + Measure(dc, m_prefixText->GetStr()).cx;
        Put(dc, {rect.left, rect.top, end, rect.bottom}, OrTextColor(m_prefixColor), m_prefixText->GetStr(),
            kPieceFormat);
        rect.left = end;
    }
    if (m_suffixText->IsEmpty())
        DrawString(dc, &rect, FontHandle(), Adjusted(m_color), m_text->GetStr(), m_format);
    else
        DrawWithSuffix(dc, rect);
}

// The suffix follows the text directly if both fit; otherwise it keeps its full width at the right
// and the text gets the rest. In a rectangle from 0 to 100 with a suffix of 30, a text of 60
// splits at 60, and one of 90 at 70.
void CWSkinText::DrawWithSuffix(HDC dc, const WLRect& rect) const {
    const int textWidth = Measure(dc, m_text->GetStr()).cx;
    const int suffixWidth = Measure(dc, m_suffixText->GetStr()).cx;
    const bool fits = textWidth + suffixWidth <= rect.Width();
    const int split = fits ? rect.left + textWidth : rect.right - suffixWidth;
    const UINT format = fits ? kPieceFormat : m_format;
    Put(dc, {rect.left, rect.top, split, rect.bottom}, m_color, m_text->GetStr(), format);
    Put(dc, {split, rect.top, rect.right, rect.bottom}, OrTextColor(m_suffixColor), m_suffixText->GetStr(), format);
}

void CWSkinText::DrawString(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format) {
    g_skinLib->DrawTextGDI(dc, rect, font, color, text, format, m_charExtra);
}

void CWSkinText::Put(HDC dc, WLRect rect, COLORREF color, const wchar_t* text, UINT format) const {
    g_skinLib->DrawTextGDI(dc, &rect, FontHandle(), color, text, format, m_charExtra);
}

WLRect CWSkinText::TextRect() {
    WLRect rect;
    GetTextRect(&rect);
    return rect;
}

// Negative extra spacing counts as 0 here. Without DT_SINGLELINE, line breaks inside the text
// count towards the size.
WLSize CWSkinText::Measure(HDC dc, const wchar_t* text) const {
    const wnd_lib::WLScopedSelect font = SelectTextFont(dc, FontHandle());
    const ScopedCharExtra spacing(dc, std::max(m_charExtra, 0));
    return m_format & DT_SINGLELINE ? WLDC(dc).GetTextExtentW(text) : CalcRect(dc, text, 0, m_format & ~kFitToWidth);
}

COLORREF CWSkinText::Adjusted(COLORREF color) const {
    return g_skinRes->AdjustTextColor(color, m_colorAdjust, m_colorAdjustFactor);
}

int CWSkinTextX::Init() {
    if (_IsNull())
        return 0;
    m_color = 0;
    m_format = kDefaultFormat;
    m_text.Clear();
    m_prefixText.Clear();
    m_suffixText.Clear();
    m_clipByParent = 0;
    SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL);
    return 1;
}

int CWSkinTextX::SetFontW(const wchar_t* face, long size, long weight, int italic, int underline, int strikeOut) {
    _SetObj(m_font, QO_GetGlobal()->GetResFont(face, size, weight, italic, underline, strikeOut));
    return m_font.IsNotNull();
}

// If clipping by parent is on, the right edge is cut to the smallest one among the ancestors: 300
// under parents that end at 250 and 400 becomes 250. The other edges stay.
void CWSkinTextX::GetTextRect(RECT* rect) {
    if (!rect)
        return;
    if (m_ctrl.IsNull()) {
        *rect = {0, 0, 1, 1};
        return;
    }
    m_ctrl->GetCtrlTextRect(rect);
    if (m_clipByParent != 1)
        return;
    for (CWSCtrl above = m_ctrl->GetParent(); above.IsNotNull(); above = above->GetParent())
        rect->right = std::min(rect->right, above->GetRect().right);
}

// The control may set the width itself in OnTextObjAdjustWidth and says so with a nonzero result.
// That call can run outside code, so keepAlive holds this object meanwhile.
void CWSkinTextX::AdjustWidth(int extra, int rightMargin) {
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const CWSCtrlGuard ctrl(m_ctrl);
    if (ctrl.IsNull() || ctrl->OnTextObjAdjustWidth(extra, rightMargin))
        return;

    WLSize size;
    CalcTextSizeW(m_text->GetStr(), &size);
    int width = size.cx + extra;
    // A negative rightMargin means no limit. A text of 120 with 10 extra wants 130, but a parent
    // 200 wide, a margin of 20 and a position of 60 leave 120.
    if (const CWSCtrl parent = ctrl->GetParent(); rightMargin >= 0 && parent.IsNotNull())
        width = std::min<int>(width, parent->GetSize().cx - rightMargin - ctrl->GetPos().x);
    ctrl->SetSizeX(width, 1);
}

void CWSkinTextX::CalcTextSizeW(const wchar_t* text, SIZE* size) {
    if (size)
        *size = m_ctrl.IsNull() ? kSizeWithoutCtrl : Measure(WLClientDC(WindowOf(m_ctrl)), text);
}

// Unlike Measure, this keeps the wrapping flags, so DT_WORDBREAK folds the text at width. Without
// a control, usedWidth is not written.
int CWSkinTextX::CalcTextHeightW(const wchar_t* text, int width, int* usedWidth) {
    if (m_ctrl.IsNull())
        return kSizeWithoutCtrl.cy;

    const WLClientDC dc(WindowOf(m_ctrl));
    const wnd_lib::WLScopedSelect font = SelectTextFont(dc, FontHandle());
    const WLSize size = CalcRect(dc, text, width, m_format);
    if (usedWidth)
        *usedWidth = size.cx;
    return size.cy;
}

// The widened string is a temporary that lives until the call using it has returned; the other A
// methods rely on this too.
void CWSkinTextX::CalcTextSizeA(const char* text, SIZE* size) {
    CalcTextSizeW(g_strHelp->Widen(text).c_str(), size);
}

int CWSkinTextX::CalcTextHeightA(const char* text, int width, int* usedWidth) {
    return CalcTextHeightW(g_strHelp->Widen(text).c_str(), width, usedWidth);
}

void CWSkinTextX::SetPrefixTextA(const char* text) {
    SetPrefixTextW(g_strHelp->Widen(text).c_str());
}

void CWSkinTextX::SetSuffixTextA(const char* text) {
    SetSuffixTextW(g_strHelp->Widen(text).c_str());
}
