#pragma once

#include "tavlon/imcontainers.h"
#include "wskinlib/WSCtrl.h"

class CWSkinEvent;
class IWSkinQuery;

/// Applies named presets to controls. A host may install its own in place of the built-in table.
class CWSkinCtrlLoadConfig {
public:
    /// Answers non-zero when it knows the name and has applied the preset.
    virtual int LoadConfig(CWSCtrl ctrl, const char* name) = 0;

protected:
    ~CWSkinCtrlLoadConfig() = default;
};

/// The registry of live skin objects, in the order of their construction.
class IWSkinMgr {
public:
    /// Answers the position to remove the entry with; 0 for a null pointer.
    virtual POSITION AddSkin(IWSkin* skin) = 0;
    virtual IWSkin* RemoveSkin(POSITION position) = 0;
    virtual void InvalidateAllSkin() = 0;
    virtual void ModifyAllSkinAlpha() = 0;

protected:
    ~IWSkinMgr() = default;
};

/// The services that belong to no one control or window.
class IWSkinLib {
public:
    /// 0 leaves a control's alpha as it is; 1 to 7 make it follow the theme's alpha level, each from a base of its own.
    enum CTRLALPHA_MODE : int {
        CTRLALPHA_NONE,
        CTRLALPHA_70,
        CTRLALPHA_68,
        CTRLALPHA_84,
        CTRLALPHA_80,
        CTRLALPHA_92,
        CTRLALPHA_50,
        CTRLALPHA_78,
    };

    /// Answers every kind query with a null object.
    virtual IWSkinQuery* GetNullQuery() = 0;
    /// The call-back is not owned and may be null. Answers its argument, not the call-back that it replaces: take that
    /// from `GetLoadConfigCallback` first. A call-back that passes names on to what this answered calls itself.
    virtual CWSkinCtrlLoadConfig* SetLoadConfigCallback(CWSkinCtrlLoadConfig* callback) = 0;
    virtual CWSkinCtrlLoadConfig* GetLoadConfigCallback() = 0;
    /// The listener of every control and window that has none of its own.
    virtual CWSkinEvent* GetDefSkinEvent() = 0;
    virtual void SetAppIcon(HWND wnd) = 0;

    /// `DrawText`, with `DT_VCENTER` working for several lines too. Leaves its colour and transparent mode on `dc`.
    /// A null `font` draws in the context's font, during a paint in the one that it had when the paint began. During
    /// a paint a font from `GetResFont` may stay selected afterwards; any other is put back before the call returns,
    /// so that the caller may delete it then.
    virtual void DrawTextGDI(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format,
                             int charExtra) = 0;
    /// The same through GDI+, which writes an alpha channel as a layered window needs it.
    virtual void DrawTextGDIPlus(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format,
                                 int charExtra) = 0;

    /// Rounds up.
    virtual unsigned SecondsToDays(unsigned seconds) = 0;
    /// A number kept for the host; -1 until set.
    virtual void SetHostParam(int param) = 0;
    virtual int GetHostParam() = 0;
    /// Whether Unicode windows are subclassed through the wide calls; 1 until set.
    virtual void SetUnicodeWndProc(int unicode) = 0;
    virtual int IsUnicodeWndProc() = 0;

    /// Makes `region` the rectangle `width` by `height` without those pixels of its four corner blocks that have the
    /// key colour in `dc`. Answers 1.
    virtual int MakeCornerRgn(int topLeftWidth, int topRightWidth, int bottomLeftWidth, int bottomRightWidth,
                              int topHeight, int bottomHeight, COLORREF keyColor, int width, int height,
                              wnd_lib::WLDC* dc, wnd_lib::WLRgn* region) = 0;

    virtual IWSkinMgr* GetSkinMgr() = 0;
    /// A pointer kept for the host; every control answers it from `QueryHostObj`.
    virtual void* GetHostObj() = 0;
    virtual void* SetHostObj(void* object) = 0;

    /// `transparency` runs from 0 (opaque) to 1.
    virtual DWORD ColorToARGB(COLORREF color, float transparency) = 0;
    /// The window property under which a skinned window keeps its `IWSkin`.
    virtual const wchar_t* GetSkinPropName() = 0;
    /// Null for a window that has no skin or belongs to another process.
    virtual IWSkin* GetSkinFromWnd(HWND wnd) = 0;
    virtual float CalcAlphaByMode(int mode, float alpha) = 0;

    /// Lets frames be sized beyond the system's limit; ignored unless both are positive.
    virtual void SetMaxTrackSize(int width, int height) = 0;
    /// Answers 0 and leaves `size` alone when none is set.
    virtual int GetMaxTrackSize(SIZE* size) = 0;

protected:
    ~IWSkinLib() = default;
};

extern QUILLET_API IWSkinLib* g_skinLib;
