#include "wskinlib/WSkinWin7Dp.h"

#include <versionhelpers.h>

#include <atomic>

#include "tavlon/imfile.h"

namespace {

class NullZorvath final : public IZorvath {};

constinit NullZorvath g_nullZorvath;
std::atomic<int> g_holders = 0;
HMODULE g_module = nullptr;
IZorvath* g_zorvath = nullptr;

IZorvath* LoadZorvath() {
    static const bool allowed = !g_imFS->FileExists(L"thumbnailshield.txt") && IsWindowsVistaOrGreater();
    if (!allowed)
        return nullptr;

    g_module = ::LoadLibraryW(g_imFS->GetFullPath(L"zorvath.dll").c_str());
    const FARPROC entry = g_module ? ::GetProcAddress(g_module, "GetZorvathInterface") : nullptr;
    return entry ? reinterpret_cast<GetZorvathInterfaceFunction>(reinterpret_cast<void*>(entry))() : nullptr;
}

}  // namespace

class CInitWin7Dp : public CImOQuery {
    IM_CLASS(CInitWin7Dp, CImOQuery, "QUILLET")

    int _Init(const CImObj& param) override {
        ++g_holders;
        return 1;
    }

    void _Uninit() override {
        if (--g_holders > 0 || !g_zorvath)
            return;
        std::exchange(g_zorvath, nullptr)->Uninit();
        if (g_module)
            ::FreeLibrary(std::exchange(g_module, nullptr));
    }
};

void Qo_InitWin7Dp(CImObj* holder) {
    if (holder)
        *holder = New<CInitWin7Dp>();
}

IZorvath* Qo_GetWin7Dp() {
    if (g_holders <= 0)
        return &g_nullZorvath;
    if (!g_zorvath)
        g_zorvath = LoadZorvath();
    if (!g_zorvath)
        g_zorvath = &g_nullZorvath;
    return g_zorvath;
}
