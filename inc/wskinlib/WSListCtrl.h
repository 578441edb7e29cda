#pragma once

#include "wskinlib/WSListCtrlBase.h"
#include "wskinlib/WSListItem.h"
#include "wskinlib/WSListRows.h"
#include "wskinlib/WSkinCtrlEx.h"

/// The owner-drawn list of plain rows. Painting and scrolling cost the same however many rows there are.
class QUILLET_API CWSListCtrl : public TWSListCtrl<CWSkinCtrl, IWSListCtrl, CWSPlainRows> {
public:
    IWSListCtrl* QueryListCtrl() override { return this; }
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;

    void StartLoadingImgTimer() override;
    std::vector<wnd_lib::WLListCtrlItem*>& GetItemArray() override { return m_rows.Items(); }
    void SetSelImage(const char* path, int left, int top, int right, int bottom) override;
    void SetDownImage(const char* path) override;
    wnd_lib::WLListCtrlItem* FindItemByIndex(int index) override { return m_rows.Find(index); }
    LONG_PTR GetItemData(int index) override;
    CImObj CreateDelayUpdate() override;
    void SetNotifyItemShow(int notify) override { Store(m_notifyItemShow, notify != 0); }

protected:
    void OnScrolled() override;
    void OnStepAtTop() override { NotifyItemShow(); }
    int LayOutItemCtrls() override;
    void OnFlush() override { m_loadingImgCount = -1; }

private:
    /// Rows `first` up to, but not including, `end`.
    struct RowRange {
        int first;
        int end;
    };

    RowRange GetNearRows();
    void NotifyItemShow();
    template <class Visit>
    void ForEachItemCtrl(Visit visit);

    bool m_notifyItemShow = false;
};

/// The owner-drawn list as a reference-counted control with reference-counted rows. To scripts it is a plain control.
class QUILLET_API CWSListCtrlEx : public TWSListCtrl<CWSkinCtrlEx, IWSListCtrlEx, CWSCountedRows> {
    IM_CLASS(CWSListCtrlEx, CWSkinCtrlEx, "QUILLET")

    void _ResetNull() override { ResetSettings(); }
    IWSListCtrlEx* QueryListCtrlEx() override { return _IsNull() ? IWSListCtrlEx::GetNull() : this; }

    CImObT<IImStlVector> GetItemArray() override { return m_rows.GetVector(); }
    void SetDownImageW(const wchar_t* path) override;
    CImObT<WLListCtrlExItem> FindItemByIndex(int index) override { return m_rows.GetAt(index); }
    CImObj CreateDelayUpdate() override;
};
