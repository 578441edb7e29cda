#include "factory/WSkinResObj.h"
#include "wskinlib/WSkinDrawBack.h"

CImObT<IWSkinDrawBackImage> CWSkinResObj::NewDrawBackImage() {
    return New<CWSkinDrawBackImage>();
}

CImObT<IWSkinDrawBackImageEx> CWSkinResObj::NewDrawBackImageEx() {
    return New<CWSkinDrawBackImageEx>();
}

CImObT<IWSkinDrawBackImageAlpha> CWSkinResObj::NewDrawBackImageAlpha() {
    return New<CWSkinDrawBackImageAlpha>();
}

CImObT<IWSkinDrawBackImageAlpha> CWSkinResObj::NewDrawBackCB() {
    return New<CWSkinDrawBackCB>();
}
