#include "wskinlib/WSkinCtrl.h"

#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinEvent.h"

namespace {

CWSkinCtrlLoadConfig* g_loadConfig = nullptr;
unsigned g_nextTipId = 0;

void StoreOrRemove(CImObT<IImIMap>& map, unsigned key, const CImObj& value) {
    if (value.IsNotNull() && map.IsNull())
        map.NewIMap();

    // The value that goes may take the control, and with it `map`, along.
    const CImObT<IImIMap> held = map;
    if (value.IsNull())
        held->Remove(key);
    else
        held->SetAt(key, value);
}

}  // namespace

/// Rides in the token of an unbound tip and offers the tip to a control when that token goes.
class CImCtrlRebind : public CImOQuery {
    IM_CLASS(CImCtrlRebind, CImOQuery, "RINDAL")

    void SetCtrl(CWSCtrl ctrl) { _SetObj(m_ctrl, std::move(ctrl)); }
    void _Uninit() override { m_ctrl->BindTip(); }

private:
    CWSCtrl m_ctrl;
};

CWSkinCtrl::~CWSkinCtrl() {
    CWSkinCtrl::Destroy();
}

CWSkinCtrl* CWSkinCtrl::GetNull() {
    auto* null = im_detail::SharedNull<CWSkinCtrl>("CWSkinCtrl");
    null->m_isNull = true;
    return null;
}

void CWSkinCtrl::SetLoadConfigCallback(CWSkinCtrlLoadConfig* callback) {
    g_loadConfig = callback;
}

CWSkinCtrlLoadConfig* CWSkinCtrl::GetLoadConfigCallback() {
    return g_loadConfig;
}

unsigned CWSkinCtrl::GenericTipId() {
    return g_nextTipId++;
}

int CWSkinCtrl::Create(IWSkin* owner, CWSCtrl parent) {
    Destroy();
    if (_IsNull())
        return 0;

    m_owner = owner;
    m_parent = std::move(parent);
    SetAcceptMouseMsg(1);
    SetProcessMouseMsg(0);
    SetClipWnd(1);
    m_children.Value() = New<CWSkinCtrlSet>();
    return 1;
}

void CWSkinCtrl::Destroy() {
    if (IWSkin* owner = GetOwner())
        owner->CloseToolTip(this);

    // Releasing any of these may run a host's code, so they go when this control is done with, and a fault in one
    // lets the others go all the same.
    using wnd_lib::WLHeld;
    const WLHeld<CImObT<IWSCtrlSet>> children(std::move(m_children.Value()));
    const WLHeld<CImObj> held[] = {WLHeld<CImObj>(std::move(m_userObj)), WLHeld<CImObj>(std::move(m_userObjs)),
                                   WLHeld<CImObj>(std::move(m_events)), WLHeld<CImObj>(std::move(m_skinBg))};

    CImObT<CWSCtrlRefObj>(m_ref.Value())->Bind(nullptr);
    m_ref.Clear();
    m_listener = nullptr;
    m_listenerLife = nullptr;
    m_owner = {};
    m_visible = 1;
    m_enabled = 1;
    m_redrawInCtrl = 0;
    m_ignoreRectChange = 0;
    m_parent.Clear();
    m_pos = {};
    m_size = {};
    m_position.Clear();
    m_id = 0;

    // A walk keeps the set alive. Its children must not go on notifying a listener that went with their parent.
    if (children->IsBeingWalked())
        children->RemoveAll();
}

void CWSkinCtrl::SetSkinEvent(CWSkinEvent* listener) {
    if (_IsNull())
        return;
    m_listener = listener;
    m_listenerLife = listener ? &listener->m_lifetime : nullptr;
}

CWSkinEvent* CWSkinCtrl::GetSkinEvent() {
    return m_listenerLife ? m_listener : g_skinLib->GetDefSkinEvent();
}

CImObT<IWSCtrlRef> CWSkinCtrl::GetRefObj() {
    if (!m_ref.GetPtr() && !_IsNull()) {
        const CImObT<CWSCtrlRefObj> ref = New<CWSCtrlRefObj>();
        ref->Bind(this);
        m_ref.Value() = ref;
        m_ref.Get();  // so that every handle starts with the interface cached
    }
    return m_ref.Value();
}

void CWSkinCtrl::SetOwner(IWSkin* owner) {
    Store(m_owner, owner);
}

HWND CWSkinCtrl::GetOwnerWnd() {
    IWSkin* owner = GetOwner();
    return owner ? owner->GetWnd().m_hWnd : nullptr;
}

IWSkinText* CWSkinCtrl::QueryText() {
    return &*m_text;
}

void CWSkinCtrl::SetTextObj(CImObT<IWSkinText> text) {
    if (_IsNull())
        return;
    text->SetCtrl(this);
    m_text = std::move(text);
}

CImObj CWSkinCtrl::GetEvents(unsigned eventId) {
    return m_events->GetAt(eventId);
}

void CWSkinCtrl::SetEvents(unsigned eventId, CImObj callable) {
    if (_IsNotNull())
        StoreOrRemove(m_events, eventId, callable);
}

CImObj CWSkinCtrl::GetUserObjByKey(unsigned key) {
    return m_userObjs->GetAt(key);
}

void CWSkinCtrl::SetUserData(LONG_PTR data) {
    if (_IsNotNull())
        m_userObj.SetParam(data);
}

void CWSkinCtrl::SetUserObjByKey(unsigned key, CImObj value) {
    if (_IsNotNull())
        StoreOrRemove(m_userObjs, key, value);
}

int CWSkinCtrl::LoadConfig(const char* name) {
    return g_loadConfig && g_loadConfig->LoadConfig(CWSCtrlLent(this), name);
}

CImObj CWSkinCtrl::UnbindTip(const wchar_t* tipName) {
    if (!GetOwner())
        return {};

    const CImObT<CImCtrlRebind> rebind = New<CImCtrlRebind>();
    const CWSCtrlGuard self(this);
    CImObj token = GetOwner()->GetToolTipPopup()->UnbindTip(rebind, tipName);
    if (token.IsNotNull())
        rebind->SetCtrl(self);
    return token;
}

int CWSkinCtrl::BindTip() {
    if (!GetOwner())
        return 0;
    const wnd_lib::WLHeld<CImObT<IWSToolTipPopup>> popup(GetOwner()->GetToolTipPopup());
    if (!popup->IsTipUnbound())
        return 0;

    const CWSCtrlGuard self(this);
    if (popup->BindTip(this))
        return 1;
    for (const CWSCtrl& child : self->GetChildren()->Walk()) {
        if (child->BindTip())
            return 1;
    }
    return 0;
}
