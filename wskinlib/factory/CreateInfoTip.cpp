#include "factory/Creators.h"
#include "popup/WSkinInfoTip.h"

CWSCtrl CWSkinResObj::CreateInfoButton(IWSkin* owner, CWSCtrl parent, const char* preset) {
    const CWSCtrl button = CreateImageButton(owner, std::move(parent), preset, 0);
    button->QueryBtn()->SetInfoTip(NewInfoTip(button->QueryBtn()));
    button->SetSkinCtrlPos(NewSkinPosX());
    return button;
}

CImObj CWSkinResObj::NewInfoTip(IWSkinInfoTipEvent* event) {
    if (!event)
        return {};
    const CImObT<CWSkinInfoTipObj> tip = New<CWSkinInfoTipObj>();
    tip->SetSink(event);
    return tip;
}
