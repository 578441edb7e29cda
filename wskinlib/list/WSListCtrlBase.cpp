// Compiles `TWSListCtrl`, whose bodies are split by concern over the files included below, for both lists.

#include <algorithm>

#include "list/WSListDelayGuard.h"
#include "pellow/wndlib.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSListCtrl.h"
#include "wskinlib/WSkinClip.h"

using namespace wnd_lib;

namespace {

constexpr unsigned kPollAfterInsertMs = 500;
constexpr int kTipDelayMs = 500;
constexpr int kScrollBarWidth = 15;
constexpr int kScrollBarGap = 1;

void SetScrollRange(const CWSCtrl& bar, int rows, int page, int pos) {
    IWSkinScrollBar* range = bar->QueryScrollBar();
    range->SetPage(page);
    range->SetMin(0);
    range->SetMax(rows);
    range->SetPos(pos);
}

void ScrollByKey(CWSkinEvent& list, const CWSCtrl& bar, WPARAM key) {
    switch (key) {
    case VK_PRIOR:
        list.ScrollPageUp(bar);
        break;
    case VK_NEXT:
        list.ScrollPageDown(bar);
        break;
    case VK_HOME:
        list.ScrollPos(bar, 0);
        break;
    case VK_END:
        list.ScrollPos(bar, bar->QueryScrollBar()->GetMax() - bar->QueryScrollBar()->GetPage());
        break;
    default:
        break;
    }
}

}  // namespace

#include "list/ListInput.inl"
#include "list/ListPaint.inl"
#include "list/ListRows.inl"
#include "list/ListScroll.inl"

template class TWSListCtrl<CWSkinCtrl, IWSListCtrl, CWSPlainRows>;
template class TWSListCtrl<CWSkinCtrlEx, IWSListCtrlEx, CWSCountedRows>;
