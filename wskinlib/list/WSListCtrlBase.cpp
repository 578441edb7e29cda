// Compiles `TWSListCtrl`, whose bodies are split by concern over the files included below, for both lists.

#include <algorithm>
#include <cstdint>

#include "list/WSListDelayGuard.h"
#include "pellow/wndlib.h"
#include "range/Scrolling.h"
#include "wndlib/Saturate.h"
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

}  // namespace

#include "list/ListInput.inl"
#include "list/ListPaint.inl"
#include "list/ListRows.inl"
#include "list/ListScroll.inl"

template class TWSListCtrl<CWSkinCtrl, IWSListCtrl, CWSPlainRows>;
template class TWSListCtrl<CWSkinCtrlEx, IWSListCtrlEx, CWSCountedRows>;
