#pragma once

#include <string>

#include "tavlon/imcontainers.h"
#include "wskinlib/IWSToolTip.h"
#include "wskinlib/IWSkinCtrl.h"

/// The base of every control. A class does its work in the hooks (`_OnPaint`, `_OnLButtonDown`, ...).
///
/// A copy has the same settings but is another control: it shares neither handles nor children with its source.
class QUILLET_API CWSkinCtrl : public IWSkinCtrl, public CWSToolTipEvent {
public:
    CWSkinCtrl() = default;
    CWSkinCtrl(const CWSkinCtrl&) = default;
    CWSkinCtrl& operator=(const CWSkinCtrl&) = default;
    virtual ~CWSkinCtrl();

    /// The shared instance that cannot be created and has no handle.
    static CWSkinCtrl* GetNull();
    /// Whether this is a null object: the instance above or that of a reference-counted class, which answers
    /// `QueryCtrl` with it. A null object stores nothing and hands out only null handles.
    int _IsNull() { return m_isNull || QueryCtrl() != this; }
    int _IsNotNull() { return !_IsNull(); }

    /// The process-wide call-back behind `LoadConfig`; not owned, may be null. A call-back that passes on the names
    /// that it does not know takes the one to pass them to from `GetLoadConfigCallback` before it is installed.
    static void SetLoadConfigCallback(CWSkinCtrlLoadConfig* callback);
    static CWSkinCtrlLoadConfig* GetLoadConfigCallback();
    /// The next number of the sequence from which every control takes its tip id.
    static unsigned GenericTipId();

    /// Destroys, then records owner and parent. It does not list the control in the parent: `::Create<X>` does both.
    virtual int Create(IWSkin* owner, CWSCtrl parent);
    /// Turns every handle null and releases the children. It does not take the control out of its parent.
    virtual void Destroy();
    virtual IWSkinCtrl* QueryCtrl() { return this; }
    /// Normalises `WSKIN_GRAVITY` bits.
    virtual int _GetGravity(int gravity);

    /// Between these two, which nest, `Invalidate` does nothing. For whoever shows or hides many children, each of
    /// which would repaint this control, and repaints once afterwards.
    void SuspendInvalidate() { ++m_invalidateSuspensions; }
    void ResumeInvalidate() { --m_invalidateSuspensions; }

    /// An outer control supplies the hooks in this control's place.
    void SetOuterCtrl(CWSCtrl outer) { Store(m_outer, std::move(outer)); }
    CWSCtrl GetOuterCtrl() const { return m_outer; }
    IWSkinCtrl* GetEventCtrl() { return m_outer.IsNull() ? this : m_outer.GetCtrl(); }

    IWSkinText* QueryText() override;
    CImObT<IWSCtrlRef> GetRefObj() override;

    void SetLockObjPos(int lock) override { m_position->SetLockObjPos(lock); }
    int GetLockObjPos() override { return m_position->GetLockObjPos(); }
    /// Without a position object only `SetFromLTWH` works, and it moves the control at once.
    void SetAnchors(WSAnchor horizontal, WSAnchor vertical, int apply) override;
    void UpdatePosParam() override { m_position->UpdatePosParam(); }

    void ShowCtrlWnd(int show) override;
    void UpdateCtrlRect() override;
    void SetCtrlAlphaMode(IWSkinLib::CTRLALPHA_MODE mode) override;
    void OnCtrlRectChange() override;
    void OnParentCtrlRectChange() override { UpdateCtrlRect(); }
    void GetCtrlTextRect(RECT* rect) override { GetRect(rect); }
    int GetCursor(int x, int y, HICON& cursor) override;
    CImObj GetEvents(unsigned eventId) override;
    void SetEvents(unsigned eventId, CImObj callable) override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;
    void OnPaint(wnd_lib::WLDC& dc) override;

    void OnLButtonDown(int x, int y, unsigned flags) override { GetEventCtrl()->_OnLButtonDown(x, y, flags); }
    void OnLButtonUp(int x, int y, unsigned flags) override;
    void OnRButtonDown(int x, int y, unsigned flags) override { GetEventCtrl()->_OnRButtonDown(x, y, flags); }
    void OnRButtonUp(int x, int y, unsigned flags) override;
    void OnMButtonDown(int x, int y, unsigned flags) override { GetEventCtrl()->_OnMButtonDown(x, y, flags); }
    void OnMButtonUp(int x, int y, unsigned flags) override;
    void OnMouseMove(int x, int y, unsigned flags) override;
    void OnMouseWheel(int x, int y, short delta, unsigned flags) override;
    void OnLButtonDblClk(int x, int y, unsigned flags) override { GetEventCtrl()->_OnLButtonDblClk(x, y, flags); }
    void OnRButtonDblClk(int x, int y, unsigned flags) override { GetEventCtrl()->_OnRButtonDblClk(x, y, flags); }
    void OnMButtonDblClk(int x, int y, unsigned flags) override { GetEventCtrl()->_OnMButtonDblClk(x, y, flags); }

