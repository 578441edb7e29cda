#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include "wskinlib/quillet.h"

class Hello : public wnd_lib::WLWnd, public CWSkinEvent {
public:
    Hello() {
        const RECT rect = {200, 200, 520, 380};
        CreateW(0, L"Hello", nullptr, WS_POPUP | WS_MINIMIZEBOX, &rect, nullptr);
        m_skin.Create(m_hWnd, TRUE);
        g_skinRes->PrepareFrameWnd(nullptr, &m_skin, /*close*/ 1, /*max*/ 0, /*min*/ 1, L"Hello", /*icon*/ nullptr,
                                   /*top*/ 30, /*bottom*/ 0, /*movable*/ 1, /*sizable*/ 0, 0, 0);

        const CWSCtrl button = g_skinRes->CreateImageButton(&m_skin, {}, "colorbtn_config", 0);
        button->QueryText()->SetTextW(L"Say hello");
        button->SetFromCenter(60, 0, 60, 30, 1);
        button->SetSkinEvent(this);
        ShowWindow(SW_SHOW);
    }

    void OnBtnClickUp(CWSCtrl button) override {
        button->QueryText()->SetTextW(L"你好, world!");
        button->Invalidate();
    }

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg == WM_DESTROY)
            PostQuitMessage(0);
        return WLWnd::ProcessMessage(msg, wParam, lParam);
    }

private:
    CWSkinObj m_skin;
};

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);

    g_skinRes->SetSkinColor(g_skinRes->GetDefSkinColorParam());
    Hello hello;
    for (MSG msg; GetMessageW(&msg, nullptr, 0, 0) > 0;) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
