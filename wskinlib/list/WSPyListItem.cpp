#include "list/WSPyListItem.h"

#include "control/Script.h"

using namespace wnd_lib;

namespace {

constexpr ScriptCommand<CWSPyListItemObj> kCommands[] = {
    {1, Call<&CWSPyListItemObj::SetCallBack>},
    {2, Call<&CWSPyListItemObj::GetCallBack>},
    {3, Call<&CWSPyListItemObj::SetItemObj>},
    {4, Call<&CWSPyListItemObj::GetItemObj>},
};

constexpr ScriptClass<CWSPyListItemObj> kScriptClass{"qo.skin.listctrl", "CImListItem", kCommands};

}  // namespace

int CWSPyListItemObj::_Init(const CImObj& param) {
    m_callBacks.NewIMap();
    return 1;
}

void CWSPyListItemObj::SetCallBack(unsigned key, CImObj callBack) {
    if (callBack.IsNull())
        m_callBacks->Remove(key);
    else
        m_callBacks->SetAt(key, callBack);
}

void CWSPyListItemObj::SetItemObj(CImObj value) {
    if (m_item)
        m_item->m_objItem = std::move(value);
}

CImObj CWSPyListItemObj::GetItemObj() const {
    return m_item ? m_item->m_objItem : CImObj();
}

CImObj CWSPyListItemObj::_Call(unsigned id, const CImObj& args, int& handled) {
    return kScriptClass.CallObject(*this, id, args, handled);
}

void CWSPyListItem::CreatePyObj() {
    m_pyObj->SetItem(nullptr);
    m_pyObj = New<CWSPyListItemObj>();
    m_pyObj->SetItem(this);
}

CImObT<IImWStr> CWSPyListItem::GetTipStrW() {
    const wnd_lib::WLHeld<CImObj> tip(m_pyObj->GetCallBack(CWSPyListItemObj::kTipText));
    return StrHelp_ToWStr(tip.CallBack(nullptr, {}));
}

void CWSPyListItem::DrawX(CImObT<IImDC> dc, WLRect& rect, int selected, int itemHeight, WLListItemDraw* info) {
    const wnd_lib::WLHeld<CImObj> draw(m_pyObj->GetCallBack(CWSPyListItemObj::kDraw));
    if (draw.IsNull())
        return;
    const wnd_lib::WLHeld<CImObj> args(
        CImObj::ListOf({m_pyObj, dc, rect.left, rect.top, rect.right, rect.bottom, selected, itemHeight, info->nIndex,
                        info->nHoverIndex, info->bShowHover}));
    draw.CallBack(nullptr, args);
}
