#pragma once

#include "wskinlib/WSkin.h"

/// Turns a control's notifications into calls of the callables stored with `IWSkinCtrl::SetEvents`. Each callable gets
/// the control's reference object.
class QUILLET_API CWSkinScriptEvent : public CWSkinEvent {
public:
    enum EVENT : unsigned {
        EVENT_CLICK_UP = 1,
        EVENT_CLICK_DOWN,
        EVENT_DBL_CLK_DOWN,
        EVENT_RCLICK_UP,
        EVENT_RCLICK_DOWN,
        EVENT_CLICK_REPEAT,
        EVENT_GET_TOOL_TIP,  ///< the callable answers the text
        EVENT_MOUSE_ENTER,
        EVENT_MOUSE_LEAVE,
        EVENT_DRAG,
    };

    /// One that is never destroyed, for controls that a script may hold for longer than their window.
    static CWSkinScriptEvent* GetShared();

    void OnBtnClickUp(CWSCtrl btn) override { Forward(btn, EVENT_CLICK_UP); }
    void OnBtnClickDown(CWSCtrl btn) override { Forward(btn, EVENT_CLICK_DOWN); }
    void OnBtnDblClkDown(CWSCtrl btn) override { Forward(btn, EVENT_DBL_CLK_DOWN); }
    void OnBtnRClickUp(CWSCtrl btn) override { Forward(btn, EVENT_RCLICK_UP); }
    void OnBtnRClickDown(CWSCtrl btn) override { Forward(btn, EVENT_RCLICK_DOWN); }
    void OnBtnClickRepeat(CWSCtrl btn) override { Forward(btn, EVENT_CLICK_REPEAT); }
    void OnBtnGetToolTipStr(CWSCtrl btn, CImObT<IImWStr>& tip) override {
        tip = StrHelp_ToWStr(Forward(btn, EVENT_GET_TOOL_TIP));
    }
    void OnMouseEnter(CWSCtrl ctrl) override { Forward(ctrl, EVENT_MOUSE_ENTER); }
    void OnMouseLeave(CWSCtrl ctrl) override { Forward(ctrl, EVENT_MOUSE_LEAVE); }
    void OnBtnDrag(CWSCtrl btn) override { Forward(btn, EVENT_DRAG); }

private:
    static CImObj Forward(const CWSCtrl& ctrl, EVENT event);
};

/// A skin that scripts can hold.
class IWSkinX : public CImOQuery {
    IM_CLASS(IWSkinX, CImOQuery, "QUILLET")
};

/// A skinned window as a counted object with script commands; see `IWSkinRes::NewSkinObjX`.
///
/// The window's skin is `GetSkin`. This object's own `IWSkin` part is a skin with no window behind it.
class QUILLET_API CWSkinObjX : public IWSkinX, public IWSkin, public CWSkinScriptEvent {
    IM_CLASS(CWSkinObjX, IWSkinX, "QUILLET")

    /// Skins the window, whose `GetPySkinObj` answers this object from then on.
    int Create(HWND wnd, int unicode) override;
    CWSkinObj& GetSkin() { return m_skin; }

    /// The script's object that asked for this skin. It is not kept alive.
    void SetPyObj(const CImObj& object) { _SetObj(m_scriptObj, object.MakeRef()); }
    CImObj GetPyObj() { return m_scriptObj->GetObj(); }

    void _SetPyExt(void* ext) override { _SetObj(m_pyExt, ext); }
    void* _GetPyExt() override { return m_pyExt; }
    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;

private:
    void* m_pyExt = nullptr;
    CWSkinObj m_skin;
    CImObT<IImRef> m_scriptObj;
};
