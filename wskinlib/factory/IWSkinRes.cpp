// What a factory answers for the things that it does not make.

#include "wskinlib/IWSkinRes.h"

#include "wskinlib/IWLScrollBar.h"
#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinCtrlDraw.h"
#include "wskinlib/WSkinWaterMark.h"

CImObj IWSkinRes::NewSkinObjX(HWND wnd, int unicode) {
    return {};
}

void IWSkinRes::PrepareFrameWnd(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min,
                                const wchar_t* title, const wchar_t* icon, int top, int bottom, int movable,
                                int sizable, int minWidth, int minHeight) {}

void IWSkinRes::CreateFrame(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min, const wchar_t* title,
                            const wchar_t* icon, int movable, int sizable, int minWidth, int minHeight) {}

CWSCtrl IWSkinRes::CreateStatic(IWSkin* owner, CWSCtrl parent, int bold) {
    return {};
}

CWSCtrl IWSkinRes::CreateStaticDraw(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateStaticColor(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateCtrl(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateSpacing(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateIconStatic(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateButton(IWSkin* owner, CWSCtrl parent, int movable) {
    return {};
}

CWSCtrl IWSkinRes::CreateImageButton(IWSkin* owner, CWSCtrl parent, const char* preset, int movable) {
    return {};
}

CWSCtrl IWSkinRes::CreateLinkButton(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateInfoButton(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateSwitchButton(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateIconButton(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateColorButton(IWSkin* owner, CWSCtrl parent, int movable) {
    return {};
}

void IWSkinRes::SetScrollBarStockImages(CImObT<wnd_lib::_IWLScrollBar> bar) {}

CWSCtrl IWSkinRes::CreateScrollBarV(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateScrollBarH(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateGif(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateListCtrl(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateListCtrlEx(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateCtrlList(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) {
    return {};
}

CWSCtrl IWSkinRes::CreateRTextCtrl(IWSkin* owner, CWSCtrl parent, int bold) {
    return {};
}

CWSCtrl IWSkinRes::CreateListLabelBtn(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateTableCtrl(IWSkin* owner, CWSCtrl parent, CImObj param) {
    return {};
}

CWSCtrl IWSkinRes::CreateTableCtrlEx(IWSkin* owner, CWSCtrl parent, CImObj param) {
    return {};
}

CWSCtrl IWSkinRes::CreateComboBox(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateEdit(IWSkin* owner, CWSCtrl parent, int bold) {
    return {};
}

CWSCtrl IWSkinRes::CreateEditPwd(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateEditNumber(IWSkin* owner, CWSCtrl parent, int ignored) {
    return {};
}

CWSCtrl IWSkinRes::CreateRadio(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) {
    return {};
}

CWSCtrl IWSkinRes::CreateCheckBox(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) {
    return {};
}

CWSCtrl IWSkinRes::CreateSpin(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateProgress(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return {};
}

CWSCtrl IWSkinRes::CreateSlider(IWSkin* owner, CWSCtrl parent, int ignored) {
    return {};
}

CWSCtrl IWSkinRes::CreateCtrlWnd(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CWSCtrl IWSkinRes::CreateTreeCtrl(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) {
    return {};
}

CWSCtrl IWSkinRes::CreateCtrlGroup(IWSkin* owner, CWSCtrl parent) {
    return {};
}

CImObT<IWSkinCtrlDraw> IWSkinRes::NewBtnDraw4State() {
    return {};
}

CImObT<IWSkinCtrlDraw> IWSkinRes::NewBtnDrawColor() {
    return {};
}

CImObT<IWSkinCtrlDraw> IWSkinRes::NewBtnDrawAlpha() {
    return {};
}

CImObT<IWSkinCtrlDraw> IWSkinRes::NewBtnDrawString(CWSCtrl btn) {
    return {};
}

CImObT<IWSkinCtrlDraw> IWSkinRes::NewStaticDraw() {
    return {};
}

CImObT<IWSkinCtrlDraw> IWSkinRes::NewStaticDrawColor() {
    return {};
}

CImObT<IWSkinPos> IWSkinRes::NewSkinPosX() {
    return {};
}

CImObT<IWSkinText> IWSkinRes::NewTextX() {
    return {};
}

CImObT<IWSkinText> IWSkinRes::NewBtnTextX() {
    return {};
}

CImObT<IWSkinText> IWSkinRes::NewKeyHighlightTextX() {
    return {};
}

CImObT<IWSkinText> IWSkinRes::NewFileTextX() {
    return {};
}

CImObT<CWSkinSizing> IWSkinRes::NewStdSysSizing(IWSkin* owner) {
    return {};
}

CImObT<CWSkinMoving> IWSkinRes::NewWndMoveSys(IWSkin* owner) {
    return {};
}

CImObT<IWSkinDrawBackImage> IWSkinRes::NewDrawBackImage() {
    return {};
}

CImObT<IWSkinDrawBackImageEx> IWSkinRes::NewDrawBackImageEx() {
    return {};
}

CImObT<IWSkinDrawBackImageAlpha> IWSkinRes::NewDrawBackImageAlpha() {
    return {};
}

CImObT<IWSkinDrawBackImageAlpha> IWSkinRes::NewDrawBackCB() {
    return {};
}

CImObT<IWSkinDrawStringWaterMark> IWSkinRes::NewDrawStringWaterMark() {
    return {};
}

CImObT<wnd_lib::_IWLScrollBar> IWSkinRes::NewWLScrollBarV(wnd_lib::WLScrollBarOwner* barOwner) {
    return {};
}

CImObT<wnd_lib::_IWLScrollBar> IWSkinRes::NewWLScrollBarH(wnd_lib::WLScrollBarOwner* barOwner) {
    return {};
}

CImObj IWSkinRes::NewInfoTip(IWSkinInfoTipEvent* event) {
    return {};
}