    int CanProcessMsg() override { return GetVisible() == 1 && GetEnable() == 1; }
    void AutoSetCtrlFocus() override { SetCtrlFocus(); }
    int AddChild(CWSCtrl child, int index) override { return m_children->Insert(std::move(child), index); }
    int LoadConfig(const char* name) override;
    void SetOwner(IWSkin* owner) override;
    IWSkin* GetOwner() override { return m_owner.Get(); }
    CImObT<IWSkinPos> GetSkinCtrlPos() override { return m_position; }
    CImObj CtrlCall(unsigned id, const CImObj& args, int& handled) override;
    unsigned GetTipID() override { return m_tipId; }

    void SetId(int id) override { Store(m_id, id); }
    int GetId() override { return m_id; }
    void SetName(const char* name) override { Store(m_name, name ? name : ""); }
    const char* GetName() override { return m_name.c_str(); }
    void SetCtrlName(const wchar_t* name) override { Store(m_ctrlName, name ? name : L""); }
    CImObT<IImWStr> GetCtrlName() override { return CImObj(m_ctrlName.c_str()); }
    int IsXmlLayout() override { return !m_xmlLayout.empty(); }
    void SetXmlLayout(const wchar_t* name) override { Store(m_xmlLayout, name ? name : L""); }
    CImObT<IImWStr> GetXmlLayout() override { return CImObj(m_xmlLayout.c_str()); }

    CWSCtrl GetParent() override { return m_parent; }
    CImObT<IWSCtrlSet> GetChildren() override { return m_children.Value(); }
    int RemoveChild(CWSCtrl child) override;
    void RemoveAllChildren() override;
    int ChangeChildIndex(CWSCtrl child, int index) override;
    CWSCtrl GetChild(int index) override { return m_children->GetAt(index); }
    CWSCtrl FindChild(const wchar_t* path) override { return m_children->FindByName(path); }
    CWSCtrl FindMouseMsgCtrlByXY(int x, int y) override;
    CWSCtrl FindProcessMouseMsgCtrlByXY(int x, int y) override;

    void SetSkinCtrlPos(CImObT<IWSkinPos> position) override;
    void SetPos(int x, int y, int update) override;
    void SetPosX(int x, int update) override { SetPos(x, GetPos().y, update); }
    void SetPosY(int y, int update) override { SetPos(GetPos().x, y, update); }
    const wnd_lib::WLPoint& GetPos(POINT* out = nullptr) override;
    void SetSize(int cx, int cy, int update) override;
    void SetSizeX(int cx, int update) override { SetSize(cx, GetSize().cy, update); }
    void SetSizeY(int cy, int update) override { SetSize(GetSize().cx, cy, update); }
    const wnd_lib::WLSize& GetSize(SIZE* out = nullptr) override;
    const wnd_lib::WLRect& GetRect(RECT* out = nullptr) override;

    CWSCtrl GetFocusAccept() override { return m_focusAccept; }
    void SetFocusAccept(CWSCtrl ctrl) override { Store(m_focusAccept, std::move(ctrl)); }
    void SetTextObj(CImObT<IWSkinText> text) override;
    CImObT<IWSkinText> GetTextObj() override { return m_text; }
    void SetRedrawInCtrl(int immediate) override { Store(m_redrawInCtrl, immediate); }
    int GetRedrawInCtrl() override { return m_redrawInCtrl; }
    void SetVisible(int visible) override;
    int GetVisible() override { return m_visible; }
    int IsVisiblable() override;
    void SetEnable(int enable) override;
    int GetEnable() override { return m_enabled; }
    void SetIgnoreRectChange(int ignore) override { Store(m_ignoreRectChange, ignore); }
    int GetIgnoreRectChange() override { return m_ignoreRectChange; }

