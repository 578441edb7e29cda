#pragma once

#include "tavlon/imcontainers.h"
#include "wskinlib/WLListCtrlItem.h"

class CWSPyListItem;

/// What a script holds of one of its rows: the call-backs, and the way to the row's data while the row lives.
class CWSPyListItemObj : public CImOQuery {
    IM_CLASS(CWSPyListItemObj, CImOQuery, "QUILLET")

    enum CallBackKey : unsigned { kDraw = 1, kTipText = 2 };

    void SetItem(CWSPyListItem* item) { _SetObj(m_item, item); }
    CWSPyListItem* GetItem() const { return m_item; }

    /// An empty value removes the call-back.
    void SetCallBack(unsigned key, CImObj callBack);
    CImObj GetCallBack(unsigned key) const { return m_callBacks->GetAt(key); }
    void SetItemObj(CImObj value);
    CImObj GetItemObj() const;

    int _Init(const CImObj& param) override;
    void _SetPyExt(void* ext) override { _SetObj(m_pyExt, ext); }
    void* _GetPyExt() override { return m_pyExt; }
    CImObj _Call(unsigned id, const CImObj& args, int& handled) override;

private:
    void* m_pyExt = nullptr;
    CImObT<IImIMap> m_callBacks;
    CWSPyListItem* m_item = nullptr;
};

/// A row that a script draws and gives a tip.
class CWSPyListItem : public wnd_lib::WLListCtrlItem {
public:
    CWSPyListItem() = default;
    CWSPyListItem(const CWSPyListItem&) = delete;
    CWSPyListItem& operator=(const CWSPyListItem&) = delete;
    ~CWSPyListItem() override { m_pyObj->SetItem(nullptr); }

    /// Gives the row a new script object, and detaches the one that it had.
    void CreatePyObj();
    CImObj GetPyObj() const { return m_pyObj; }

    CImObT<IImWStr> GetTipStrW() override;
    void DrawX(CImObT<IImDC> dc, wnd_lib::WLRect& rect, int selected, int itemHeight,
               wnd_lib::WLListItemDraw* info) override;

private:
    CImObT<CWSPyListItemObj> m_pyObj;
};
