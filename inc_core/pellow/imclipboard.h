#pragma once

#include <windows.h>

#include "tavlon/imobj.h"

/// The clipboard, open from `g_wndLib->OpenClipBoard` until the last reference goes.
class IImClipBoard : public CImOQuery {
    IM_CLASS(IImClipBoard, CImOQuery, "PELLOW")

    /// 0 when opening failed; every other operation then fails too.
    virtual int IsOpen() { return 0; }
    virtual int Empty() { return 0; }
    /// Non-zero when the clipboard has taken the block over; otherwise it is still the caller's to free.
    virtual int SetData(UINT format, HGLOBAL data) { return 0; }
    /// The clipboard's own block, or null.
    virtual HGLOBAL GetData(UINT format) { return nullptr; }
};
