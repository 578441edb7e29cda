#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "tavlon/api.h"
#include "tavlon/imvalue.h"

namespace wnd_lib {

/// One step of putting back what a frame has set or linked into state that outlives it, should a fault cut the frame
/// short.
///
/// A fault abandons the frames between it and whoever catches it without running their destructors. An object of
/// automatic storage that links itself into longer-lived state, such as a pass over a child set or a paint's context,
/// or that sets a flag or a mode around a call out (`WLScopedSet`), holds one of these as its last member: while it
/// lives, a fault that cuts its frame short runs `undo(context)` with the abandoned frames still in place, innermost
/// step first, whoever catches the fault:
/// - the hook's fault guard (`WLWndHook::ProcessMessage`) runs the steps inside it before it answers;
/// - every way into the library from the system (its window procedures, timer ticks and message hooks, see
///   `CallFromSystem`) runs the steps inside it when a handler outside the library unwinds past it, as the system's
///   dispatch of a timer's call-back and the boundary that delivers a sent message do.
///
/// A host that catches faults itself around a direct call into the library, and goes on after one, must do the same:
/// take `const void* mark = WLFaultUndo::Innermost();` before the call and call `WLFaultUndo::UndoBackTo(mark)` in its
/// exception filter, while the frames that the fault cut short are still in place. By the time an `__except` block
/// runs they have been unwound and their places reused, so calling it there is too late. Where the fault came through
/// one of the library's ways in (a message sent or dispatched to a skinned window, a timer's tick), a handler that
/// unwinds the frames it abandons, as `__except` does, needs nothing more. A host that abandons frames without
/// unwinding them, as `longjmp` out of a filter does, leaves steps behind: the next way into the library drops them
/// unrun, and what they held stays held.
///
/// Steps live on the user-interface thread's stack, and only there: their order in the stack is the order in which
/// they are run. A step gives back, unlinks and ends what its frame had opened, and tells no listener about it; letting
/// go of a popup may still make the system activate the window below, and of a host's object, run its destructor.
class TAVLON_API WLFaultUndo {
public:
    using Step = void (*)(void* context);

    WLFaultUndo(Step undo, void* context)
        : m_undo(undo), m_context(context), m_outer(std::exchange(s_innermost, this)) {
#ifdef QUILLET_CHECKED
        const auto* stack = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
        if (this < stack->StackLimit || this >= stack->StackBase)
            __builtin_trap();  // a step elsewhere would be run out of the order of the frames
#endif
    }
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

    /// The innermost step under way; null when there is none.
    static WLFaultUndo* Innermost() { return s_innermost; }
    /// Runs every step that lies deeper in the stack than `mark`, innermost first: the steps of the frames that a
    /// fault cuts short when it is caught in the frame that holds `mark`, or those inside the step `mark`. A null mark
    /// runs every step.
    static void UndoBackTo(const void* mark);

    /// Calls `function(context)` as a way into the library from the system. When a handler outside the library
    /// unwinds past it, the undo steps inside it run; steps that frames abandoned without unwinding left below it are
    /// dropped unrun.
    static void CallFromSystem(void (*function)(void*), void* context);

private:
    Step m_undo;
    void* m_context;
    WLFaultUndo* m_outer;

    static WLFaultUndo* s_innermost;
};

/// Sets `place` to a value for as long as it lives, and puts the old value back at its end or when a fault cuts its
/// frame short: the form of every flag, mode and pointer that a frame sets around a call out. Where the call out may
/// delete the object that holds `place`, `owner` is the frame's guard of that object (anything that answers `IsNull`,
/// or turns false, once the object has gone), and the old value goes back only while the object is there. Only for a
/// local.
template <class Value, class Owner = std::nullptr_t>
class WLScopedSet {
public:
    WLScopedSet(Value& place, Value value) : m_place(place), m_old(std::exchange(place, std::move(value))) {}
    WLScopedSet(Value& place, Value value, const Owner& owner)
        : m_place(place), m_old(std::exchange(place, std::move(value))), m_owner(&owner) {}
    ~WLScopedSet() {
        if (IsOwnerThere())
            m_place = std::move(m_old);
    }
    WLScopedSet(const WLScopedSet&) = delete;
    WLScopedSet& operator=(const WLScopedSet&) = delete;

