// A window full of buttons against as many button windows.

#include "Bench.h"
#include "Stage.h"

namespace {

using namespace bench;
using wnd_lib::WLRect;

constexpr int kCount = 500;
constexpr int kPerRow = 20;
constexpr int kPitchX = Stage::kWidth / kPerRow;
constexpr int kPitchY = Stage::kHeight / (kCount / kPerRow);
constexpr int kRepaints = 10;
/// Shares no factor with the count, so that the pointer visits buttons all over the window.
constexpr int kHoverStride = 37;
constexpr int kHovers = 200;

/// A pixel is left free on the right and below.
WLRect PlaceOf(int index) {
    return WLRect::FromSize(index % kPerRow * kPitchX, index / kPerRow * kPitchY, kPitchX - 1, kPitchY - 1);
}

class Buttons {
public:
    static constexpr const char* kSide = "ours";

    HWND Window() const { return m_stage; }

    void Add(const WLRect& rect, const wchar_t* caption) {
        const CWSCtrl button = g_skinRes->CreateImageButton(m_stage.Skin(), {}, "btn_config1", 0);
        button->QueryText()->SetTextW(caption);
        button->SetFromLTWH(rect.left, rect.top, rect.Width(), rect.Height(), 1);
    }

private:
    SkinStage m_stage;
};

class ButtonWindows {
public:
    static constexpr const char* kSide = "reference";

    HWND Window() const { return m_stage; }
    void Add(const WLRect& rect, const wchar_t* caption) { m_stage.Add(L"BUTTON", BS_PUSHBUTTON, caption, rect); }

private:
    PlatformStage m_stage;
};

template <class View>
void AddAll(View& view) {
    for (int i = 0; i < kCount; ++i)
        view.Add(PlaceOf(i), std::to_wstring(i + 1).c_str());
    InvalidateRect(view.Window(), nullptr, TRUE);
}

template <class View>
double Create() {
    View view;
    return TimePainted(view, "buttons_create", [&] { AddAll(view); });
}

template <class View>
double Repaint() {
    View view;
    AddAll(view);
    Settle();
    return TimePainted(view, "buttons_paint", [&] { InvalidateAll(view.Window()); }, kRepaints);
}

double Hover() {
    Buttons view;
    AddAll(view);
    Settle();
    const auto moveTo = [&](int x, int y) {
        SendMessageW(view.Window(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        PaintDamage(view.Window());
    };
    double total = 0;
    for (int i = 0; i < kHovers; ++i) {
        const WLRect place = PlaceOf(i * kHoverStride % kCount);
        moveTo(place.right, place.bottom);
        total += Time([&] { moveTo(place.left + kPitchX / 2, place.top + kPitchY / 2); });
    }
    Shoot(view.Window(), "hover-ours");
    return total / kHovers;
}

const Register kCreate({"buttons_create", Create<Buttons>, Create<ButtonWindows>, 0.1});
const Register kPaint({"buttons_paint", Repaint<Buttons>, Repaint<ButtonWindows>, 0.1});
const Register kHover({"hover", Hover, Repaint<Buttons>, 0.03});

}  // namespace
