#include "pellow/wlposter.h"
#include "pellow/wndlib.h"
#include "window/WSkinInternal.h"
#include "wskinlib/WSkinTempl.h"
#include "wskinlib/WSkinWin7Dp.h"

using namespace wnd_lib;

namespace {

void OfferThumbnails(const WLWndBase& wnd) {
    const bool onTaskbar = !wnd.GetParent() && !(wnd.GetExStyle() & WS_EX_TOOLWINDOW) && !(wnd.GetStyle() & WS_CHILD);
    if (onTaskbar && !Qo_GetWin7Dp()->IsNull())
        LogThumbnailResult("SetThumbnailAndPreviewAttribute", Qo_GetWin7Dp()->SetThumbnailAndPreviewAttribute(wnd, 0));
}

void CollectSubtree(const CWSCtrl& top, std::vector<CWSCtrl>& ctrls) {
    for (const CWSCtrl& child : top->GetChildren()->Walk()) {
        ctrls.push_back(child);
        CollectSubtree(child, ctrls);
    }
}

void StopListening(const CWSkinEvent* listener, const CWSCtrl& ctrl) {
    if (ctrl->GetSkinEvent() == listener)
        ctrl->SetSkinEvent(nullptr);
}

}  // namespace

wchar_t CWSkinObj::s_HookName[] = L"CWSkinObj";

CWSkinObj::CWSkinObj() : m_registryPos(g_skinLib->GetSkinMgr()->AddSkin(this)) {}

CWSkinObj::~CWSkinObj() {
    CWSkinObj::Destroy();
    g_skinLib->GetSkinMgr()->RemoveSkin(m_registryPos);
}

int CWSkinObj::Create(HWND wnd, int unicode) {
    const CWSkinGuard self(this);
    Destroy();
    if (!self)
        return 0;

    m_unicode = unicode;
    if (!CreateHook(wnd) || !::SetPropW(wnd, g_skinLib->GetSkinPropName(), static_cast<IWSkin*>(this))) {
        Destroy();
        return 0;
    }
    m_created = true;
    m_registeredWnd = wnd;
    WLWndPoster::Register();
    GetChecker()->AddWnd(wnd);

    Qo_InitWin7Dp(&m_thumbnailHolder);
    OfferThumbnails(GetWnd());
    m_tabList.Create();
    g_skinLib->SetAppIcon(wnd);
    if (!IsLive(self))
        return 0;

    SetCloseOnEsc(1);
    SetCloseOnAltF4(1);
    SetCloseOnCtrlW(1);
    CreateRoot();
    return 1;
}

void CWSkinObj::CreateRoot() {
    CWSkinCtrl* root = CReleaseObj<CWSkinCtrl>::New();
    root->Create(this, {});
    root->SetAcceptMouseMsg(0);
    root->SetClipWnd(0);
    m_root = CWSCtrl(root);

    const WLRect client = GetClientRect();
    root->SetPos(0, 0, 0);
    root->SetSize(client.Width(), client.Height(), 1);
}

void CWSkinObj::Destroy() {
    ClearBgDC();
    if (HWND wnd = std::exchange(m_registeredWnd, nullptr)) {
        WLWndPoster::UnRegister();
        // A window that died unheard may have given its handle to a new window with a skin of its own.
        const HANDLE named = ::GetPropW(wnd, g_skinLib->GetSkinPropName());
        if (!named || named == static_cast<IWSkin*>(this)) {
            GetChecker()->RemoveWnd(wnd);
            ::RemovePropW(wnd, g_skinLib->GetSkinPropName());
        }
    }
    m_focusTimer.Stop();
    m_mouseTimer.Stop();
    m_created = false;
    DestroyHook();

    m_transparent = 0;
    m_clipRect = kNoClip;
    m_bgAcceptFocus = 0;
    m_closeKeys = 0;
    m_listener = nullptr;
    m_painted = false;
    m_tabList.Destroy();
    for (CWSCtrl& btn : m_captionBtns)
        StopListening(this, std::exchange(btn, {}));
    ClearSkinCursor();
    m_command.Clear();
    m_focus.Clear();
    m_capture.Clear();

    // Releasing any of these may run a host's code, so they go when this object is done with, and a fault in one
    // lets the others go all the same.
    const WLHeld<CImObj> held[] = {WLHeld<CImObj>(std::move(m_rgnBuilder)), WLHeld<CImObj>(std::move(m_bkDraw)),
                                   WLHeld<CImObj>(std::move(m_moving)), WLHeld<CImObj>(std::move(m_sizing))};
    ReleaseRoot();
}

void CWSkinObj::ReleaseRoot() {
    const CWSCtrlGuard root(std::exchange(m_root, {}));
    const IWSkin* owner = this;
    const CWSkinEvent* listener = this;
    WLHeld<std::vector<CWSCtrl>> ctrls;
    CollectSubtree(root, ctrls);
    root->Release();

    // What is left are the counted controls that a script or the host still holds.
    for (const CWSCtrl& ctrl : ctrls) {
        StopListening(listener, ctrl);
        if (ctrl->GetOwner() == owner)
            ctrl->SetOwner(nullptr);
    }
}

LRESULT CWSkinObj::OnDestroy(WPARAM wParam, LPARAM lParam) {
    const CWSkinGuard self(this);
    m_paintDC.Clear();
    CloseComboBoxList();
    if (self)
        CloseMenu();
    if (self)
        CloseToolTip(nullptr);
    if (!self)
        return 0;

    const LRESULT result = CallHookProc(WM_DESTROY, wParam, lParam);
    if (self)
        Destroy();
    if (self)
        m_thumbnailHolder.Clear();
    return result;
}

IWSkin* CWSkinObj::GetParentSkin() {
    return IsCreate() ? g_skinLib->GetSkinFromWnd(GetParent()) : nullptr;
}

void CWSkinObj::Enable(int enable) {
    if (IsCreate())
        m_root->SetEnable(enable);
}

void CWSkinObj::OnTimer(WLTimer* timer) {
    if (!IsCreate())
        return;

    if (m_cacheTimer.IsTimer(timer)) {
        DropUnseenCache();
    } else if (m_mouseTimer.IsTimer(timer)) {
        CheckMouse();
    } else if (m_focusTimer.IsTimer(timer)) {
        const CWSkinGuard self(this);
        if (!HasFocus() && self) {
            m_focusTimer.Stop();
            OnKillFocus();
        }
    }
}

std::vector<HWND> GetDescendants(HWND wnd) {
    struct Collector {
        static BOOL CALLBACK Add(HWND child, LPARAM found) {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        }
    };
    std::vector<HWND> found;
    if (wnd)
        ::EnumChildWindows(wnd, Collector::Add, reinterpret_cast<LPARAM>(&found));
    return found;
}
