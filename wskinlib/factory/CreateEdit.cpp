#include "factory/Creators.h"
#include "wskinlib/WSEdit.h"

namespace {

constexpr COLORREF kBorderColor = RGB(223, 225, 227);
constexpr COLORREF kFocusBorderColor = RGB(0, 163, 246);

CWSCtrl WithStandardLook(CWSEdit* edit, bool bold) {
    if (!edit)
        return {};
    edit->SetFontW(kDefaultFontFace, kDefaultFontSize, CaptionWeight(bold), 0, 0, 0);
    edit->SetBoderColor(kBorderColor);
    edit->SetSelBoderColor(kFocusBorderColor);
    return edit;
}

}  // namespace

CWSCtrl CWSkinResObj::CreateEdit(IWSkin* owner, CWSCtrl parent, int bold) {
    return WithStandardLook(CreateAnchored<CWSEdit>(owner, parent), bold);
}

CWSCtrl CWSkinResObj::CreateEditPwd(IWSkin* owner, CWSCtrl parent) {
    return WithStandardLook(CreateAnchored<CWSEditPwd>(owner, parent), false);
}

CWSCtrl CWSkinResObj::CreateEditNumber(IWSkin* owner, CWSCtrl parent, int ignored) {
    return CreateAnchored<CWSEditNumber>(owner, parent);
}
