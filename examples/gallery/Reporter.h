#pragma once

#include <string>

#include "wskinlib/quillet.h"

/// Names the control on which notifications are shown.
void SetNotificationLine(const CWSCtrl& line);
/// Shows a notification: its name, the control that it is about, and anything else worth knowing.
void Report(std::wstring_view name, const CWSCtrl& ctrl = {}, std::wstring_view detail = {});

/// A listener that shows what it hears. An override that calls its base is shown too.
class Reporter : public CWSkinEvent {
public:
    // clang-format off
#define REPORT(Name) \
    void Name(CWSCtrl ctrl) override { Report(L"" #Name, ctrl); }
#define REPORT_INDEX(Name) \
    void Name(CWSCtrl ctrl, int index) override { Report(L"" #Name, ctrl, std::to_wstring(index)); }
#define REPORT_ITEM(Name) \
    void Name(CWSCtrl tree, CImObj item) override { Report(L"" #Name, tree); }

    REPORT(OnBtnClickUp)
    REPORT(OnBtnClickDown)
    REPORT(OnBtnDblClkDown)
    REPORT(OnBtnMClickUp)
    REPORT(OnBtnRClickUp)
    REPORT(OnBtnClickRepeat)
    REPORT(OnBtnSliderClickUp)
    REPORT(OnBtnDrag)
    REPORT(OnInfoTipBtnClickUp)
    REPORT(OnSliderPosChange)
    REPORT(OnSliderThumbUp)
    REPORT(OnEditChange)
    REPORT(OnEditMaxLength)
    REPORT(OnListSelChange)
    REPORT(OnTableBtnClickUp)
    REPORT_INDEX(OnListClickItemUp)
    REPORT_INDEX(OnListRClickItemUp)
    REPORT_INDEX(OnListDblClickItem)
    REPORT_INDEX(OnCtrlListScroll)
    REPORT_INDEX(OnComboBoxSelChange)
    REPORT_INDEX(OnComboBoxRet)
    REPORT_INDEX(OnTableSortChange)
    REPORT_ITEM(OnTreeClickItemUp)
    REPORT_ITEM(OnTreeRClickItemUp)
    REPORT_ITEM(OnTreeDblClickItem)
    REPORT_ITEM(OnTreeSelChange)

#undef REPORT
#undef REPORT_INDEX
#undef REPORT_ITEM
    // clang-format on

    void OnSpinValueChange(CWSCtrl spin, int* value) override {
        Report(L"OnSpinValueChange", spin, std::to_wstring(*value));
    }
    void OnRadioSetClick(IWSkin* skin, CWSkinRadioSet* set) override { Report(L"OnRadioSetClick"); }
    void OnCtrlListDragEnd(CWSCtrl list, int dropIndex, int startIndex, CWSCtrl item) override {
        Report(L"OnCtrlListDragEnd", list, std::to_wstring(startIndex) + L" → " + std::to_wstring(dropIndex));
    }
};
