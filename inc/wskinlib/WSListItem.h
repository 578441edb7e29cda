#pragma once

#include "wskinlib/WLListCtrlItem.h"

class IWSListCtrlBase;

/// The part of a row that knows its list and can host a control. A copy names the same list and the same control.
class QUILLET_API CWSListItemHost {
public:
    /// Answer non-zero to get a coloured static, as large as the row, for as long as the row is in its list.
    virtual int NeedItemCtrl() { return 0; }

    /// Set it before the row is inserted.
    CWSCtrl m_pListCtrl;
    /// The hosted control, a child of the list's item parent.
    CWSCtrl m_pItemCtrl;

protected:
    CWSListItemHost() = default;
    CWSListItemHost(const CWSListItemHost&) = default;
    CWSListItemHost& operator=(const CWSListItemHost&) = default;
    ~CWSListItemHost() = default;

    void CreateItemCtrl(IWSListCtrlBase& list);
    void RemoveItemCtrl(IWSListCtrlBase& list);
};

/// The base of a host's heap rows in a `CWSListCtrl`; `Release` deletes the row.
class QUILLET_API CWSListItem : public wnd_lib::WLListCtrlItem, public CWSListItemHost {
public:
    static CWSListItem* New(CWSCtrl list);

    void Release() override;
    int IsWSListItem() override { return 1; }
    CWSCtrl GetItemCtrl() override { return m_pItemCtrl; }
    void OnWSInsert() override;
    void OnWSDelete() override;
};

/// The same for a `CWSListCtrlEx`, which leaves the hosted control at the top of the item parent.
class QUILLET_API CWSListCtrlExItem : public WLListCtrlExItem, public CWSListItemHost {
    IM_CLASS(CWSListCtrlExItem, WLListCtrlExItem, "QUILLET")

    void _ResetNull() override;

    virtual int IsWSListItem() { return 1; }
    void OnWSInsert() override;
    void OnWSDelete() override;
};