    LONG_PTR GetUserData() override { return m_userObj.GetParam(); }
    void SetUserData(LONG_PTR data) override;
    CImObj GetUserObj() override { return m_userObj; }
    void SetUserObj(CImObj value) override { Store(m_userObj, std::move(value)); }
    CImObj GetUserObjByKey(unsigned key) override;
    void SetUserObjByKey(unsigned key, CImObj value) override;

    void SetCtrlCapture() override;
    void ClearCtrlCapture() override;
    int HasCtrlCapture() override;
    void SetCtrlFocus() override;
    void ClearCtrlFocus() override;
    int HasCtrlFocus() override;

    CImg GetBitmap(COLORREF fill) override;
    void Invalidate(WSKIN_REDRAWTYPE type = WSKIN_REDRAW_INVALIDATE) override;
    void CalcOwnerWndSize(SIZE* wanted, SIZE* out) override;
    void ResetState() override;

    using IWSkinCtrl::IsProcessMouseMsg;
    int IsAcceptMouseMsg() override { return HasFlag(kAcceptMouse); }
    int IsProcessMouseMsg() override { return HasFlag(kProcessMouse); }
    int IsAutoAcceptFocus() override { return HasFlag(kAutoAcceptFocus); }
    int SetStrongFocus(int on) override { return SetFlag(kStrongFocus, on); }
    int GetStrongFocus() override { return HasFlag(kStrongFocus); }
    int SetWeakFocus(int on) override { return SetFlag(kWeakFocus, on); }
    int GetWeakFocus() override { return HasFlag(kWeakFocus); }
    int IsClipWnd() override { return HasFlag(kClipWnd); }
    void SetProcessMouseMsg(int on) override { SetFlag(kProcessMouse, on); }
    void SetAcceptMouseMsg(int on) override { SetFlag(kAcceptMouse, on); }
    void SetAutoAcceptFocus(int on) override { SetFlag(kAutoAcceptFocus, on); }
    void SetClipWnd(int on) override { SetFlag(kClipWnd, on); }
    void SetDrawFocus(int on) override { SetFlag(kDrawFocus, on); }
    int GetDrawFocus() override { return HasFlag(kDrawFocus); }
    void SetInvalidateAll(int on) override { SetFlag(kInvalidateAll, on); }
    int GetInvalidateAll() override { return HasFlag(kInvalidateAll); }

    void SetSkinEvent(CWSkinEvent* listener) override;
    CWSkinEvent* GetSkinEvent() override;
    CImObj UnbindTip(const wchar_t* tipName) override;
    int BindTip() override;

    void SetTransparentBg(int on) override { SetFlag(kTransparentBg, on); }
    int GetTransparentBg() override { return HasFlag(kTransparentBg); }
    void SetSkinBg(CImObj background) override { Store(m_skinBg, std::move(background)); }
    CImObj GetSkinBg() override { return m_skinBg; }
    CImObj GetPaintBg(wnd_lib::WLRect& rect, HWND target) override;
    void ModifyAllCtrlAlpha() override;
    float Calcalpha(float alpha) override { return g_skinLib->CalcAlphaByMode(m_alphaMode, alpha); }

    void SetLayoutOrientation(ORIENTATION orientation) override { Store(m_layout.orientation, orientation); }
    ORIENTATION GetLayoutOrientation() override { return m_layout.orientation; }
    void SetLayoutFillWidth(int fill) override { Store(m_layout.fillWidth, fill); }
    int IsLayoutFillWidth() override { return m_layout.fillWidth; }
    void SetLayoutFillHeight(int fill) override { Store(m_layout.fillHeight, fill); }
    int IsLayoutFillHeight() override { return m_layout.fillHeight; }
    void SetLayoutWeight(int weight) override { Store(m_layout.weight, weight); }
    int GetLayoutWeight() override { return m_layout.weight; }
    void SetLayoutPadding(int left, int top, int right, int bottom) override {
        Store(m_layout.padding, RECT{left, top, right, bottom});
    }
    void SetLayoutPadding(RECT padding) override { Store(m_layout.padding, padding); }
    RECT GetLayoutPadding() override { return m_layout.padding; }
    void SetLayoutMargin(int left, int top, int right, int bottom) override {
        Store(m_layout.margin, RECT{left, top, right, bottom});
    }
    void SetLayoutMargin(RECT margin) override { Store(m_layout.margin, margin); }
    RECT GetLayoutMargin() override { return m_layout.margin; }
    void SetLayoutGravity(int gravity) override { Store(m_layout.gravity, _GetGravity(gravity)); }
    int GetLayoutGravity() override { return m_layout.gravity; }
    void SetChildCtrlGravity(int gravity) override { Store(m_layout.childGravity, _GetGravity(gravity)); }
    int GetChildCtrlGravity() override { return m_layout.childGravity; }
    void UpdateLayoutOrientation(int recurse) override;

