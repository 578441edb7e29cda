#include "wskinlib/IWSComboBoxEx.h"
#include "wskinlib/IWSCtrlList.h"
#include "wskinlib/IWSEdit.h"
#include "wskinlib/IWSListCtrl.h"
#include "wskinlib/IWSTableCtrl.h"
#include "wskinlib/IWSTreeCtrl.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinQuery.h"
#include "wskinlib/IWSkinRText.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/IWSkinText.h"
#include "wskinlib/WSkinCtrlWnd.h"
#include "wskinlib/WSkinCursorCtrl.h"
#include "wskinlib/WSkinLib.h"

#define WSKIN_DEFINE_QUERY(Query, Interface) \
    Interface* IWSkinQuery::Query() {        \
        return Interface::GetNull();         \
    }
#define WSKIN_NO_DEFINITION(Query)
WSKIN_KINDS(WSKIN_DEFINE_QUERY, WSKIN_NO_DEFINITION)

void* IWSkinQuery::QueryReserved() {
    return nullptr;
}

void* IWSkinQuery::QueryHostObj() {
    return g_skinLib->GetHostObj();
}
