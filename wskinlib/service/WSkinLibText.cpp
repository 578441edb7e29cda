#include <objidl.h>

#include <gdiplus.h>

#include <algorithm>

#include "control/PaintFonts.h"
#include "control/ScopedCharExtra.h"
#include "corvane/img.h"
#include "service/WSkinLibObj.h"

using namespace wnd_lib;

namespace {

constexpr BYTE kGdiPlusTextAlpha = 254;

Gdiplus::StringAlignment AlignmentOf(UINT format, UINT centerFlag, UINT farFlag) {
    if (format & centerFlag)
        return Gdiplus::StringAlignmentCenter;
    return format & farFlag ? Gdiplus::StringAlignmentFar : Gdiplus::StringAlignmentNear;
}

void ApplyFormat(Gdiplus::StringFormat& target, UINT format) {
    if (format & DT_END_ELLIPSIS)
        target.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    target.SetFormatFlags((format & DT_NOCLIP ? Gdiplus::StringFormatFlagsNoClip : 0) |
                          (format & DT_SINGLELINE ? Gdiplus::StringFormatFlagsNoWrap : 0));
    target.SetAlignment(AlignmentOf(format, DT_CENTER, DT_RIGHT));
    target.SetLineAlignment(AlignmentOf(format, DT_VCENTER, DT_BOTTOM));
}

}  // namespace

void CWSkinLib::DrawTextGDI(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format,
                            int charExtra) {
    if (g_strHelp->IsEmpty(text) || !rect)
        return;

    const ScopedCharExtra spacing(dc, std::max(charExtra, 0));
    const wnd_lib::WLScopedSelect selected = SelectTextFont(dc, font);
    ::SetTextColor(dc, color);
    ::SetBkMode(dc, TRANSPARENT);

    // The text is the caller's and constant, whatever a format says.
    format &= ~DT_MODIFYSTRING;
    WLRect lines(rect->left, 0, rect->right, 0);
    if ((format & DT_VCENTER) && !(format & DT_SINGLELINE)) {
        format &= ~DT_VCENTER;
        ::DrawTextW(dc, text, -1, &lines, format | DT_CALCRECT);
        if (const int slack = WLRect(*rect).Height() - lines.Height(); slack > 0) {
            lines = WLRect::FromSize(rect->left, rect->top + slack / 2, rect->right - rect->left, lines.Height());
            rect = &lines;
        }
    }
    ::DrawTextW(dc, text, -1, rect, format);
}

void CWSkinLib::DrawTextGDIPlus(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format,
                                int charExtra) {
    if (!rect)
        return;

    const ScopedCharExtra spacing(dc, std::max(charExtra, 0));
    Gdiplus::Graphics graphics(dc);
    // The wide description keeps a Chinese face name whatever the system's code page is.
    LOGFONTW description = {};
    if (!::GetObjectW(font, sizeof(description), &description))
        ::GetObjectW(ScopedPaintFonts::FoundOrCurrent(dc), sizeof(description), &description);
    const Gdiplus::Font plusFont(dc, &description);
    Gdiplus::StringFormat plusFormat(Gdiplus::StringFormat::GenericTypographic());
    ApplyFormat(plusFormat, format);

    const WLRect area = *rect;
    const Gdiplus::RectF layout(area.left, area.top, area.Width(), area.Height());
    text = g_strHelp->NotNull(text);
    if (format & DT_CALCRECT) {
        Gdiplus::RectF bounds;
        graphics.MeasureString(text, -1, &plusFont, layout, &plusFormat, &bounds);
        rect->right = rect->left + static_cast<int>(bounds.Width) + 1;
        rect->bottom = rect->top + static_cast<int>(bounds.Height) + 1;
        return;
    }
    const Gdiplus::SolidBrush brush(ColorToImgArgb(color, kGdiPlusTextAlpha));
    graphics.DrawString(text, -1, &plusFont, layout, &plusFormat, &brush);
}
