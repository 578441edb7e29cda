#include "wskinlib/WSkinObjX.h"

#include "control/Script.h"
#include "wskinlib/IWSkinRes.h"

namespace {

/// What the commands work on: the wrapper, or through `operator*` its skin.
struct Receiver {
    IWSkin& operator*() const { return wrapper.GetSkin(); }

    CWSkinObjX& wrapper;
};

const wchar_t* NullIfEmpty(const wchar_t* text) {
    return *text ? text : nullptr;
}

/// `PrepareFrameWnd` through the factory; the frame's client control becomes the window's client background. The first
/// and the seventh value are read and not used, the icon comes before the title, an empty text gives none, and one
/// number gives both the top and the bottom band of the client control: a frame with a title band has a bottom band of
/// the same height.
void PrepareFrame(Receiver& receiver, const CImObj&, bool close, bool max, bool min, const wchar_t* icon,
                  const wchar_t* title, const CImObj&, int band, bool movable, bool sizable, int minWidth,
                  int minHeight) {
    wnd_lib::WLHeld<CWSkinFrameParam> frame;
    g_skinRes->PrepareFrameWnd(&frame, &*receiver, close, max, min, NullIfEmpty(title), NullIfEmpty(icon), band, band,
                               movable, sizable, minWidth, minHeight);
    (*receiver).SetClientBk(frame.m_clientBk);
}

/// The window object that factory event 1 was given for this window.
CImObj GetPyObj(Receiver& receiver) {
    return receiver.wrapper.GetPyObj();
}

/// `SetSkinCursor` with the cursor that the object holds.
void SetSkinCursor(Receiver& receiver, const CImObT<IImCursor>& cursor) {
    (*receiver).SetSkinCursor(cursor->GetCursor());
}

constexpr ScriptCommand<Receiver> kCommands[] = {
    {1, Call<PrepareFrame>},
    {2, Call<GetPyObj>},
    {3, Call<SetSkinCursor>},
    {4, Call<&IWSkin::ClearSkinCursor>},
    {5, Call<&IWSkin::SetWndAlpha>},
    {6, Call<&IWSkin::SetTransparent, FlagAt(0)>},
    {7, Call<&IWSkin::GetTransparent>},
    {8, Call<&IWSkin::SetCloseOnEsc, FlagAt(0)>},
    {9, Call<&IWSkin::SetCloseOnAltF4, FlagAt(0)>},
    {10, Call<&IWSkin::SetCloseOnCtrlW, FlagAt(0)>},
    {11, Call<&IWSkin::SetBGAcceptFocus, FlagAt(0)>},
    {12, Call<&IWSkin::GetBGAcceptFocus>},
    {13, Call<&IWSkin::DoTab, FlagAt(0) | FlagAt(1)>},
    {14, Call<&IWSkin::ResetTabFocus>},
    {15, Call<&IWSkin::IsMenuOpen>},
    {16, Call<&IWSkin::Enable, FlagAt(0)>},
    {17, Call<&IWSkin::GetCloseBtn>},
    {18, Call<&IWSkin::GetMinBtn>},
    {19, Call<&IWSkin::GetMaxBtn>},
    {20, Call<&IWSkin::GetRstBtn>},
    {21, Call<&IWSkin::SetSysMenu, FlagAt(0)>},
    {22, Call<&IWSkin::SetWndCapture>},
    {23, Call<&IWSkin::ReleaseWndCapture>},
    {24, Call<&IWSkin::GetRootCtrl>},
    {25, Call<&IWSkin::GetCtrlFocus>},
    {26, Call<&IWSkin::SetCtrlFocus>},
    {27, Call<&IWSkin::GetCtrlCapture>},
    {28, Call<&IWSkin::SetCtrlCapture>},
    {29, Call<&IWSkin::GetClientBk>},
};

constexpr ScriptClass<Receiver> kScriptClass = {"qo.skin.skin", "CQuillet", kCommands};

}  // namespace

CWSkinScriptEvent* CWSkinScriptEvent::GetShared() {
    return im_detail::SharedNull<CWSkinScriptEvent>("CWSkinScriptEvent");
}

CImObj CWSkinScriptEvent::Forward(const CWSCtrl& ctrl, EVENT event) {
    const wnd_lib::WLHeld<CImObj> callable(ctrl->GetEvents(event));
    const wnd_lib::WLHeld<CImObj> sender(ctrl->GetRefObj());
    return callable.CallBack("", sender);
}

int CWSkinObjX::Create(HWND wnd, int unicode) {
    const wnd_lib::WLHeld<CImObj> self(_ThisObj());
    if (_IsNull() || !m_skin.Create(wnd, unicode))
        return 0;
    m_skin.SetPySkinObj(self);
    // Buttons show tooltips only in a window that has a listener, and ask that one for the text. A script can set none.
    m_skin.SetSkinEvent(CWSkinScriptEvent::GetShared());
    return 1;
}

CImObj CWSkinObjX::_Call(unsigned id, const CImObj& args, int& handled) {
    if (_IsNull())
        return {};
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    Receiver receiver = {*this};
    return kScriptClass.Dispatch(receiver, id, args, handled);
}