    void SetMouseProcExactMode(int on) override { SetFlag(kExactMouse, on); }
    int GetMouseProcExactMode() override { return HasFlag(kExactMouse); }
    void AttachToNewParent(CWSCtrl parent, int index) override;

    int IsTipValid() override { return GetOwner() != nullptr; }
    HWND GetTipCtrlWnd() override { return GetOwnerWnd(); }
    void GetTipCtrlRect(RECT* rect) override { GetRect(rect); }

protected:
    /// Cuts the hosted window to the part of the control that its ancestors show, and hides it when there is none.
    virtual void FixWndCtrlRgn();
    /// The previous rectangle while a change is being notified, else the current one.
    virtual const wnd_lib::WLRect& GetLastRect() { return m_lastRect; }

    /// The owner's window handle; null without an owner or a window.
    HWND GetOwnerWnd();
    /// Whether the window would send a press at the point to this control.
    bool IsTopmostAt(int x, int y);

    /// Stores into a member, unless this is a null object: those are shared and keep their defaults.
    template <class Member, class Value>
    void Store(Member& member, Value&& value) {
        if (!_IsNull())
            member = std::forward<Value>(value);
    }

    /// For `AdjustCtrlRect` to rewrite.
    wnd_lib::WLRect m_rect;
    /// Where the focus frame goes; set before every `_OnPaint`, which may rewrite it.
    wnd_lib::WLRect m_focusRect;

private:
    enum Flag : int {
        kAcceptMouse = 0x001,
        kProcessMouse = 0x002,
        kAutoAcceptFocus = 0x004,
        kClipWnd = 0x008,
        kStrongFocus = 0x010,
        kWeakFocus = 0x020,
        kDrawFocus = 0x040,
        kInvalidateAll = 0x080,
        kExactMouse = 0x100,
        kTransparentBg = 0x200,
    };

    struct Layout {
        ORIENTATION orientation = ORIENTATION_NONE;
        int fillWidth = 0;
        int fillHeight = 0;
        int weight = 0;
        RECT padding{};
        RECT margin{};
        int gravity = 0;
        int childGravity = 0;
    };

    int HasFlag(Flag flag) const { return (m_flags & flag) != 0; }
    int SetFlag(Flag flag, int on) {
        Store(m_flags, on ? m_flags | flag : m_flags & ~flag);
        return m_flags;
    }

    template <class... Args>
    void HookThenChildren(void (IWSkinCtrl::*hook)(Args...), void (IWSCtrlSet::*broadcast)(Args...), Args... args);
    void DrawFocus(wnd_lib::WLDC& dc, const wnd_lib::WLRect& rect);
    void RedrawNow(const wnd_lib::WLRect& rect);

    CWSkinRef m_owner;
    CWSCtrl m_parent;
    CWSCtrl m_outer;
    CWSCtrl m_focusAccept;
    TWSUncopied<CImObT<IWSCtrlRef>> m_ref;
    TWSUncopied<CImObT<IWSCtrlSet>> m_children;  ///< each pass over it keeps it alive: a call on it holds no reference
    CWSkinEvent* m_listener = nullptr;
    TWSWeak<const CWSLifetime> m_listenerLife;  ///< a counted part can outlive the control that listens to it

    wnd_lib::WLPoint m_pos;
    wnd_lib::WLSize m_size;
    wnd_lib::WLRect m_lastRect;
    CImObT<IWSkinPos> m_position;
    Layout m_layout;

    int m_visible = 1;
    int m_enabled = 1;
    int m_ignoreRectChange = 0;
    int m_redrawInCtrl = 0;
    int m_flags = 0;
    int m_invalidateSuspensions = 0;
    IWSkinLib::CTRLALPHA_MODE m_alphaMode = IWSkinLib::CTRLALPHA_NONE;
    bool m_isNull = false;

    int m_id = 0;
    unsigned m_tipId = GenericTipId();
    std::string m_name;
    std::wstring m_ctrlName;
    std::wstring m_xmlLayout;
    CImObT<IWSkinText> m_text;
    CImObj m_skinBg;
    CImObj m_userObj;
    CImObT<IImIMap> m_userObjs;
    CImObT<IImIMap> m_events;
};
