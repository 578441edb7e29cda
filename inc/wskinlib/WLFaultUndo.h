#pragma once

#include <memory>
#include <utility>

#include "wskinlib/WSkinDef.h"

namespace wnd_lib {

/// One step of putting back what a frame has linked into state that outlives it, should a fault cut the frame short.
///
/// The hook's fault guard (`WLWndHook::ProcessMessage`) abandons the frames between a fault and itself without running
/// their destructors. An object of automatic storage that links itself into longer-lived state, such as a pass over a
/// child set or a paint's context, holds one of these as its last member: while it lives, a caught fault runs
/// `undo(context)` before the guard answers, innermost step first, with the abandoned frames still in place. Steps are
/// made and run on the user-interface thread. A step gives back and unlinks; it calls no listener.
class QUILLET_API WLFaultUndo {
public:
    using Step = void (*)(void* context);

    WLFaultUndo(Step undo, void* context)
        : m_undo(undo), m_context(context), m_outer(std::exchange(s_innermost, this)) {}
    ~WLFaultUndo() { s_innermost = m_outer; }
    WLFaultUndo(const WLFaultUndo&) = delete;
    WLFaultUndo& operator=(const WLFaultUndo&) = delete;

    /// The step that ends an `Owner` as its scope would have: `WLFaultUndo m_undo{Destroy<Owner>, this};`.
    template <class Owner>
    static void Destroy(void* owner) {
        std::destroy_at(static_cast<Owner*>(owner));
    }

    /// The step that empties a reference or handle that the frame holds, which the frame would have let go:
    /// `const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);`.
    template <class Local>
    static WLFaultUndo Emptying(Local& local) {
        return {[](void* place) { *static_cast<Local*>(place) = Local(); }, &local};
    }

    /// The innermost step under way; null when there is none. A guard takes it as its mark.
    static WLFaultUndo* Innermost() { return s_innermost; }
    /// Runs every step inside `mark`, innermost first, and leaves `mark` the innermost.
    static void UndoBackTo(const WLFaultUndo* mark);

private:
    Step m_undo;
    void* m_context;
    WLFaultUndo* m_outer;

    static WLFaultUndo* s_innermost;
};

}  // namespace wnd_lib
