#pragma once

#include "support/SkinTest.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinMoveBtn.h"

using wnd_lib::WLPoint;
using wnd_lib::WLRect;
using enum IWSkinBtn::WLSTATE;

/// Makes `GetKeyState` report a key as held. Wine forgets a simulated press whenever it rereads the display's keys.
class HeldKey {
public:
    explicit HeldKey(int key) : m_key(key) { Set(0x80); }
    ~HeldKey() { Set(0); }

private:
    void Set(BYTE state) const {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        keys[m_key] = state;
        ::SetKeyboardState(keys);
    }

    int m_key;
};

class ButtonTest : public SkinTest {
protected:
    static constexpr WLRect kPlace{20, 20, 100, 50};
    static constexpr WLPoint kInside{60, 35};
    static constexpr WLPoint kOutside{200, 150};

    CWSCtrl Put(const CWSCtrl& ctrl) { return Place(ctrl, kPlace); }

    /// The names of the notifications since the last call that contain `part`.
    std::vector<std::string> HeardOf(std::string_view part) {
        std::vector<std::string> names = Heard("On");
        std::erase_if(names, [part](const std::string& name) { return name.find(part) == std::string::npos; });
        return names;
    }
    /// What buttons have reported since the last call, entering and leaving included.
    std::vector<std::string> Story() {
        std::vector<std::string> names = Heard("On");
        std::erase_if(
            names, [](const std::string& name) { return name.starts_with("OnSkin") || name == "OnBtnGetToolTipStr"; });
        return names;
    }
    std::vector<std::string> Clicks() { return HeardOf("Cl"); }

    static IWSkinBtn::WLSTATE StateOf(const CWSCtrl& btn) { return btn->QueryBtn()->GetState(); }
    static void Force(const CWSCtrl& btn, IWSkinBtn::WLSTATE state) {
        CImObT<CWSkinBtnExX>(btn.GetCtrlObj())->SetBtnState(state, IWSkinBtn::BTN_LEFT);
    }
    /// The control on white, with its top left corner at the origin.
    static Canvas LookOf(const CWSCtrl& ctrl) { return Canvas(ctrl->GetBitmap(kWhite)); }
};

/// Runs a test on the plain button and on the reference-counted one.
class TwinTest : public ButtonTest, public testing::WithParamInterface<bool> {
protected:
    static bool IsCounted() { return GetParam(); }
    CWSCtrl AddTwin(const WLRect& rect = kPlace) {
        return IsCounted() ? Add<CWSkinBtnExX>(rect) : Add<CWSkinBtnX>(rect);
    }
};

inline std::string TwinName(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Counted" : "Plain";
}
