#pragma once

#include <windows.h>

#include <array>
#include <cstddef>
#include <cwchar>

#include "corvane/surface.h"
#include "corvane/wldc.h"
#include "tavlon/wlfaultundo.h"

/// For the length of a paint, each text drawn on the paint's context leaves its font selected, and the font that the
/// context had is put back once at the end. Selecting that font back costs more here than drawing a short text, and
/// the next text is most often in the same font, which then needs no selection at all.
class ScopedPaintFonts {
public:
    // A paint nested in another on the same context finds the outer paint's last font in place, not the context's.
    explicit ScopedPaintFonts(HDC dc) : m_dc(dc), m_found(FoundOrCurrent(dc)), m_depth(s_count) {
        if (s_count < s_paints.size())
            s_paints[s_count++] = {dc, m_found};
    }
    ScopedPaintFonts(const ScopedPaintFonts&) = delete;
    ScopedPaintFonts& operator=(const ScopedPaintFonts&) = delete;
    ~ScopedPaintFonts() {
        s_count = m_depth;
        if (::GetCurrentObject(m_dc, OBJ_FONT) != m_found)
            ::SelectObject(m_dc, m_found);
    }

    /// The font that `dc` had when its paint began; null when no paint on it is under way.
    static HGDIOBJ FoundOn(HDC dc) {
        for (std::size_t i = s_count; i-- > 0;) {
            if (s_paints[i].dc == dc)
                return s_paints[i].found;
        }
        return nullptr;
    }
    /// The font in which a text without one of its own draws on `dc`: the paint's starting font, or else the current.
    static HGDIOBJ FoundOrCurrent(HDC dc) {
        const HGDIOBJ found = FoundOn(dc);
        return found ? found : ::GetCurrentObject(dc, OBJ_FONT);
    }

private:
    struct Paint {
        HDC dc;
        HGDIOBJ found;
    };

    // A paint nested deeper than this is not listed, and its texts follow the innermost listed paint of their context,
    // if any.
    static inline std::array<Paint, 16> s_paints{};
    static inline std::size_t s_count = 0;

    HDC m_dc;
    HGDIOBJ m_found;
    // A starting font of the library's cache that nobody else holds would be dropped at the cache's cap once a text
    // has selected another, and selecting it back would then fail.
    CImObT<wnd_lib::_WLResFont> m_held = wnd_lib::QO_GetGlobal()->FindResFont(m_found);
    std::size_t m_depth;
    wnd_lib::WLFaultUndo m_undo{wnd_lib::WLFaultUndo::Destroy<ScopedPaintFonts>, this};
};

/// Puts the font that a context has at the start of a scope back at its end, or when a caught fault cuts it short, so
/// that a font that a listener selected into a context that the library keeps can be deleted once the paint is over.
class ScopedContextFont {
public:
    explicit ScopedContextFont(HDC dc) : m_dc(dc), m_own(::GetCurrentObject(dc, OBJ_FONT)) {}
    ScopedContextFont(const ScopedContextFont&) = delete;
    ScopedContextFont& operator=(const ScopedContextFont&) = delete;
    ~ScopedContextFont() {
        if (m_own && ::GetCurrentObject(m_dc, OBJ_FONT) != m_own)
            ::SelectObject(m_dc, m_own);
    }

private:
    HDC m_dc;
    HGDIOBJ m_own;
    wnd_lib::WLFaultUndo m_undo{wnd_lib::WLFaultUndo::Destroy<ScopedContextFont>, this};
};

/// Selects the font of one text on `dc` and answers the font to select back once the text is done, or null when
/// nothing is to be put back. Inside a `ScopedPaintFonts` of the same context a font of the library's cache stays
/// selected afterwards, and is selected only when another is in place; a font that the caller made is put back, so
/// that the caller may delete it once its call returns. A text without a font of its own draws there in the font that
/// the context had when the paint began, as it would outside a paint.
inline HGDIOBJ PutTextFont(HDC dc, HFONT font) {
    const HGDIOBJ found = ScopedPaintFonts::FoundOn(dc);
    if (!found)
        return font ? ::SelectObject(dc, font) : nullptr;
    const HGDIOBJ wanted = font ? HGDIOBJ{font} : found;
    if (::GetCurrentObject(dc, OBJ_FONT) == wanted)
        return nullptr;
    const HGDIOBJ previous = ::SelectObject(dc, wanted);
    return wanted == found || wnd_lib::QO_GetGlobal()->IsResFont(wanted) ? nullptr : previous;
}

/// Every text of the library, measured or drawn, takes its font from here.
inline wnd_lib::WLScopedSelect SelectTextFont(HDC dc, HFONT font) {
    return wnd_lib::WLScopedSelect::Restoring(dc, PutTextFont(dc, font));
}

namespace paint_fonts_detail {

inline bool SameFont(const LOGFONTW& one, const LOGFONTW& other) {
    return one.lfHeight == other.lfHeight && one.lfWidth == other.lfWidth && one.lfEscapement == other.lfEscapement &&
           one.lfOrientation == other.lfOrientation && one.lfWeight == other.lfWeight &&
           one.lfItalic == other.lfItalic && one.lfUnderline == other.lfUnderline &&
           one.lfStrikeOut == other.lfStrikeOut && one.lfCharSet == other.lfCharSet &&
           one.lfQuality == other.lfQuality && one.lfPitchAndFamily == other.lfPitchAndFamily &&
           std::wcsncmp(one.lfFaceName, other.lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace paint_fonts_detail

/// A control that lays out a text without a font of its own on its window's own context, and draws it on the
/// paint's, measures it in `layout`: the font in which its last paint drew such a text, or, while that is empty
/// (before any paint), in the window context's own, the system font. A host may select another starting font in any
/// paint, so each paint calls this: it takes the font in which a text without a font draws on `dc` now into `layout`,
/// and answers whether that differs from the one held until now, in which case the layout is to be made again.
inline bool FollowTextFont(HDC dc, CImObT<wnd_lib::_WLResFont>& layout) {
    const HGDIOBJ drawn = ScopedPaintFonts::FoundOrCurrent(dc);
    if (drawn == ::GetStockObject(SYSTEM_FONT)) {
        const bool changed = layout.IsNotNull();
        layout.Clear();
        return changed;
    }
    if (drawn == layout->GetFont()->m_hObject)
        return false;
    LOGFONTW now = {};
    LOGFONTW held = {};
    if (!::GetObjectW(drawn, sizeof(now), &now))
        return false;
    if (layout->GetFont()->GetLogFont(&held) && paint_fonts_detail::SameFont(now, held))
        return false;
    const CImObT<wnd_lib::_WLResFont> shared = wnd_lib::QO_GetGlobal()->FindResFont(drawn);
    layout = shared.IsNotNull() ? shared : wnd_lib::QO_GetGlobal()->GetResFont(now);
    return true;
}
