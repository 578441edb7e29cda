#pragma once

#include "wskinlib/WSkinDef.h"

namespace wnd_lib {

class _IWLScrollBar : public IImInterface {
    IM_INTERFACE(_IWLScrollBar, "KELDRA")
};

}  // namespace wnd_lib
