#include "wskinlib/WSkinStatic.h"

#include "control/Script.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinStaticDraw.h"

namespace {

template <class Drawer, class Interface>
Interface* InterfaceOf(const CImObj& draw) {
    auto* drawer = static_cast<Drawer*>(draw.Query(Drawer::GetClassId()));
    return drawer ? drawer : Interface::GetNull();
}

/// A caption becomes the control's caption; any other value is read as wide text and becomes its caption's text.
void SetCaptionOrText(IWSkinCtrl& ctrl, const CImObj& value) {
    if (value.IsQueryClass(IWSkinText::GetClassId()))
        ctrl.SetTextObj(value);
    else
        ctrl.QueryText()->SetTextW(StrHelp_ToWStr(value)->GetStr());
}

/// The wide text of the control's caption.
CImObj TextOf(IWSkinCtrl& ctrl) {
    return ctrl.QueryText()->GetTextW();
}

/// `SetScaleParam` with the four margins, then `SetBkImage` with the image and its key colour.
template <class Static>
void SetNineGrid(Static& ctrl, const CImg& image, COLORREF key, int left, int right, int top, int bottom) {
    ctrl.QueryScale()->SetScaleParam(left, right, top, bottom);
    ctrl.SetBkImage(image, key);
}

template <class Static>
constexpr ScriptCommand<Static> kCommands[7] = {
    {1000, Call<&Static::SetDraw>},          {1001, Call<&Static::GetDraw>},
    {1002, Call<&SetCaptionOrText>},         {1003, Call<&TextOf>},
    {1004, Call<&SetNineGrid<Static>>},      {1005, Call<&Static::SetPaintCallBack>},
    {1006, Call<&Static::GetPaintCallBack>},
};

}  // namespace

template <class Base>
TWSkinStatic<Base>::~TWSkinStatic() {
    TWSkinStatic::Destroy();
}

template <class Base>
void TWSkinStatic<Base>::Destroy() {
    // Releasing it may run a host's code, which is to find the control gone.
    const wnd_lib::WLHeld<CImObj> callBack(std::move(m_paintCallBack));
    Base::Destroy();
}

template <class Base>
int TWSkinStatic<Base>::SetBkImageW(const wchar_t* path, COLORREF key) {
    return QueryStatic()->SetBkImageW(path, key);
}

template <class Base>
int TWSkinStatic<Base>::SetBkImage(const CImg& image, COLORREF ignored) {
    return QueryStatic()->SetBkImage(image, ignored);
}

template <class Base>
CImg TWSkinStatic<Base>::GetBkImage() {
    return QueryStatic()->GetBkImage();
}

template <class Base>
void TWSkinStatic<Base>::SetBkColor(COLORREF color) {
    QueryStatic()->SetBkColor(color);
}

template <class Base>
COLORREF TWSkinStatic<Base>::GetBkColor() {
    return QueryStatic()->GetBkColor();
}

template <class Base>
void TWSkinStatic<Base>::SetBoderColor(COLORREF color) {
    QueryStatic()->SetBoderColor(color);
}

template <class Base>
COLORREF TWSkinStatic<Base>::GetBoderColor() {
    return QueryStatic()->GetBoderColor();
}

template <class Base>
void TWSkinStatic<Base>::SetDraw(CImObT<IWSkinCtrlDraw> draw) {
    this->Store(m_draw, std::move(draw));
}

template <class Base>
CImObT<IWSkinCtrlDraw> TWSkinStatic<Base>::GetDraw() {
    return m_draw;
}

template <class Base>
void TWSkinStatic<Base>::SetPaintCallBack(CImObj callable) {
    this->Store(m_paintCallBack, std::move(callable));
}

template <class Base>
CImObj TWSkinStatic<Base>::GetPaintCallBack() const {
    return m_paintCallBack;
}

template <class Base>
IWSkinScale* TWSkinStatic<Base>::QueryScale() {
    return InterfaceOf<CWSkinStaticDraw, IWSkinScale>(m_draw);
}

template <class Base>
IWSkinStatic* TWSkinStatic<Base>::QueryStatic() {
    return InterfaceOf<CWSkinStaticDraw, IWSkinStatic>(m_draw);
}

template <class Base>
IWSkinStaticColor* TWSkinStatic<Base>::QueryStaticColor() {
    return InterfaceOf<CWSkinStaticDrawColor, IWSkinStaticColor>(m_draw);
}

template <class Base>
void TWSkinStatic<Base>::_OnPaint(wnd_lib::WLDC& dc) {
    if (this->_IsNull())
        return;

    const CWSCtrlGuard self(this);
    if (const wnd_lib::WLHeld<CImObj> callBack(m_paintCallBack); callBack.IsNotNull()) {
        IWSkin* owner = this->GetOwner();
        const wnd_lib::WLHeld<CImObj> args(
            CImObj::ListOf({owner ? owner->GetCurPaintDC() : CImObT<IImDC>(), this->GetRefObj()}));
        callBack.CallBack(nullptr, args);
    } else if (const wnd_lib::WLHeld<CImObT<IWSkinCtrlDraw>> draw(m_draw); draw.IsNotNull()) {
        draw->Draw(CWSCtrlLent(self), dc);
        return;
    }
    const wnd_lib::WLHeld<CImObT<IWSkinText>> caption(self->GetTextObj());
    caption->Draw(dc);
}

template <class Base>
CImObj TWSkinStatic<Base>::CtrlCall(unsigned id, const CImObj& args, int& handled) {
    constexpr ScriptClass<TWSkinStatic> kScriptClass{"qo.skin.static", "CImStatic", kCommands<TWSkinStatic>};
    return kScriptClass.CallCtrl(*this, id, args, handled);
}

template class TWSkinStatic<CWSkinCtrl>;
template class TWSkinStatic<CWSkinCtrlEx>;

void CWSkinStaticXEx::_ModifyAllCtrlAlpha() {
    if (_IsNotNull())
        QueryStatic()->ModifyAlpha(this);
}

void CWSCtrlGroup::ArrangeCtrls() {
    const int space = m_space;  // a listener of the moves may delete the group
    int x = 0;
    for (const CWSCtrl& child : GetChildren()->Walk()) {
        child->SetPos(x, 0, 1);
        if (child.IsNotNull())
            x += child->GetSize().cx + space;
    }
}

void CWSCtrlGroup::ChangeCtrlIndex(CWSCtrl child, int index) {
    if (_IsNull())
        return;
    ChangeChildIndex(std::move(child), index);
    ArrangeCtrls();
}
