#include "factory/Creators.h"
#include "wskinlib/WListLabelBtn.h"
#include "wskinlib/WSkinBtnOther.h"
#include "wskinlib/WSkinMoveBtn.h"
#include "wskinlib/WSkinRadio.h"

namespace {

constexpr COLORREF kCaptionColor = RGB(0, 0, 0);
constexpr COLORREF kDisabledLinkColor = RGB(150, 150, 150);
constexpr int kIconButtonSide = 10;

void SetDefaultFont(const CWSCtrl& btn) {
    btn->QueryText()->SetFontW(kDefaultFontFace, kDefaultFontSize, FW_NORMAL, 0, 0, 0);
}

template <class Radio>
CWSCtrl CreateCheckable(IWSkin* owner, CWSCtrl& parent, int drawFocus, const char* preset) {
    const CWSCtrlGuard radio(CreateAnchored<Radio>(owner, parent));
    radio->SetDrawFocus(drawFocus);
    return ApplyPreset(radio, preset);
}

}  // namespace

CWSCtrl CWSkinResObj::CreateButton(IWSkin* owner, CWSCtrl parent, int movable) {
    CWSCtrl btn =
        movable ? CreateAnchored<CWSkinMoveBtnEx>(owner, parent) : CreateAnchored<CWSkinBtnExX>(owner, parent);
    btn->SetTextObj(NewBtnTextX());
    return btn;
}

CWSCtrl CWSkinResObj::CreateImageButton(IWSkin* owner, CWSCtrl parent, const char* preset, int movable) {
    const CWSCtrlGuard btn(CreateButton(owner, std::move(parent), movable));
    btn->QueryBtn()->SetBtnDraw(NewBtnDraw4State(), 0);
    SetDefaultFont(btn);
    btn->QueryText()->SetColor(kCaptionColor);
    btn->QueryText()->SetFormat(kCenteredCaptionFormat);
    return ApplyPreset(btn, preset);
}

CWSCtrl CWSkinResObj::CreateLinkButton(IWSkin* owner, CWSCtrl parent) {
    CWSCtrl btn = CreateButton(owner, std::move(parent), 0);
    btn->QueryBtn()->SetBtnDraw(NewBtnDrawString(btn), 0);
    btn->SetTextObj(NewTextX());
    SetDefaultFont(btn);
    btn->QueryStringBtn()->SetDisableColor(kDisabledLinkColor);
    btn->QueryText()->SetFormat(kCenteredCaptionFormat);
    btn->QueryCursor()->SetCursor(::LoadCursorW(nullptr, IDC_HAND), 0);
    return btn;
}

CWSCtrl CWSkinResObj::CreateSwitchButton(IWSkin* owner, CWSCtrl parent, const char* preset) {
    const CWSCtrlGuard btn(CreateAnchored<CWSwitchBtn>(owner, parent));
    SetDefaultFont(btn);
    btn->QueryText()->SetColor(kCaptionColor);
    return ApplyPreset(btn, preset);
}

CWSCtrl CWSkinResObj::CreateIconButton(IWSkin* owner, CWSCtrl parent, const char* preset) {
    const CWSCtrlGuard btn(CreateAnchored<CWSkinIconBtn>(owner, parent));
    SetDefaultFont(btn);
    ApplyPreset(btn, preset)->SetFromLTWH(0, 0, kIconButtonSide, kIconButtonSide, 0);
    return btn;
}

CWSCtrl CWSkinResObj::CreateColorButton(IWSkin* owner, CWSCtrl parent, int movable) {
    CWSCtrl btn = CreateButton(owner, std::move(parent), movable);
    btn->QueryBtn()->SetBtnDraw(NewBtnDrawColor(), 0);
    SetDefaultFont(btn);
    return btn;
}

CWSCtrl CWSkinResObj::CreateListLabelBtn(IWSkin* owner, CWSCtrl parent, const char* preset) {
    return ApplyPreset(CreateAnchored<CWListLabelBtn>(owner, parent), preset);
}

CWSCtrl CWSkinResObj::CreateRadio(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) {
    return CreateCheckable<CWSkinRadio>(owner, parent, drawFocus, "radio_nconfig");
}

CWSCtrl CWSkinResObj::CreateCheckBox(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) {
    return CreateCheckable<CWSkinCheckBox>(owner, parent, drawFocus, "chkbox_nconfig");
}

CImObT<IWSkinCtrlDraw> CWSkinResObj::NewBtnDraw4State() {
    return New<CWSkinBtnDraw4State>();
}

CImObT<IWSkinCtrlDraw> CWSkinResObj::NewBtnDrawColor() {
    return New<CWSkinBtnDrawColor>();
}

CImObT<IWSkinCtrlDraw> CWSkinResObj::NewBtnDrawAlpha() {
    return New<CWSkinBtnDrawAlpha>();
}

CImObT<IWSkinCtrlDraw> CWSkinResObj::NewBtnDrawString(CWSCtrl btn) {
    const CImObT<CWSkinBtnDrawString> draw = New<CWSkinBtnDrawString>();
    draw->SetOwnerCtrl(std::move(btn));
    return draw;
}
