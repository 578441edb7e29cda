// A host's plug-in, which brings the library into the process and takes it out again.

#include "wskinlib/quillet.h"

namespace {

void HandleMessages() {
    for (MSG msg; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageW(&msg);
}

}  // namespace

/// Shows a window of controls and closes it. Hands out the window's two icons and answers whether everything worked.
extern "C" __declspec(dllexport) bool UseLibrary(HICON icons[2]) {
    g_skinRes->SetSkinColor(g_skinRes->GetDefSkinColorParam());

    const RECT rect = {200, 200, 520, 380};
    wnd_lib::WLWnd wnd;
    wnd.CreateW(0, L"Plugin", nullptr, WS_POPUP | WS_VISIBLE, &rect, nullptr);
    CWSkinObj skin;
    bool worked = skin.Create(wnd, TRUE);
    g_skinRes->PrepareFrameWnd(nullptr, &skin, /*close*/ 1, /*max*/ 1, /*min*/ 1, L"Plugin", /*icon*/ nullptr,
                               /*top*/ 30, /*bottom*/ 0, /*movable*/ 1, /*sizable*/ 1, 0, 0);
    for (const CWSCtrl& ctrl : {g_skinRes->CreateImageButton(&skin, {}, "colorbtn_config", 0),
                                g_skinRes->CreateEdit(&skin, {}, 0), g_skinRes->CreateTreeCtrl(&skin, {}, nullptr),
                                g_skinRes->CreateTableCtrl(&skin, {}, {}), g_skinRes->CreateComboBox(&skin, {})}) {
        ctrl->SetFromLTWH(10, 40, 100, 60, 1);
        ctrl->QueryText()->SetTextW(L"text");
        ctrl->SetCtrlFocus();
        worked = worked && ctrl->GetBitmap(kNoColor).IsUsable();
    }
    HandleMessages();
    for (const int size : {ICON_SMALL, ICON_BIG})
        icons[size] = reinterpret_cast<HICON>(wnd.SendMessageW(WM_GETICON, size));
    wnd.DestroyWindow();

    // Left for the library to clear away: a drag space, and a tip with its windows, timers and keyboard hook.
    g_dragMgr->GetSpace("files", 1);
    g_tipLib->ShowTip(nullptr, L"Goodbye", 0, nullptr);
    HandleMessages();
    return worked && g_tipLib->IsTipShown();
}
