#pragma once

#include "corvane/img.h"
#include "tavlon/imstring.h"
#include "wskinlib/IWSkinPos.h"
#include "wskinlib/IWSkinQuery.h"
#include "wskinlib/IWSkinText.h"
#include "wskinlib/WSkinCtrlSet.h"
#include "wskinlib/WSkinLib.h"

enum WSKIN_REDRAWTYPE : int {
    WSKIN_REDRAW_INVALIDATE,  ///< at the window's next paint
    WSKIN_REDRAW_IMMEDIATE,   ///< now, and without what lies behind the control
};

/// Alignment bits of the layout. Of two bits for one axis the earlier wins, and a missing axis is left or top.
enum WSKIN_GRAVITY : int {
    WSKIN_GRAVITY_LEFT = 1,
    WSKIN_GRAVITY_TOP = 2,
    WSKIN_GRAVITY_RIGHT = 4,
    WSKIN_GRAVITY_BOTTOM = 8,
    WSKIN_GRAVITY_HCENTER = 16,
    WSKIN_GRAVITY_VCENTER = 32,
};

/// A windowless control. These default bodies are the null control, which every null handle yields.
///
/// A position is relative to the parent; rectangles and mouse points are in the owner window's client coordinates, and
/// the right and bottom edges lie outside. `update`, visible and enabled count only when they are exactly 1.
class QUILLET_API IWSkinCtrl : public IWSkinQuery, public IWSkinPos {
public:
    enum ORIENTATION : int { ORIENTATION_NONE, ORIENTATION_HORIZONTAL, ORIENTATION_VERTICAL };

    /// The object that all handles of this control share.
    virtual CImObT<IWSCtrlRef> GetRefObj() { return {}; }
    /// The control itself as a value when it is reference counted, else empty.
    virtual CImObj GetCtrlObj() { return {}; }

    virtual void OnSetFocus() {}
    virtual void OnKillFocus() {}

    /// The real window that the control hosts, if any.
    virtual HWND GetCtrlWnd() { return nullptr; }
    /// A rectangle that is to receive the region last given to that window, if the class wants it.
    virtual wnd_lib::WLRect* GetLastCtrlWndRgn() { return nullptr; }
    /// Shows or hides the hosted windows of the subtree.
    virtual void ShowCtrlWnd(int show) {}

    /// Derives the rectangle from position and size, and tells the children and the listener of a change. No repaint.
    virtual void UpdateCtrlRect() {}
    /// Lets a class rewrite the rectangle just derived.
    virtual void AdjustCtrlRect() {}

    virtual void SetCtrlAlphaMode(IWSkinLib::CTRLALPHA_MODE mode) {}
    /// The colour that the control's background really has.
    virtual COLORREF GetCtrlRealDrawBk() { return kNoColor; }
    /// A descendant has been redrawn at once, perhaps over something of this control.
    virtual void OnChildInvalidateInCtrl(CWSCtrl child) {}

    virtual void OnCtrlRectChange() {}
    virtual void OnParentCtrlRectChange() {}
    /// Where the caption goes.
    virtual void GetCtrlTextRect(RECT* rect);
    /// Answers whether the control or a descendant wants a cursor of its own at the point.
    virtual int GetCursor(int x, int y, HICON& cursor) { return 0; }

    /// Script callables by event id; storing an empty value removes one.
    virtual CImObj GetEvents(unsigned eventId) { return {}; }
    virtual void SetEvents(unsigned eventId, CImObj callable) {}

