#pragma once

#include <windows.h>

#include <utility>

#include "corvane/wldc.h"

/// For the length of a paint, each text drawn on the paint's context leaves its font selected, and the font that the
/// context had is put back once at the end. Selecting that font back costs more here than drawing a short text, and
/// the next text is most often in the same font, which then needs no selection at all.
class ScopedPaintFonts {
public:
    explicit ScopedPaintFonts(HDC dc)
        : m_dc(dc), m_found(::GetCurrentObject(dc, OBJ_FONT)), m_outer(std::exchange(s_innermost, this)) {}
    ScopedPaintFonts(const ScopedPaintFonts&) = delete;
    ScopedPaintFonts& operator=(const ScopedPaintFonts&) = delete;
    ~ScopedPaintFonts() {
        s_innermost = m_outer;
        if (::GetCurrentObject(m_dc, OBJ_FONT) != m_found)
            ::SelectObject(m_dc, m_found);
    }

    /// Whether a paint on `dc` is under way.
    static bool Covers(HDC dc) {
        for (const ScopedPaintFonts* paint = s_innermost; paint; paint = paint->m_outer) {
            if (paint->m_dc == dc)
                return true;
        }
        return false;
    }

private:
    static inline const ScopedPaintFonts* s_innermost = nullptr;

    HDC m_dc;
    HGDIOBJ m_found;
    const ScopedPaintFonts* m_outer;
};

/// Selects the font of one text for the length of the answer's scope. Inside a `ScopedPaintFonts` of the same
/// context the font stays selected afterwards, and is selected only when another is in place.
inline wnd_lib::WLScopedSelect SelectTextFont(HDC dc, HFONT font) {
    if (!font || !ScopedPaintFonts::Covers(dc))
        return {dc, HGDIOBJ{font}};
    if (::GetCurrentObject(dc, OBJ_FONT) != font)
        ::SelectObject(dc, font);
    return {dc, HGDIOBJ{}};
}
