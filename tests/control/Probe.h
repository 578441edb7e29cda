#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/SkinTest.h"
#include "wskinlib/WSkinCtrlEx.h"
#include "wskinlib/WSkinPos.h"

/// A control that paints itself in one colour and tells the test about its hooks.
class Probe : public CWSkinCtrl {
public:
    void _OnPaint(wnd_lib::WLDC& dc) override {
        if (color != kNoColor)
            dc.FillSolidRect(GetRect(), color);
        Tell("paint");
    }
    void _ResetState() override { Tell("reset"); }
    void _OnCtrlRectChange() override { Tell("rect"); }
    void _ModifyAllCtrlAlpha() override { Tell("alpha"); }
    void _OnLButtonDown(int, int, unsigned) override { Tell("down"); }
    void _OnLButtonUp(int, int, unsigned) override { Tell("up"); }
    void _OnMouseMove(int, int, unsigned) override { Tell("move"); }
    void _OnMouseWheel(int, int, short, unsigned) override { Tell("wheel"); }
    void OnChildInvalidateInCtrl(CWSCtrl) override { Tell("childRedrawn"); }
    LRESULT _ProcessMessage(UINT message, WPARAM wParam, LPARAM, int& handled) override {
        handled = static_cast<int>(wParam) == GetId();
        const LRESULT result = GetId() * 10;
        Tell("message");
        return result;
    }

    COLORREF color = kNoColor;
    std::function<void(const std::string& hook)> onHook;

private:
    void Tell(const std::string& hook) {
        if (const auto callback = onHook)
            callback(hook);
    }
};

class Counted : public CWSkinCtrlEx {
    IM_CLASS(Counted, CWSkinCtrlEx, "TEST")
};

class ControlTest : public SkinTest {
protected:
    ~ControlTest() override { window.Close(); }

    /// An anchored probe whose hooks appear in `hooks` as "name hook".
    CWSCtrl AddProbe(const std::string& name, const RECT& rect, const CWSCtrl& parent = {}, COLORREF color = kNoColor) {
        Probe* probe = Create<Probe>(Skin(), parent);
        probe->SetName(name.c_str());
        probe->SetSkinCtrlPos(New<CWSkinPosX>());
        probe->color = color;
        const CWSCtrl ctrl = Place(probe, rect);
        probe->onHook = [this, name](const std::string& hook) {
            hooks.push_back(name + " " + hook);
            if (const auto callback = onHook)
                callback(hooks.back());
        };
        return ctrl;
    }

    std::vector<std::string> Hooks() { return std::exchange(hooks, {}); }

    /// The children's names in order; "-" for a dead entry.
    static std::string Order(const CWSCtrl& parent) {
        std::string names;
        for (int i = 0; i < parent->GetChildren()->GetCount(); ++i)
            names += parent->GetChild(i).IsNull() ? "-" : parent->GetChild(i)->GetName();
        return names;
    }

    std::vector<std::string> hooks;
    std::function<void(std::string)> onHook;
};
