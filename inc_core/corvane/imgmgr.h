#pragma once

#include <cstddef>

#include "corvane/img.h"

/// Recolours pictures and single colours. Its answer for a colour must never change: results are cached.
class CORVANE_API IImgColorModifier : public CImOQuery {
    IM_CLASS(IImgColorModifier, CImOQuery, "CORVANE")

    IImgColorModifier();

    virtual ImgArgb ModifyColor(ImgArgb color) const { return color; }
    /// Tells modifiers apart for good, which their addresses do not; 0 promises that no colour is changed.
    virtual unsigned GetSerial() const { return m_serial; }

private:
    unsigned m_serial;
};

/// The numbers of the global colour modifiers.
enum ImgModifierSlot : int {
    kImgModifierTheme = 0,   ///< from the stock colour to the theme colour
    kImgModifierSkinBg = 1,  ///< from the colour of the built-in skin to the theme colour
};

/// Decides, when a picture is loaded, which global modifier it follows.
enum ImgLoadMode : int {
    /// A relative path names a skin picture, which follows modifier 0. Absolute paths (the user's own pictures),
    /// bitmaps and pixels keep their colours.
    kImgLoadDefault = 0,
    kImgLoadSkinBg = 1,    ///< follows modifier 1: the pictures of the built-in skins must be loaded so
    kImgLoadThemed = 2,    ///< follows modifier 0, wherever it comes from
    kImgLoadUntinted = 4,  ///< keeps its colours
    kImgLoadEllipse = 5,   ///< a portrait for FillEllipse; keeps its colours
};

/// While the icon-load flag has this value, pictures are loaded to keep their colours.
inline constexpr int kImgIconLoadFlag = 101;

/// The image service, for the user-interface thread. It may be used during static construction.
class CORVANE_API CImgMgr {
public:
    /// A modifier that turns `from` into `to`, and the tints and shades of the one into those of the other. Greys,
    /// unrelated hues (a red close button), the magenta key and alpha are left alone. The two alphas do not count.
    CImObT<IImgColorModifier> NewColorModifier(ImgArgb from, ImgArgb to) const;
    /// An empty value clears the slot; other slots than 0 and 1 are ignored. Follow it with RetintAll.
    void SetGlobalModifier(const CImObj& modifier, int slot = kImgModifierTheme) const;
    CImObT<IImgColorModifier> GetGlobalModifier(int slot = kImgModifierTheme) const;
    /// Forgets the tints made so far: each picture is tinted afresh from its own pixels when it is next drawn.
    void RetintAll() const;

    /// Hue in degrees; saturation and lightness from 0 to 1. The lightness is as the eye sees it: yellow is light.
    void ColorToHSL(BYTE red, BYTE green, BYTE blue, float* hue, float* saturation, float* lightness) const;

    int GetLoadMode() const;
    void SetLoadMode(int mode) const;
    void SetIconLoadFlag(int flag) const;

    /// Where a picture goes in a box at the origin: centred, and shrunk in proportion when it does not fit.
    wnd_lib::WLRect FitIntoBox(int boxWidth, int boxHeight, int width, int height) const;
    /// Draws the sign that stands for a picture that could not be opened.
    void DrawOpenErr(HDC dc, const RECT& rect) const;

    /// The bound on the memory of scaled and tinted pictures, 32 MB at first; answers the previous one.
    std::size_t SetCacheLimit(std::size_t bytes) const;
    std::size_t GetCacheSize() const;
};

extern CORVANE_API const CImgMgr* const g_imgMgr;

/// A colour as global modifier 0 makes it; unchanged for `kNoColor` and while there is no such modifier.
CORVANE_API COLORREF ImgMgr_ModifyColor(COLORREF color);

/// Sets the load mode for the length of a scope.
class CImgLoadModeLock {
public:
    explicit CImgLoadModeLock(int mode) : m_previous(g_imgMgr->GetLoadMode()) { g_imgMgr->SetLoadMode(mode); }
    CImgLoadModeLock(const CImgLoadModeLock&) = delete;
    CImgLoadModeLock& operator=(const CImgLoadModeLock&) = delete;
    ~CImgLoadModeLock() { g_imgMgr->SetLoadMode(m_previous); }

private:
    int m_previous;
};

/// Tints a picture by a modifier of its own for the length of a scope. An empty modifier does nothing.
class CORVANE_API CImgColorModifierLock {
public:
    CImgColorModifierLock(const CImObj& modifier, const CImg& image);
    CImgColorModifierLock(const CImgColorModifierLock&) = delete;
    CImgColorModifierLock& operator=(const CImgColorModifierLock&) = delete;
    ~CImgColorModifierLock() { m_image.SetColorModifier(m_previous); }

private:
    CImg m_image;
    CImObj m_previous;
};

class CORVANE_API CAsyncLoadOnShowLockEvent {
public:
    virtual ~CAsyncLoadOnShowLockEvent() = default;

    /// Asked while the lock is held: non-zero lets pictures load all the same.
    virtual int CanLoadNow() { return 0; }
};

/// Keeps a drag smooth: while one is locked, pictures named by absolute paths are not decoded but stay loading
/// (CImg::IsLoading). Each is decoded when it is next asked for anything after the lock has gone.
class CORVANE_API CAsyncLoadOnShowLock {
public:
    CAsyncLoadOnShowLock() = default;
    CAsyncLoadOnShowLock(const CAsyncLoadOnShowLock&) = delete;
    CAsyncLoadOnShowLock& operator=(const CAsyncLoadOnShowLock&) = delete;
    ~CAsyncLoadOnShowLock() { Unlock(); }

    /// The event object is not owned and may be null.
    void SetEvent(CAsyncLoadOnShowLockEvent* event) { m_event = event; }
    /// The two do not count: one Unlock undoes any number of Locks.
    void Lock();
    void Unlock();

    /// Whether any lock is holding pictures back now.
    static bool IsLoadingHeld();

private:
    CAsyncLoadOnShowLockEvent* m_event = nullptr;
};
