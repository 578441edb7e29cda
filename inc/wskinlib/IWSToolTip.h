#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/WSkinDef.h"

/// What a tooltip asks of its source. Every control is one.
class CWSToolTipEvent : public CWSLifetime {
public:
    static constexpr int kDefaultTipMaxWidth = 180;

    /// In pixels.
    virtual int GetTipMaxWidth() { return kDefaultTipMaxWidth; }
    virtual int GetTipReserved() { return 0; }
    virtual int IsTipValid() { return 0; }
    virtual HWND GetTipCtrlWnd() { return nullptr; }
    /// In the client coordinates of that window.
    virtual void GetTipCtrlRect(RECT* rect) {}
    /// Non-zero makes the client point count as over the source, whatever its rectangle.
    virtual int OnTipReserved(int x, int y) { return 0; }
    virtual int IsSupportNextLine() { return 0; }
    /// Identifies the tip while its source is rebuilt; see `IWSkinCtrl::UnbindTip`.
    virtual CImObT<IImWStr> GetTipName() { return CImObj(L""); }

protected:
    ~CWSToolTipEvent() = default;
};

/// The tooltip of one skinned window.
class IWSToolTipPopup : public CImOQuery {
    IM_CLASS(IWSToolTipPopup, CImOQuery, "KELDRA")

    virtual void PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs, HWND parent) {}
    virtual void PopupToolTip(CWSToolTipEvent* source, int x, int y, const char* text, int delayMs, HWND parent) {}
    /// A null source closes whatever is shown.
    virtual void CloseToolTip(CWSToolTipEvent* source) {}
    /// Takes the showing tip of that name off its source and answers a token that keeps it open, or an empty value.
    virtual CImObj UnbindTip(CImObj userData, const wchar_t* tipName) { return {}; }
    /// Answers 1 when `source` matches the unbound tip and has taken it over.
    virtual int BindTip(CWSToolTipEvent* source) { return 0; }
    virtual int IsTipUnbound() { return 0; }
};

/// Makes the tooltip popups; each skinned window asks for one when it first shows a tip.
class IWSToolTipLib {
    IM_NULL(IWSToolTipLib)

    virtual CImObT<IWSToolTipPopup> NewToolTipPopup() { return {}; }

protected:
    ~IWSToolTipLib() = default;
};

extern QUILLET_API IWSToolTipLib* g_toolTipLib;
