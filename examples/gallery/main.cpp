// Shows every control of the library.
//
//     gallery                          look around
//     gallery --shots DIR [PAGE...]    tour the pages with real input and save screenshots of them

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstdio>
#include <cstdlib>

#include "GalleryWindow.h"

namespace {

// Pumps messages until the loop ends; the tour's timer steps run from here as well.
void Run(GalleryWindow& window) {
    window.ShowWindow(SW_SHOW);
    SetForegroundWindow(window);
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
    for (MSG msg; GetMessageW(&msg, nullptr, 0, 0) > 0;) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

int RunTour(const wchar_t* folder, std::span<wchar_t*> pages) {
    std::vector<std::string> names;
    for (const wchar_t* page : pages)
        names.push_back(g_strHelp->Narrow(page));

    // Made before the window, so the log is already watched while the window is built, and
    // destroyed after it.
    Tour tour(folder);
    GalleryWindow window;
    tour.Start(window);
    if (!window.PlanTour(tour, names)) {
        std::fputs("gallery: there is no such page\n", stderr);
        return EXIT_FAILURE;
    }
    Run(window);
    // Closing the window by hand leaves steps in the queue, which also counts as failure.
    return tour.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);

    CWSAlphaBkParam theme = g_skinRes->GetDefSkinColorParam();
    theme.LoadFromIni();
    g_skinRes->SetSkinColor(theme);

    const std::span<wchar_t*> args(__wargv, __argc);
    // "--shots out buttons" gives three arguments after the program's name: out is the folder and
    // the span from index 3 holds the pages. That span may be empty.
    if (args.size() >= 3 && args[1] == std::wstring_view(L"--shots"))
        return RunTour(args[2], args.subspan(3));
    GalleryWindow window;
    Run(window);
    return EXIT_SUCCESS;
}