    /// What `place` held before.
    const Value& Old() const { return m_old; }

private:
    bool IsOwnerThere() const {
        if constexpr (std::is_null_pointer_v<Owner>)
            return true;
        else if constexpr (requires { m_owner->IsNull(); })
            return !m_owner->IsNull();
        else
            return static_cast<bool>(*m_owner);
    }

    Value& m_place;
    Value m_old;
    const Owner* m_owner = nullptr;
    WLFaultUndo m_undo{WLFaultUndo::Destroy<WLScopedSet>, this};
};

/// Runs `action` when, and only when, a fault cuts its frame short: for what a frame's own end does otherwise, such as
/// ending a popup or a drag as cancelled. Only for a local.
template <class Action>
class WLOnCutShort {
public:
    explicit WLOnCutShort(Action action) : m_action(std::move(action)) {}
    WLOnCutShort(const WLOnCutShort&) = delete;
    WLOnCutShort& operator=(const WLOnCutShort&) = delete;

private:
    static void Run(void* self) { static_cast<WLOnCutShort*>(self)->m_action(); }

    Action m_action;
    WLFaultUndo m_undo{Run, this};
};

/// A reference that a frame holds across a call out, `const WLHeld<CImObj> keepAlive(_ThisObj());`: a fault that cuts
/// the frame short lets it go too. Only for a local.
template <class Ref>
class WLHeld : public Ref {
public:
    template <class... Args>
    explicit WLHeld(Args&&... args) : Ref(std::forward<Args>(args)...) {}
    WLHeld(const WLHeld&) = delete;
    WLHeld& operator=(const WLHeld&) = delete;
    using Ref::operator=;

private:
    WLFaultUndo m_undo{WLFaultUndo::Destroy<WLHeld>, this};
};

/// A reference that a frame passes by value to a call out, `listener->OnChange(WLLent<CWSCtrl>(this))`: the callee's
/// copy lives in the caller's frame until the call ends, and a fault that cuts the call short ends that copy as its
/// scope would have, whatever the callee left in it, and the lender's own. Only for a temporary of the call's full
/// expression, and only for one call.
template <class Value>
class WLLent {
public:
    template <class... Args>
    explicit WLLent(Args&&... args) : m_value(std::forward<Args>(args)...) {}
    WLLent(const WLLent&) = delete;
    WLLent& operator=(const WLLent&) = delete;

    /// The copy that the callee is given.
    operator Value() const { return Value(m_value, &m_lent); }

private:
    static void LetGo(void* self) {
        auto& lent = *static_cast<WLLent*>(self);
        if (lent.m_lent)
            lent.m_lent->~CImObj();  // the frame that would have ended the callee's copy is gone
        lent.m_value = Value();
    }

    Value m_value;
    mutable const CImObj* m_lent = nullptr;
    WLFaultUndo m_undo{LetGo, this};
};

/// Calls `call` as a way into the library from the system (`WLFaultUndo::CallFromSystem`), answering what it answers.
template <class Call>
auto CallFromSystem(Call&& call) {
    using Result = std::invoke_result_t<Call&>;
    if constexpr (std::is_void_v<Result>) {
        WLFaultUndo::CallFromSystem([](void* context) { (*static_cast<std::remove_reference_t<Call>*>(context))(); },
                                    &call);
    } else {
        Result result{};
        auto store = [&] { result = call(); };
        WLFaultUndo::CallFromSystem([](void* context) { (*static_cast<decltype(store)*>(context))(); }, &store);
        return result;
    }
}

}  // namespace wnd_lib
