#include "factory/WSkinResObj.h"
#include "wskinlib/WSkinObjX.h"

CImObj CWSkinResObj::NewSkinObjX(HWND wnd, int unicode) {
    const CImObT<CWSkinObjX> wrapper = New<CWSkinObjX>();
    return wrapper->Create(wnd, unicode) ? CImObj(wrapper) : CImObj();
}
