/*
 * Turns a number given as text into a string of digits with a check digit at its end, and repeats
 * that string in a grid over the rectangle. Without a text nothing is drawn.
 */
#include "wskinlib/WSkinWaterMark.h"

#include <objidl.h>

#include <gdiplus.h>

#include "tavlon/imstring.h"

namespace {

constexpr unsigned kDisguise = 0x5A3C;
constexpr unsigned kCheckWeights[] = {7, 3, 1, 7, 3, 1, 7, 3, 1, 7};
constexpr float kFontPoints = 16;
constexpr SIZE kCell = {155, 30};

// Weighs the digits from the last one on: 123 gives 3*7 + 2*3 + 1*1 = 28, so 8. Ten weights cover
// the longest 32-bit number.
unsigned CheckDigit(unsigned number) {
    unsigned sum = 0;
    for (const unsigned weight : kCheckWeights) {
        sum += weight * (number % 10);
        number /= 10;
    }
    return sum % 10;
}

}  // namespace

void CWSkinDrawStringWaterMark::SetWaterMarkText(const wchar_t* number) {
    const unsigned mixed = g_strHelp->ToUint(number) ^ kDisguise;
    // The product is made in 64 bits, since ten times a large unsigned value would overflow.
    _SetObj(m_text, std::to_wstring(mixed * 10ULL + CheckDigit(mixed)));
}

void CWSkinDrawStringWaterMark::Draw(wnd_lib::WLDC& dc, wnd_lib::WLRect& rc, int forRegion) {
    if (m_text.empty())
        return;

    Gdiplus::Graphics graphics(dc);
    const Gdiplus::FontFamily family(kDefaultFontFace);
    const Gdiplus::Font font(&family, kFontPoints, Gdiplus::FontStyleBold, Gdiplus::UnitPoint);
    const Gdiplus::SolidBrush brush(Gdiplus::ARGB{m_alpha} << 24 | (m_color & 0xFFFFFF));
    const Gdiplus::StringFormat format;
    // A width of 400 gives columns at 0, 155 and 310.
    for (int x = 0; x < rc.Width(); x += kCell.cx) {
        for (int y = 0; y < rc.Height(); y += kCell.cy) {
            const Gdiplus::RectF cell(rc.left + x, rc.top + y, kCell.cx, kCell.cy);
            graphics.DrawString(m_text.c_str(), -1, &font, cell, &format, &brush);
        }
    }
}
