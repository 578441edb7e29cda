#pragma once

#include "tavlon/wlfaultundo.h"
#include "wskinlib/WSkinDef.h"

class IWSkinCtrl;

/// The object through which all handles reach one control. It is also the form in which scripts hold a control.
class QUILLET_API IWSCtrlRef : public CImOQuery {
    IM_CLASS(IWSCtrlRef, CImOQuery, "QUILLET")

    /// The bound control, or the null control when there is none.
    virtual IWSkinCtrl* GetCtrl();
    virtual int IsNullCtrl() { return 1; }

    /// The control that does nothing and answers empty values.
    static IWSkinCtrl* GetNullCtrl();
};

/// A weak handle to a control: it turns null when the control is destroyed, and `->` then yields the null control.
///
/// It is also the guard for controls. Take one before a call out and test it afterwards.
class QUILLET_API CWSCtrl : public CImObT<IWSCtrlRef> {
public:
    CWSCtrl() = default;
    CWSCtrl(IWSkinCtrl* ctrl);
    /// From a reference-counted control or a control's reference object; anything else gives a null handle.
    CWSCtrl(const CImObj& value);
    CWSCtrl(const CWSCtrl& other, const CImObj** copy) : CImObT(other, copy) {}

    IWSkinCtrl* GetCtrl() const { return GetRef()->GetCtrl(); }
    IWSkinCtrl* operator->() const { return GetCtrl(); }
    /// The live control, or a null pointer.
    operator IWSkinCtrl*() const { return IsNull() ? nullptr : GetCtrl(); }
    /// As `IsNotNull`.
    operator int() const { return IsNotNull(); }

    int IsNull() const { return !GetPtr() || GetRef()->IsNullCtrl(); }
    int IsNotNull() const { return !IsNull(); }

    /// The control's own object when it is reference counted (which keeps it alive), else its reference object.
    CImObj GetCtrlObj() const;

    void SetCtrl(IWSkinCtrl* ctrl) { *this = CWSCtrl(ctrl); }
    void SetCtrlRef(const CImObj& value) { *this = CWSCtrl(value); }

    /// Handles are equal when they lead to the same control; all null handles are equal.
    int IsEqual(const CWSCtrl& other) const { return GetCtrl() == other.GetCtrl(); }
    int IsEqual(IWSkinCtrl* ctrl) const { return ctrl ? GetCtrl() == ctrl : IsNull(); }
    bool operator==(const CWSCtrl& other) const { return IsEqual(other) != 0; }
    bool operator==(IWSkinCtrl* ctrl) const { return IsEqual(ctrl) != 0; }
    /// 0 stands for the null control.
    bool operator==(int ctrl) const { return IsEqual(reinterpret_cast<IWSkinCtrl*>(static_cast<INT_PTR>(ctrl))) != 0; }
    /// Compares with the handle that `value` makes: a counted control equals the handles to it.
    bool operator==(const CImObj& value) const { return IsEqual(CWSCtrl(value)) != 0; }
    /// Whether both lead to one live control. Unlike `==`, a null handle matches nothing, not even another null one,
    /// so a stored handle whose control has gone is never taken for an empty one.
    bool IsSameLive(const CWSCtrl& other) const { return IsNotNull() && IsEqual(other); }

private:
    IWSCtrlRef* GetRef() const { return CImObT::operator->(); }
};

/// The guard for controls as a frame holds it, `const CWSCtrlGuard self(this);`: a fault that cuts the frame short
/// lets it go too. Only for a local.
using CWSCtrlGuard = wnd_lib::WLHeld<CWSCtrl>;
/// A handle that a frame passes by value to a listener, `GetSkinEvent()->OnMouseEnter(CWSCtrlLent(this));`.
using CWSCtrlLent = wnd_lib::WLLent<CWSCtrl>;

/// The reference object that a control makes for itself. Script commands sent to it go to the control.
class QUILLET_API CWSCtrlRefObj : public IWSCtrlRef {
    IM_CLASS(CWSCtrlRefObj, IWSCtrlRef, "QUILLET")

    void Bind(IWSkinCtrl* ctrl) { _SetObj(m_ctrl, ctrl); }

    IWSkinCtrl* GetCtrl() override;
    int IsNullCtrl() override { return !m_ctrl || _IsNull(); }

    void _SetPyExt(void* ext) override { _SetObj(m_pyExt, ext); }
    void* _GetPyExt() override { return m_pyExt; }
    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;

private:
    void* m_pyExt = nullptr;
    IWSkinCtrl* m_ctrl = nullptr;
};
