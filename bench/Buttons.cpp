// A window full of buttons against as many button windows, and against the least that their captions and a hover cost.

#include <optional>
#include <vector>

#include "Bench.h"
#include "Stage.h"

namespace {

using namespace bench;
using wnd_lib::WLDC;
using wnd_lib::WLPoint;
using wnd_lib::WLRect;
using wnd_lib::WLScopedSelect;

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

std::optional<WLRect> PlaceAt(WLPoint point) {
    const int index = point.y / kPitchY * kPerRow + point.x / kPitchX;
    if (index < 0 || index >= kCount || !PlaceOf(index).PtInRect(point))
        return std::nullopt;
    return PlaceOf(index);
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

    void MoveTo(WLPoint point) { SendMove(m_stage, point); }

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

/// The floor of a repaint: the same captions in the places, font and format of the buttons', on the bare ground.
class Captions {
public:
    static constexpr const char* kSide = FloorStage::kSide;

    HWND Window() const { return m_stage.Window(); }
    void Add(const WLRect& rect, const wchar_t* caption) { m_captions.emplace_back(rect, caption); }

private:
    static constexpr UINT kFormat =
        DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_EXPANDTABS | DT_NOPREFIX | DT_END_ELLIPSIS;

    void Draw(const WLDC& dc) const {
        const WLScopedSelect font(dc, m_font->GetFont());
        for (const auto& [place, caption] : m_captions) {
            WLRect rect = place;
            dc.DrawTextW(caption.c_str(), -1, &rect, kFormat);
        }
    }

    CImObT<wnd_lib::_WLResFont> m_font = DefaultFont();
    std::vector<std::pair<WLRect, std::wstring>> m_captions;
    FloorStage m_stage{[this](const WLDC& dc) { Draw(dc); }};
};

/// The floor of a hover: a bare window that, told of a move, fills the place of the button under the pointer again.
class BareButtons {
public:
    static constexpr const char* kSide = FloorStage::kSide;

    HWND Window() const { return m_stage.Window(); }
    void Add(const WLRect&, const wchar_t*) {}
    void MoveTo(WLPoint point) { SendMove(Window(), point); }

private:
    void Invalidate(WLPoint point) const {
        if (const std::optional<WLRect> place = PlaceAt(point))
            InvalidateRect(Window(), &*place, FALSE);
    }

    FloorStage m_stage{{}, [this](WLPoint point) { Invalidate(point); }};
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

template <class View>
double Hover() {
    View view;
    AddAll(view);
    Settle();
    const auto moveTo = [&](int x, int y) {
        view.MoveTo({x, y});
        PaintDamage(view.Window());
    };
    double total = 0;
    for (int i = 0; i < kHovers; ++i) {
        const WLRect place = PlaceOf(i * kHoverStride % kCount);
        moveTo(place.right, place.bottom);
        total += Time([&] { moveTo(place.left + kPitchX / 2, place.top + kPitchY / 2); });
    }
    Shoot(view.Window(), std::string("hover-") + View::kSide);
    return total / kHovers;
}

const Register kCreate({"buttons_create", Create<Buttons>, Create<ButtonWindows>, 0.1});
const Register kPaint({"buttons_paint", Repaint<Buttons>, Repaint<ButtonWindows>, kNoBar});
const Register kPaintFloor({"buttons_paint_floor", Repaint<Buttons>, Repaint<Captions>, 2});
const Register kHover({"hover", Hover<Buttons>, Repaint<Buttons>, kNoBar});
const Register kHoverFloor({"hover_floor", Hover<Buttons>, Hover<BareButtons>, 2});

}  // namespace
