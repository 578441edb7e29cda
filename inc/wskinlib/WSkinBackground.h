#pragma once

#include "wskinlib/WSkinDef.h"

/// Which of a built-in skin's three pictures a background shows.
enum WSKIN_BG_KIND : int {
    WSKIN_BG_MAIN_PANEL = 1,  ///< at the right edge, standing on a horizontal line
    WSKIN_BG_INFO_PAGE = 2,   ///< placed in the same way
    WSKIN_BG_WINDOW = 3,      ///< at the bottom edge, to the left of a vertical line
};

/// The built-in skins are numbered from 1 to this; 0 is no skin.
inline constexpr int kSkinBgCount = 8;

/// A built-in skin: its theme colour and the paths of its pictures.
struct WSkinBgInfo {
    COLORREF color = kNoColor;
    const wchar_t* mainPanel = nullptr;
    const wchar_t* infoPage = nullptr;
    const wchar_t* window = nullptr;
};

/// A picture of the selected skin, shared by a window and the controls that each paint their part of it.
class IWSkinBackground : public CImOQuery {
    IM_CLASS(IWSkinBackground, CImOQuery, "RINDAL")

    /// The value given at creation.
    virtual int GetData() { return 0; }
    /// A `WSKIN_BG_KIND`.
    virtual int GetType() { return 0; }
    /// Where the picture's line lies: a positive offset counts from the top or left of the area, any other is added to
    /// its bottom or right.
    virtual void SetOffset(int offset) {}
    virtual int GetOffset() { return 0; }
    /// Paints what falls into `paint` of a background that covers `area`: the theme colour, and the picture over it.
    /// Does nothing while no skin is selected.
    virtual void Draw(HDC dc, const RECT* paint, const RECT* area) {}
};

/// Makes backgrounds and keeps them on the selected skin. Hosts select through `IWSkinRes::SelectSkinBg`, which adopts
/// the skin's colour too.
class IWSkinBackgroundMgr {
public:
    /// Empty unless `kind` is a `WSKIN_BG_KIND`.
    virtual CImObT<IWSkinBackground> CreateBackground(int kind, int offset, int data) = 0;
    /// Repaints nothing.
    virtual void SetSkin(int index) = 0;
    virtual int GetSkin() = 0;
    /// `kNoColor` without a skin.
    virtual COLORREF GetSkinColor() = 0;
    /// A number that names no skin answers no colour and null paths.
    virtual WSkinBgInfo GetSkinInfo(int index) = 0;

protected:
    ~IWSkinBackgroundMgr() = default;
};

extern QUILLET_API IWSkinBackgroundMgr* g_skinBgMgr;
