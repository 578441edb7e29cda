// The library's whole start-up: its services are constructed in this order when it is loaded, and destructed in the
// reverse order when it is unloaded. Whatever embeds a skin object must come after g_skinLib, which registers them.

#include "factory/Presets.h"
#include "factory/WSkinResObj.h"
#include "imdragmgr/DragMgr.h"
#include "imdragmgr/MouseView.h"
#include "popup/WSComboBoxListLib.h"
#include "popup/WSMenuLib.h"
#include "popup/WSMsgTip.h"
#include "popup/WSToolTip.h"
#include "service/WSkinLibObj.h"
#include "theme/WSkinBackgroundMgr.h"

IWSComboBoxListLib* g_ComboBoxListLib = CWSComboBoxListLib::GetInstance();
IWSkinBackgroundMgr* g_skinBgMgr = CWSkinBackgroundMgr::GetInstance();
const bool g_presetsInstalled = CRindalLoadConfigDef::Install();
IWSkinLib* g_skinLib = CWSkinLib::GetInstance();
IWSkinRes* g_skinRes = CWSkinResObj::GetInstance();
IWSMenuLib* g_menuLib = CWSMenuLib::GetInstance();
IWSMsgTipLib* g_tipLib = CWSMsgTipLib::GetInstance();
IWSToolTipLib* g_toolTipLib = CWSToolTipLib::GetInstance();
IImDragMgr* g_dragMgr = CImDragMgr::GetInstance();
IImMouseViewMgr* g_mouseViewMgr = CImMouseViewMgr::GetInstance();

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) {
    return TRUE;
}
