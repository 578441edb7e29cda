#pragma once

#include "wskinlib/WSkinDraw.h"

class IWSkinDrawStringWaterMark : public IImInterface {
    IM_INTERFACE(IWSkinDrawStringWaterMark, "KELDRA")
};
