#pragma once

#include <string_view>

#include "Bench.h"
#include "wskinlib/quillet.h"

namespace bench {

/// The font of the library's texts and captions unless they are given another.
CImObT<wnd_lib::_WLResFont> DefaultFont();

/// Tells the window that the mouse moved to `point`, as the system would.
void SendMove(HWND wnd, wnd_lib::WLPoint point);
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

/// The least that the platform needs to paint what is due as the library does, texts and all: a bare window that paints
/// what is due into a borrowed memory bitmap, as the skin does, fills it with the ground, lets `draw` draw on it with
/// the background mode transparent, and copies it to the screen. `move` hears where the mouse moved to, as the skin
/// does. It is a view of its own, whose side is the floor.
class FloorStage : public Stage {
public:
    static constexpr const char* kSide = "floor";
    using Draw = std::function<void(const wnd_lib::WLDC& dc)>;
    using Move = std::function<void(wnd_lib::WLPoint point)>;

    explicit FloorStage(Draw draw = {}, Move move = {});
    ~FloorStage() override { DestroyWindow(); }

    HWND Window() const { return m_hWnd; }

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();

    Draw m_draw;
    Move m_move;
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
