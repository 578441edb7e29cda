/*
 * Holds three captions that paint differently from the plain one. The button caption takes its
 * colour from the button's state, the file caption keeps the extension visible when the string is
 * too long, and the third puts a coloured mark behind a key found in the text. The first and third
 * replace Draw and paint neither prefix nor suffix; the file caption replaces DrawString, which
 * the inherited Draw calls when there is no suffix.
 */
#include <algorithm>
#include <string>

#include "control/PaintFonts.h"
#include "control/ScopedCharExtra.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/WSkinText.h"

using namespace wnd_lib;

namespace {

constexpr COLORREF kDisabledColor = RGB(150, 150, 150);
constexpr COLORREF kKeyMarkColor = RGB(255, 255, 150);
constexpr UINT kFileNameFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
constexpr UINT kExtensionFormat = DT_NOPREFIX | DT_SINGLELINE | DT_BOTTOM;
constexpr size_t kMaxExtension = 255;

/// The end of the path from the last dot of its last element on; empty when there is none.
std::wstring_view ExtensionOf(std::wstring_view path) {
    // Searching for separators as well keeps a folder's dot from counting: "dir.d\file" stops at
    // the backslash and has no extension, while "a.tar.gz" gives ".gz".
    const size_t dot = path.find_last_of(L"./\\");
    const bool found = dot != std::wstring_view::npos && path[dot] == L'.' && path.size() - dot <= kMaxExtension;
    return path.substr(found ? dot : path.size());
}

WLSize ExtentOf(HDC dc, HFONT font, int charExtra, const wchar_t* text) {
    const wnd_lib::WLScopedSelect selected = SelectTextFont(dc, font);
    const ScopedCharExtra spacing(dc, std::max(charExtra, 0));
    return WLDC(dc).GetTextExtentW(text);
}

}  // namespace

void CWSkinBtnTextX::SetColor(COLORREF color) {
    if (_IsNotNull())
        m_color = m_hoverColor = m_pressedColor = color;
}

void CWSkinBtnTextX::Draw(WLDC& dc) {
    if (m_ctrl.IsNull() || m_text->IsEmpty())
        return;

    WLRect rect = TextRect();
    rect.left += m_leftOffset;
    rect.right += m_rightOffset;
    if (GetPressOffset() == 1 && m_ctrl->QueryBtn()->GetState() == IWSkinBtn::STATE_PRESSED)
        rect = rect.Offset(1, 1);
    Put(dc, rect, CurrentColor(), m_text->GetStr(), m_format);
    m_lastDrawRect = rect;
}

// A selected control takes the pressed colour whatever the button's state. The middle button has a
// pressed colour of its own, used only if one is set.
COLORREF CWSkinBtnTextX::CurrentColor() {
    if (m_ctrl->IsSel())
        return StateColor(m_pressedColor, kAdjustSelected);

    IWSkinBtn* button = m_ctrl->QueryBtn();
    switch (button->GetState()) {
    case IWSkinBtn::STATE_NORMAL:
        return StateColor(m_color, kAdjustNormal);
    case IWSkinBtn::STATE_HOVER:
        return StateColor(m_hoverColor, kAdjustHover);
    case IWSkinBtn::STATE_PRESSED:
        if (m_mPressedColor != kNoColor && button->GetClickBtn() == IWSkinBtn::BTN_MIDDLE)
            return Adjusted(m_mPressedColor);
        return StateColor(m_pressedColor, kAdjustPressed);
    case IWSkinBtn::STATE_DISABLED:
        return Adjusted(kDisabledColor);
    default:
        return m_color;
    }
}

// GetColorAdjustStates is a mask of the states whose colour gets adjusted; the others show theirs
// as it is.
COLORREF CWSkinBtnTextX::StateColor(COLORREF color, AdjustState state) {
    return GetColorAdjustStates() & state ? Adjusted(OrTextColor(color)) : OrTextColor(color);
}

// If the string is too wide, the extension keeps its full width at the right and the name before
// it is shortened with an ellipsis: from 0 to 100, an extension of 24 puts the split at 76. The
// given format serves only the undivided case.
void CWSkinFileTextX::DrawString(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format) {
    if (m_ctrl.IsNull())
        return;

    const WLRect area = *rect;
    const std::wstring_view path = g_strHelp->NotNull(text);
    const size_t nameLength = path.size() - ExtensionOf(path).size();
    const WLSize whole = ExtentOf(dc, font, m_charExtra, text);
    if (nameLength == path.size() || whole.cx <= area.Width()) {
        CWSkinTextX::DrawString(dc, rect, font, color, text, format);
        return;
    }

    const wchar_t* extension = text + nameLength;
    const int split = area.right - ExtentOf(dc, font, m_charExtra, extension).cx;
    WLRect nameRect(area.left, area.top, split, area.bottom);
    // The name is centred vertically but the extension sits at the bottom of its rectangle, so
    // that bottom is raised by half the spare height to level them: by 7 for a text of 16 in a
    // height of 30.
    WLRect extensionRect(split, area.top, area.right, area.bottom - (area.Height() - whole.cy) / 2);
    CWSkinTextX::DrawString(dc, &nameRect, font, color, std::wstring(text, nameLength).c_str(), kFileNameFormat);
    CWSkinTextX::DrawString(dc, &extensionRect, font, color, extension, kExtensionFormat);
}

void CWSkinKeyHighlightTextX::Draw(WLDC& dc) {
    if (m_ctrl.IsNull())
        return;

    const WLRect rect = TextRect();
    if (const int at = m_key->IsEmpty() ? -1 : m_text->Find(m_key->GetStr()); at >= 0) {
        const WLSize key = Measure(dc, m_key->GetStr());
        const int before = Measure(dc, m_text->Left(at)->GetStr()).cx;
        // Filled before the text is drawn, or it would cover the key. The width of the text before
        // the key gives the left edge.
        dc.FillSolidRect(rect.left + before, rect.top + (rect.Height() - key.cy) / 2, key.cx, key.cy, kKeyMarkColor);
    }
    Put(dc, rect, m_color, m_text->GetStr(), m_format);
}
