/*
 * Wraps device contexts, memory bitmaps and fonts in counted objects, and keeps fonts for reuse.
 * CImDCLib makes the context objects and WLGlobal the bitmap and font objects; where there is
 * nothing to wrap, the caller gets an empty object. The fonts live in one FontCache, which looks
 * for a kept font before it asks GDI for a new one. ReleaseCaches() drops the unused fonts along
 * with the other caches, and runs once more at unload.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "Picture.h"
#include "RenditionCache.h"
#include "Surface.h"
#include "corvane/imgmgr.h"
#include "corvane/surface.h"
#include "tavlon/immortal.h"
#include "tavlon/imstring.h"

using corvane::Surface;
using wnd_lib::_WLResFont;
using wnd_lib::IImBmpDC;

namespace {

class CImBmpDC : public IImBmpDC {
    IM_CLASS(CImBmpDC, IImBmpDC, "CORVANE")

    static CImObT<IImBmpDC> Holding(Surface::Ptr surface) {
        if (!surface)
            return {};
        const CImObT<CImBmpDC> object = New<CImBmpDC>();
        object->m_surface = std::move(surface);
        return object;
    }

    HDC GetDC() const override { return m_surface ? m_surface->Dc() : nullptr; }
    int GetWidth() const override { return m_surface ? m_surface->Bounds().Width() : 0; }
    int GetHeight() const override { return m_surface ? m_surface->Bounds().Height() : 0; }
    std::span<std::uint32_t> GetPixels() const override {
        // GDI may still hold batched drawing, so it is flushed before the memory is read directly.
        // The span starts at row 0 and covers the whole picture, which relies on rows that follow
        // each other without padding.
        GdiFlush();
        return {m_surface ? m_surface->Row(0) : nullptr, static_cast<size_t>(GetWidth()) * GetHeight()};
    }

private:
    Surface::Ptr m_surface;
};

class CImDC : public IImDC {
    IM_CLASS(CImDC, IImDC, "CORVANE")

    HDC GetDC() const override { return clientDC ? clientDC->m_hDC : borrowedDC; }

    HDC borrowedDC = nullptr;
    // Set by FromWnd() alone; where it is set it wins over the borrowed context.
    std::optional<wnd_lib::WLClientDC> clientDC;
};

class FontCache {
public:
    CImObT<_WLResFont> Get(const wchar_t* face, long size, long weight, bool italic, bool underline, bool strikeOut) {
        // The face array starts zeroed and takes at most 31 characters, so equal names make equal
        // keys and the last element stays 0 for CreateFontW().
        Key key{{}, size, weight, italic, underline, strikeOut};
        std::wstring_view(face).copy(std::get<Face>(key).data(), LF_FACESIZE - 1);
        if (const auto found = m_fonts.find(key); found != m_fonts.end())
            return found->second;
        // GDI reads a negative height as character height and a positive one as cell height, so 12
        // is passed as -12. Sizes 12 and -12 thus give like fonts under two keys.
        return Keep(m_fonts, key,
                    CreateFontW(size > 0 ? -size : size, 0, 0, 0, weight, italic, underline, strikeOut, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                std::get<Face>(key).data()));
    }

    CImObT<_WLResFont> Get(const LOGFONTW& description) {
        Described key{};
        LOGFONTW wanted = description;
        // What follows the terminator in lfFaceName may be leftovers. It is cleared before the
        // bytes become the key, or equal descriptions would miss each other.
        std::ranges::fill(wanted.lfFaceName, L'\0');
        std::wstring_view(description.lfFaceName, wcsnlen(description.lfFaceName, LF_FACESIZE - 1))
            .copy(wanted.lfFaceName, LF_FACESIZE - 1);
        std::memcpy(key.data(), &wanted, sizeof(wanted));
        if (const auto found = m_described.find(key); found != m_described.end())
            return found->second;
        return Keep(m_described, key, CreateFontIndirectW(&wanted));
    }

    CImObT<_WLResFont> Find(HGDIOBJ font) const {
        const auto found = font ? m_handles.find(font) : m_handles.end();
        return found != m_handles.end() ? *found->second : CImObT<_WLResFont>();
    }

    bool Keeps(HGDIOBJ font) const { return font && m_handles.contains(font); }

    // A paint leaves the last text's font selected, and a font that a context holds cannot be deleted: it stays
    // until a later round finds it free.
    void DropUnused() {
        const auto unused = [this](const auto& entry) {
            const HGDIOBJ handle = entry.second->GetFont()->m_hObject;
            // A count of 1 is the cache's own reference. The handle leaves m_handles first,
            // because its pointer leads into the entry that erase_if() is about to destroy.
            if (entry.second->GetRefCount() != 1 || Surface::AnyHolds(handle, OBJ_FONT))
                return false;
            m_handles.erase(handle);
            return true;
        };
        std::erase_if(m_fonts, unused);
        std::erase_if(m_described, unused);
    }

private:
    // No hard limit: at this many fonts a new one first causes a round of DropUnused(), and fonts
    // still in use stay, even beyond 64.
    static constexpr size_t kFontsKept = 64;

    using Face = std::array<wchar_t, LF_FACESIZE>;
    using Key = std::tuple<Face, long, long, bool, bool, bool>;
    using Described = std::array<unsigned char, sizeof(LOGFONTW)>;

    template <class Fonts>
    CImObT<_WLResFont> Keep(Fonts& fonts, const typename Fonts::key_type& key, HFONT made) {
        const CImObT<_WLResFont> font = New<_WLResFont>();
        if (!font->GetFont()->Attach(made))
            return {};
        if (m_fonts.size() + m_described.size() >= kFontsKept)
            DropUnused();
        const auto [kept, added] = fonts.insert_or_assign(key, font);
        // std::map never moves its values, so this pointer holds until DropUnused() erases the
        // entry.
        m_handles[made] = &kept->second;
        return font;
    }

    std::map<Key, CImObT<_WLResFont>> m_fonts;
    std::map<Described, CImObT<_WLResFont>> m_described;               // fonts asked for by a whole description
    std::unordered_map<HGDIOBJ, const CImObT<_WLResFont>*> m_handles;  // of the fonts above
};

constexpr wnd_lib::WLGlobal kGlobal;
constexpr CImDCLib kDCLib;

/// The caches outlive every static, but their handles must not outlive the library.
const struct ReleaseAtUnload {
    ~ReleaseAtUnload() { kGlobal.ReleaseCaches(); }
} kReleaseAtUnload;

}  // namespace

int IImDC::GetClipBox(RECT* box) const {
    if (HDC dc = GetDC())
        return ::GetClipBox(dc, box);
    // Without a context the caller still gets a defined box, one pixel wide and high.
    SetRect(box, 0, 0, 1, 1);
    return NULLREGION;
}

namespace wnd_lib {

const WLGlobal* QO_GetGlobal() {
    return &kGlobal;
}

CImObT<IImBmpDC> WLGlobal::GetMemBmpDC(int width, int height) const {
    return CImBmpDC::Holding(Surface::Borrow(width, height));
}

CImObT<IImBmpDC> WLGlobal::NewBmpDC(int width, int height) const {
    return CImBmpDC::Holding(Surface::Create(width, height));
}

CImObT<_WLResFont> WLGlobal::GetResFont(const wchar_t* face, long size, long weight, int italic, int underline,
                                        int strikeOut) const {
    return Immortal<FontCache>().Get(g_strHelp->NotNull(face), size, weight, italic != 0, underline != 0,
                                     strikeOut != 0);
}

CImObT<_WLResFont> WLGlobal::GetResFont(const LOGFONTW& description) const {
    return Immortal<FontCache>().Get(description);
}

CImObT<_WLResFont> WLGlobal::FindResFont(HGDIOBJ font) const {
    return Immortal<FontCache>().Find(font);
}

bool WLGlobal::IsResFont(HGDIOBJ font) const {
    return Immortal<FontCache>().Keeps(font);
}

void WLGlobal::ReleaseCaches() const {
    Surface::EmptyPool();
    corvane::Picture::ReleaseKept();
    Immortal<FontCache>().DropUnused();
    corvane::RenditionCache::Get().Clear();
}

}  // namespace wnd_lib

const CImDCLib* const g_dcLib = &kDCLib;

CImObT<IImDC> CImDCLib::FromHDC(HDC dc) const {
    if (!dc)
        return {};
    const CImObT<CImDC> object = New<CImDC>();
    object->borrowedDC = dc;
    return object;
}

CImObT<IImDC> CImDCLib::FromWnd(HWND wnd) const {
    // Null must stop here: for Win32 a null window means the whole screen.
    if (!IsWindow(wnd))
        return {};
    const CImObT<CImDC> object = New<CImDC>();
    object->clientDC.emplace(wnd);
    return object->GetDC() ? CImObj(object) : CImObj();
}

CImObT<IImDC> CImDCLib::CreateBmpDC(int width, int height) const {
    return kGlobal.NewBmpDC(width, height);
}

int CImDCLib::BmpDCToImg(const CImObj& surface, CImg& image) const {
    const CImObT<IImBmpDC> bitmap(surface);
    const std::span<const std::uint32_t> painted = bitmap->GetPixels();
    std::vector<ImgArgb> pixels(painted.size());
    // GDI leaves the alpha byte at 0 where it draws, which as image data would be fully
    // transparent, so every pixel is made opaque.
    std::ranges::transform(painted, pixels.begin(), [](ImgArgb pixel) { return pixel | corvane::kAlphaMask; });
    const CImgLoadModeLock untinted(kImgLoadUntinted);
    return image.SetPixels(bitmap->GetWidth(), bitmap->GetHeight(), pixels);
}
