#pragma once

#include <windows.h>

#include "tavlon/imobj.h"

/// A cursor as an object, the form in which scripts pass one; made by `g_wndLib->NewCursor`.
class IImCursor : public CImOQuery {
    IM_CLASS(IImCursor, CImOQuery, "PELLOW")

    virtual HCURSOR GetCursor() { return nullptr; }
};
