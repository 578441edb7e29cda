/*
 * Keeps the latest notifications and writes them to one control, the newest as its text and the
 * earlier ones as its suffix. SetNotificationLine has to come before the first Report, which uses
 * the stored line without a check.
 */
#include "Reporter.h"

#include <deque>

namespace {

constexpr size_t kShownAtOnce = 3;

CWSCtrl g_line;
std::deque<std::wstring> g_recent;

std::wstring Describe(const CWSCtrl& ctrl) {
    const std::wstring name = g_strHelp->Widen(ctrl->GetName());
    return name.empty() ? ctrl->QueryText()->GetTextW()->GetStr() : name;
}

}  // namespace

void SetNotificationLine(const CWSCtrl& line) {
    g_line = line;
}

void Report(std::wstring_view name, const CWSCtrl& ctrl, std::wstring_view detail) {
    std::wstring arguments = Describe(ctrl);
    if (!arguments.empty() && !detail.empty())
        arguments += L", ";
    g_recent.push_front(std::wstring(name) + L"(" + arguments.append(detail) + L")");
    // Drops the oldest entry once a fourth arrives; min keeps resize from padding a shorter deque
    // with empty strings.
    g_recent.resize(std::min(g_recent.size(), kShownAtOnce));

    std::wstring earlier;
    for (size_t i = 1; i < g_recent.size(); ++i)
        earlier += L"      " + g_recent[i];
    g_line->QueryText()->SetTextW(g_recent.front().c_str());
    g_line->QueryText()->SetSuffixTextW(earlier.c_str());
    g_line->Invalidate();
}
