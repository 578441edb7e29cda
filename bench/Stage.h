#pragma once

#include <string_view>

#include "Bench.h"
#include "wskinlib/quillet.h"

namespace bench {

/// Paints whatever is due in a window and its children.
void PaintDamage(HWND wnd);
void InvalidateAll(HWND wnd);
/// Handles the waiting messages, so that what is measured next does not pay for them.
void Settle();
/// Under --shots, saves a picture of the window under that name.
void Shoot(HWND wnd, std::string_view name);

/// The mean milliseconds of `work` and the painting that it causes. A view is one side of a case: it has a `Window`,
/// and its `kSide` ends the name of its picture.
template <class View>
double TimePainted(const View& view, const std::string& name, const std::function<void()>& work, int repeats = 1) {
    const auto painted = [&] {
        work();
        PaintDamage(view.Window());
    };
    const double ms = Time(painted, repeats);
    Shoot(view.Window(), name + "-" + View::kSide);
    return ms;
}

/// A borderless window that is on the screen and painted.
class Stage : public wnd_lib::WLWnd {
public:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 400;

protected:
    Stage(int width, int height);
    void Show();
};

/// Where the library's controls are measured.
class SkinStage : public Stage {
public:
    explicit SkinStage(int width = kWidth, int height = kHeight);
    ~SkinStage() override { DestroyWindow(); }

    IWSkin* Skin() { return &m_skin; }

private:
    CWSkinObj m_skin;
};

/// Where the platform's controls are measured.
class PlatformStage : public Stage {
public:
    PlatformStage();
    ~PlatformStage() override { DestroyWindow(); }

    /// A visible child window in the font that the library's controls have.
    HWND Add(const wchar_t* className, DWORD style, const wchar_t* text = L"",
             const wnd_lib::WLRect& rect = {0, 0, kWidth, kHeight});

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    CImObT<wnd_lib::_WLResFont> m_font;
};

}  // namespace bench
