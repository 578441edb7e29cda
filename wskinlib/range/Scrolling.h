#pragma once

#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinEvent.h"

// What the controls that own a scroll bar have in common.

/// The range starts at 0. Nothing is repainted.
inline void SetScrollRange(const CWSCtrl& bar, int max, int page, int pos) {
    IWSkinScrollBar* range = bar->QueryScrollBar();
    range->SetPage(page);
    range->SetMin(0);
    range->SetMax(max);
    range->SetPos(pos);
}

/// Reports Page Up, Page Down, Home or End to `owner` as coming from `bar`. Answers false for any other key.
inline bool ScrollByKey(CWSkinEvent& owner, const CWSCtrl& bar, WPARAM key) {
    switch (key) {
    case VK_PRIOR:
        owner.ScrollPageUp(CWSCtrlLent(bar));
        return true;
    case VK_NEXT:
        owner.ScrollPageDown(CWSCtrlLent(bar));
        return true;
    case VK_HOME:
        owner.ScrollPos(CWSCtrlLent(bar), 0);
        return true;
    case VK_END:
        owner.ScrollPos(CWSCtrlLent(bar), bar->QueryScrollBar()->GetMax() - bar->QueryScrollBar()->GetPage());
        return true;
    default:
        return false;
    }
}
