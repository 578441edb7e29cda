// Whole windows: a skinned frame, and the gallery under a changing theme.

#include "Bench.h"
#include "Pictures.h"
#include "Stage.h"
#include "examples/gallery/GalleryWindow.h"

namespace {

using namespace bench;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kBuiltInSkin = 1;
constexpr int kRepeats = 20;
constexpr int kResizeStep = 3;

/// Puts back the theme that a case found.
class ScopedTheme {
public:
    ScopedTheme() = default;
    // A copy would put the theme back a second time when it died.
    ScopedTheme(const ScopedTheme&) = delete;
    ScopedTheme& operator=(const ScopedTheme&) = delete;
    ~ScopedTheme() {
        g_skinRes->SelectSkinBg(0);
        g_skinRes->SetSkinColor(m_found);
    }

private:
    // Read when the object is made, so it must be made before anything changes the theme.
    CWSAlphaBkParam m_found = g_skinRes->GetSkinColorParam();
};

class Frame {
public:
    static constexpr const char* kSide = "ours";

    Frame() : m_stage(kWidth, kHeight) {
        g_skinRes->SelectSkinBg(kBuiltInSkin);
        m_stage.Skin()->SetBkColor(kNoColor);
        // Without a title band the skin's picture, the dearest part, has the whole window.
        g_skinRes->PrepareFrameWnd(nullptr, m_stage.Skin(), 1, 1, 1, L"Frame", nullptr, /*top*/ 0, /*bottom*/ 0, 1, 1,
                                   0, 0);
        m_stage.Skin()->SetSkinBg(g_skinBgMgr->CreateBackground(WSKIN_BG_WINDOW, 0, 0));
        m_stage.Skin()->Invalidate();
        Settle();
    }

    HWND Window() const { return m_stage; }

private:
    // Declared before the stage: the theme is read before the constructor's body changes it, and
    // put back only once the stage is gone.
    ScopedTheme m_theme;
    SkinStage m_stage;
};

double PaintFrame() {
    const Frame frame;
    return TimePainted(frame, "frame_paint", [&] { InvalidateAll(frame.Window()); }, kRepeats);
}

double ResizeFrame() {
    const Frame frame;
    int growth = 0;
    // Each call asks for a new size, 803 by 603, then 806 by 606 and so on to 860 by 660, since
    // SetWindowPos() with an unchanged size would resize nothing.
    const auto step = [&] {
        growth += kResizeStep;
        SetWindowPos(frame.Window(), nullptr, 0, 0, kWidth + growth, kHeight + growth, SWP_NOMOVE | SWP_NOZORDER);
    };
    return TimePainted(frame, "frame_resize", step, kRepeats);
}

class FrontPage {
public:
    static constexpr const char* kSide = "ours";

    FrontPage() {
        m_window.ShowWindow(SW_SHOW);
        Settle();
    }

    HWND Window() const { return m_window; }

private:
    ScopedTheme m_theme;
    GalleryWindow m_window;
};

double ChangeTheme() {
    const FrontPage page;
    const auto change = [] {
        // No colour comes twice, so that nothing tinted earlier can be used again.
        static int changes = 0;
        ++changes;
        CWSAlphaBkParam theme = g_skinRes->GetSkinColorParam();
        // The count goes on across runs, as `changes` is static. The moduli are primes, so red
        // first repeats after 251 calls, green after 241 and blue after 239. The first call gives
        // 37, 101, 59 and the seventh 8, 225, 174.
        theme.m_color = RGB(changes * 37 % 251, changes * 101 % 241, changes * 59 % 239);
        g_skinRes->SetSkinColor(theme);
    };
    return TimePainted(page, "theme_change", change, kRepeats);
}

double RepaintFrontPage() {
    const FrontPage page;
    return TimePainted(page, "front_page", [&] { InvalidateAll(page.Window()); }, kRepeats);
}

const Register kPaint({"frame_paint", PaintFrame, OneAlphaBlend, 1});
const Register kResize({"frame_resize", ResizeFrame, OneAlphaBlend, 4});
// The reference is the same page repainted without a change of theme, so the ratio shows what the
// new colour adds; up to five times a plain repaint passes.
const Register kTheme({"theme_change", ChangeTheme, RepaintFrontPage, 5});

}  // namespace
