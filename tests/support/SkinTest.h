#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <ostream>

#include "support/Census.h"
#include "support/Input.h"
#include "support/Listener.h"
#include "support/LogCapture.h"
#include "support/Pictures.h"
#include "support/TestClock.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/WSkinTempl.h"

class CWSkinObj;

using testing::ElementsAre;
using testing::IsEmpty;

namespace wnd_lib {
void PrintTo(const WLPoint& point, std::ostream* out);
void PrintTo(const WLSize& size, std::ostream* out);
void PrintTo(const WLRect& rect, std::ostream* out);
}  // namespace wnd_lib

/// A visible, borderless window with a skin and a white background.
class SkinWindow {
public:
    static constexpr wnd_lib::WLRect kDefaultRect = wnd_lib::WLRect::FromSize(100, 100, 400, 300);

    explicit SkinWindow(const RECT& screenRect = kDefaultRect, bool unicode = true);
    ~SkinWindow();

    /// Null once deleted.
    IWSkin* Skin() const;
    HWND Handle() const { return m_wnd.m_hWnd; }
    /// Destroys the window and then deletes the skin object, as a host may do from inside any notification.
    void Close();
    /// Deletes the skin object and leaves the window.
    void DeleteSkin();

private:
    wnd_lib::WLWnd m_wnd;
    std::unique_ptr<CWSkinObj> m_skin;
};

/// Fails the test unless every object, window and GDI handle made during its life is gone at its end.
class LeakCheck {
public:
    LeakCheck();
    ~LeakCheck();

    /// For a story that abandons frames without unwinding: what they held stays held, so only windows and GDI handles
    /// are counted.
    void CountNoObjects() { m_countsObjects = false; }

private:
    Census m_before;
    bool m_countsObjects = true;
};

/// The stage for a user's story: a focused skinned window, real input, a clock that stands still, and a listener.
class SkinTest : public testing::Test {
protected:
    SkinTest();
    ~SkinTest() override;

    IWSkin* Skin() const { return window.Skin(); }
    CWSCtrl Root() const { return Skin() ? Skin()->GetRootCtrl() : CWSCtrl(); }

    /// Puts a control at `rect` of its parent and lets `listener` hear it from then on.
    CWSCtrl Place(CWSCtrl ctrl, const RECT& rect);
    /// A new, placed control of a plain or a reference-counted class.
    template <class X = CWSkinCtrl>
    CWSCtrl Add(const RECT& rect, const CWSCtrl& parent = {}) {
        if constexpr (std::derived_from<X, CWSkinCtrlEx>)
            return Place(InternalNewObj<X>(Skin(), parent), rect);
        else
            return Place(Create<X>(Skin(), parent), rect);
    }
    /// Takes a control out of its parent, which releases it.
    static void Remove(const CWSCtrl& ctrl) { ctrl->GetParent()->RemoveChild(ctrl); }

    static POINT CentreOf(const CWSCtrl& ctrl);
    /// The window's client area, freshly painted.
    std::unique_ptr<Canvas> Paint() const;
    /// Lets time pass and handles the messages that it caused.
    void Wait(DWORD ms);
    /// Presses at `from`, moves `steps` times by `step` with `pauseMs` of the clock between the moves, and releases
    /// right after the last one, before any timer of the drag has had its turn.
    void DragInSteps(POINT from, POINT step, int steps, DWORD pauseMs);
    /// See `Listener::Heard`.
    std::vector<std::string> Heard(std::string_view prefix = {}) { return listener.Heard(prefix); }
    /// See `LeakCheck::CountNoObjects`.
    void KeepWhatAbandonedFramesHeld() { m_leakCheck.CountNoObjects(); }

private:
    LeakCheck m_leakCheck;

protected:
    TestClock clock;
    LogCapture log;
    Listener listener;  ///< of the window and of every placed control
    SkinWindow window;
    Mouse mouse;
    Keyboard keys;
};