    /// Offers the message to the control and then to its subtree, until one sets `handled` to 1.
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }
    /// Paints the content, the children and the focus rectangle, inside the clipping that the caller has set.
    virtual void OnPaint(wnd_lib::WLDC& dc) {}

    /// Presses go to this control alone; releases, moves and the wheel go on to its children.
    virtual void OnLButtonDown(int x, int y, unsigned flags) {}
    virtual void OnLButtonUp(int x, int y, unsigned flags) {}
    virtual void OnRButtonDown(int x, int y, unsigned flags) {}
    virtual void OnRButtonUp(int x, int y, unsigned flags) {}
    virtual void OnMButtonDown(int x, int y, unsigned flags) {}
    virtual void OnMButtonUp(int x, int y, unsigned flags) {}
    virtual void OnMouseMove(int x, int y, unsigned flags) {}
    virtual void OnMouseWheel(int x, int y, short delta, unsigned flags) {}
    virtual void OnLButtonDblClk(int x, int y, unsigned flags) {}
    virtual void OnRButtonDblClk(int x, int y, unsigned flags) {}
    virtual void OnMButtonDblClk(int x, int y, unsigned flags) {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseLeave() {}

    /// The hooks in which a control class does its work; the handlers above call them.
    virtual void _OnPaint(wnd_lib::WLDC& dc) {}
    /// Ends hovering and pressing. It runs at every mouse move elsewhere, so it must be cheap.
    virtual void _ResetState() {}
    virtual void _OnCtrlRectChange() {}
    virtual void _OnLButtonDown(int x, int y, unsigned flags) {}
    virtual void _OnLButtonUp(int x, int y, unsigned flags) {}
    virtual void _OnRButtonDown(int x, int y, unsigned flags) {}
    virtual void _OnRButtonUp(int x, int y, unsigned flags) {}
    virtual void _OnMButtonDown(int x, int y, unsigned flags) {}
    virtual void _OnMButtonUp(int x, int y, unsigned flags) {}
    virtual void _OnMouseMove(int x, int y, unsigned flags) {}
    virtual void _OnMouseWheel(int x, int y, short delta, unsigned flags) {}
    virtual void _OnLButtonDblClk(int x, int y, unsigned flags) {}
    virtual void _OnRButtonDblClk(int x, int y, unsigned flags) {}
    virtual void _OnMButtonDblClk(int x, int y, unsigned flags) {}
    virtual void _ModifyAllCtrlAlpha() {}
    virtual LRESULT _ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }

    /// The caption is about to fit the control's width to its text; non-zero says that the control has done it.
    virtual int OnTextObjAdjustWidth(int extra, int limit) { return 0; }
    /// Visible and enabled.
    virtual int CanProcessMsg() { return 0; }
    /// What a press on a control that accepts the focus calls.
    virtual void AutoSetCtrlFocus() {}
    /// Lists a created control among the children and takes over its ownership; index -1 appends.
    virtual int AddChild(CWSCtrl child, int index) { return 0; }
    /// Applies a named preset; answers 0 for an unknown name.
    virtual int LoadConfig(const char* name) { return 0; }

    /// The window that the control lives in; null before `Create`, after `Destroy`, and once that skin object is gone.
    /// It is the window that it was created in unless `SetOwner` changes it: `AttachToNewParent` under a parent in
    /// another window leaves it as it was.
    virtual void SetOwner(IWSkin* owner) {}
    virtual IWSkin* GetOwner() { return nullptr; }
    virtual CImObT<IWSkinPos> GetSkinCtrlPos() { return {}; }
    /// Gives up the tree's ownership: a heap control is deleted, a counted one loses a reference, any other stays.
    virtual void Release() {}
    /// Runs a script command and sets `handled` to whether the id is known.
    virtual CImObj CtrlCall(unsigned id, const CImObj& args, int& handled);
    virtual unsigned GetTipID() { return 0; }

    virtual void SetId(int id) {}
    virtual int GetId() { return 0; }
    virtual void SetName(const char* name) {}
    virtual const char* GetName() { return ""; }
    /// The name by which `FindChild` finds the control. The getters answer copies.
    virtual void SetCtrlName(const wchar_t* name) {}
    virtual CImObT<IImWStr> GetCtrlName() { return CImObj(L""); }
    /// `FindChild` looks below a control with a layout name only for the last name of a path.
    virtual int IsXmlLayout() { return 0; }
    virtual void SetXmlLayout(const wchar_t* name) {}
    virtual CImObT<IImWStr> GetXmlLayout() { return CImObj(L""); }

    virtual CWSCtrl GetParent() { return {}; }
    virtual CImObT<IWSCtrlSet> GetChildren() { return {}; }
    /// Takes focus and capture out of the child's subtree, then releases the child.
    virtual int RemoveChild(CWSCtrl child) { return 0; }
    virtual void RemoveAllChildren() {}
    /// Moves `child` among its own siblings as `IWSCtrlSet::ChangeIndex` does.
    virtual int ChangeChildIndex(CWSCtrl child, int index) { return 0; }
    virtual CWSCtrl GetChild(int index) { return {}; }
    virtual CWSCtrl FindChild(const wchar_t* path) { return {}; }
    /// As the child set's, for points inside this control.
    virtual CWSCtrl FindMouseMsgCtrlByXY(int x, int y) { return {}; }
    virtual CWSCtrl FindProcessMouseMsgCtrlByXY(int x, int y) { return {}; }

    /// Binds a `CWSkinPosX`; anything else leaves the control without anchors.
    virtual void SetSkinCtrlPos(CImObT<IWSkinPos> position) {}
    virtual void SetPos(int x, int y, int update) {}
    virtual void SetPosX(int x, int update) {}
    virtual void SetPosY(int y, int update) {}
    virtual const wnd_lib::WLPoint& GetPos(POINT* out = nullptr);
    virtual void SetSize(int cx, int cy, int update) {}
    virtual void SetSizeX(int cx, int update) {}
    virtual void SetSizeY(int cy, int update) {}
    virtual const wnd_lib::WLSize& GetSize(SIZE* out = nullptr);
    virtual const wnd_lib::WLRect& GetRect(RECT* out = nullptr);

    /// The control that takes the focus in this one's place.
    virtual CWSCtrl GetFocusAccept() { return {}; }
    virtual void SetFocusAccept(CWSCtrl ctrl) {}
    /// The caption.
    virtual void SetTextObj(CImObT<IWSkinText> text) {}
    virtual CImObT<IWSkinText> GetTextObj() { return {}; }
    /// 1 makes every `Invalidate` immediate.
    virtual void SetRedrawInCtrl(int immediate) {}
    virtual int GetRedrawInCtrl() { return 0; }

    /// A hidden or disabled control keeps the focus and the capture.
    virtual void SetVisible(int visible) {}
    virtual int GetVisible() { return 0; }
    /// Visible, and so is every ancestor below the root.
    virtual int IsVisiblable() { return 0; }
    /// Goes down the whole subtree. No repaint.
    virtual void SetEnable(int enable) {}
    virtual int GetEnable() { return 0; }
    /// Non-zero keeps the control's rectangle where it is when its parent's changes.
    virtual void SetIgnoreRectChange(int ignore) {}
    virtual int GetIgnoreRectChange() { return 0; }
    virtual int IsSel() { return 0; }
    virtual void SetSel(int selected) {}

    /// User data and user object are one value: setting either replaces the other.
    virtual LONG_PTR GetUserData() { return 0; }
    virtual void SetUserData(LONG_PTR data) {}
    virtual CImObj GetUserObj() { return {}; }
    virtual void SetUserObj(CImObj value) {}
    virtual CImObj GetUserObjByKey(unsigned key) { return {}; }
    virtual void SetUserObjByKey(unsigned key, CImObj value) {}

    virtual void SetCtrlCapture() {}
    virtual void ClearCtrlCapture() {}
    virtual int HasCtrlCapture() { return 0; }
    virtual void SetCtrlFocus() {}
    virtual void ClearCtrlFocus() {}
    virtual int HasCtrlFocus() { return 0; }

    /// A picture of the control and its children over `fill`, which may be `kNoColor`.
    virtual CImg GetBitmap(COLORREF fill) { return {}; }
    virtual void Invalidate(WSKIN_REDRAWTYPE type = WSKIN_REDRAW_INVALIDATE) {}
    /// The outer window size at which this control would have the wanted size.
    virtual void CalcOwnerWndSize(SIZE* wanted, SIZE* out);
    /// Ends hovering and pressing in the whole subtree.
    virtual void ResetState() {}

    /// Whether `FindMouseMsgCtrlByXY` finds the control.
    virtual int IsAcceptMouseMsg() { return 0; }
    /// Whether a point of the rectangle belongs to the control.
    virtual int IsProcessMouseMsg(int x, int y) { return 1; }
    /// Whether the window sends presses to the control.
    virtual int IsProcessMouseMsg() { return 0; }
    virtual int IsAcceptLangChange() { return 0; }
    /// Whether a press gives the control the focus.
    virtual int IsAutoAcceptFocus() { return 0; }
    /// Strong: keeps the focus against a window background that takes it. Weak: loses it to every press that gives the
    /// focus to no control, such as one on a plain button or on the background. Neither keeps it from a control that
    /// takes the focus on a press. The setters answer the control's whole flag word.
    virtual int SetStrongFocus(int on) { return 0; }
    virtual int GetStrongFocus() { return 0; }
    virtual int SetWeakFocus(int on) { return 0; }
    virtual int GetWeakFocus() { return 0; }
    /// Whether a hosted window is cut to the visible part of the control.
    virtual int IsClipWnd() { return 0; }
    virtual void SetProcessMouseMsg(int on) {}
    virtual void SetAcceptMouseMsg(int on) {}
    virtual void SetAutoAcceptFocus(int on) {}
    virtual void SetClipWnd(int on) {}
    virtual void SetDrawFocus(int on) {}
    virtual int GetDrawFocus() { return 0; }
    /// Makes `Invalidate` repaint the whole window.
    virtual void SetInvalidateAll(int on) {}
    virtual int GetInvalidateAll() { return 0; }

    /// The listener is not owned. The getter never answers null.
    virtual void SetSkinEvent(CWSkinEvent* listener) {}
    virtual CWSkinEvent* GetSkinEvent();

    /// Keeps the window's showing tip of that name open while its source is rebuilt. When the last copy of the answered
    /// token goes, `BindTip` runs on this control, and the tip closes unless a control takes it.
    virtual CImObj UnbindTip(const wchar_t* tipName) { return {}; }
    /// Offers the unbound tip to this control and its subtree.
    virtual int BindTip() { return 0; }

    /// A transparent control shows the skin background of the nearest ancestor that has one, or of the window.
    virtual void SetTransparentBg(int on) {}
    virtual int GetTransparentBg() { return 0; }
    virtual void SetSkinBg(CImObj background) {}
    virtual CImObj GetSkinBg() { return {}; }
    /// That background, and the rectangle that it covers in the client coordinates of `target` (null: the owner).
    virtual CImObj GetPaintBg(wnd_lib::WLRect& rect, HWND target) { return {}; }
    /// Lets the subtree follow a new alpha level of the theme.
    virtual void ModifyAllCtrlAlpha() {}
    /// `alpha` as the control's alpha mode makes it.
    virtual float Calcalpha(float alpha) { return 0; }

    /// Layout in a row or column. The setters only store; `UpdateLayoutOrientation` arranges the visible children.
    virtual void SetLayoutOrientation(ORIENTATION orientation) {}
    virtual ORIENTATION GetLayoutOrientation() { return ORIENTATION_NONE; }
    virtual int IsLayoutOrientationVertical() { return GetLayoutOrientation() == ORIENTATION_VERTICAL; }
    virtual int IsLayoutOrientationHerizontal() { return GetLayoutOrientation() == ORIENTATION_HORIZONTAL; }
    virtual void SetLayoutFillWidth(int fill) {}
    virtual int IsLayoutFillWidth() { return 0; }
    virtual void SetLayoutFillHeight(int fill) {}
    virtual int IsLayoutFillHeight() { return 0; }
    /// A weighted child keeps its row from being centred; weights divide no space.
    virtual void SetLayoutWeight(int weight) {}
    virtual int GetLayoutWeight() { return 0; }
    virtual void SetLayoutPadding(int left, int top, int right, int bottom) {}
    virtual void SetLayoutPadding(RECT padding) {}
    virtual RECT GetLayoutPadding() { return {}; }
    virtual int GetLayoutPadding_Left() { return GetLayoutPadding().left; }
    virtual int GetLayoutPadding_Top() { return GetLayoutPadding().top; }
    virtual int GetLayoutPadding_Right() { return GetLayoutPadding().right; }
    virtual int GetLayoutPadding_Bottom() { return GetLayoutPadding().bottom; }
    virtual void SetLayoutMargin(int left, int top, int right, int bottom) {}
    virtual void SetLayoutMargin(RECT margin) {}
    virtual RECT GetLayoutMargin() { return {}; }
    virtual int GetLayoutMargin_Left() { return GetLayoutMargin().left; }
    virtual int GetLayoutMargin_Top() { return GetLayoutMargin().top; }
    virtual int GetLayoutMargin_Right() { return GetLayoutMargin().right; }
    virtual int GetLayoutMargin_Bottom() { return GetLayoutMargin().bottom; }
    /// The control's own alignment across its parent's axis, in `WSKIN_GRAVITY` bits.
    virtual void SetLayoutGravity(int gravity) {}
    virtual int GetLayoutGravity() { return 0; }
    /// Where the children start along the axis, and their alignment across it unless they have their own.
    virtual void SetChildCtrlGravity(int gravity) {}
    virtual int GetChildCtrlGravity() { return 0; }
    virtual void UpdateLayoutOrientation(int recurse) {}

    /// Makes hover and cursor apply only where no other processing control lies on top.
    virtual void SetMouseProcExactMode(int on) {}
    virtual int GetMouseProcExactMode() { return 0; }
    /// Moves the control to another parent; with a null parent it is the caller's to release. The control keeps its
    /// owner and its rectangle: under a parent in another window, `GetOwner` still names the old window, which is also
    /// the one whose focus and capture it takes.
    virtual void AttachToNewParent(CWSCtrl parent, int index) {}

protected:
    ~IWSkinCtrl() = default;
};
