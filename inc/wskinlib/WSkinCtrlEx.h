#pragma once

#include "wskinlib/WSkinCtrl.h"

/// The base of the controls that are reference-counted objects too. The parent holds one reference; a value may keep
/// the control alive after it has left the tree. Handles do not.
class QUILLET_API CWSkinCtrlEx : public CImOQuery, public CWSkinCtrl {
    IM_CLASS(CWSkinCtrlEx, CImOQuery, "QUILLET")

    /// Creates `ctrl` under `parent` (null: the root of `skin`) and lists it there. Answers it, or an empty value.
    static CImObj InternalNewObj(CImObj ctrl, IWSkin* skin, CWSCtrl parent, int index);

    int _IsNull() override { return 1; }
    using CImOQuery::_IsNotNull;
    virtual void AddRef() { _AddRef(); }

    CImObj GetCtrlObj() override { return _ThisObj(); }
    void Release() override { _Release(); }
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;
    int Create(IWSkin* owner, CWSCtrl parent) override;
    IWSkinCtrl* QueryCtrl() override;
};
