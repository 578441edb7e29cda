#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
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
/// lives, a handler that catches the fault further out and unwinds the frames it abandons, as `__except`, the system's
/// dispatch of a timer's call-back and the boundary that delivers a sent message all do, runs `undo(context)` as the
/// unwinding passes the frame, innermost step first. That holds however the frame was entered: through one of the
/// library's window procedures or timers, from a host's own timer procedure, window procedure or handler, or from a
/// host's call-back that the library called. Nothing is asked of the host:
/// - on x86 each step is itself an entry of the thread's list of exception handlers, so the unwinding calls it;
/// - on x64 the unwinding calls the handler of every frame of the library that holds a step, and that handler runs the
///   steps of the frame and of the frames inside it (`UndoUnwoundFrame`). A host's own steps, in frames of the host's,
///   run when the unwinding goes on to a frame of the library or a way in (`CallFromSystem`) outside them.
///
/// A step that faults itself is logged, and the steps after it run all the same. A step runs once: where a filter has
/// run it early (`UndoBackTo`), as the hook's fault guard does, the unwinding passes it by.
///
/// A handler that abandons frames without unwinding them, as `__builtin_longjmp` out of a filter does, leaves their
/// steps, and on x86 their entries, where nothing live can be: below the stack pointer. The first step, entry, guard
/// or way in that the library makes above them takes them for gone, without reading them, since they may have been
/// written over: their steps never run, and what they held stays held. It links itself to what lay outside them, so
/// that the library's guards catch again and a later fault runs the steps of its own frames once each, whoever
/// catches it. On x86 the thread's list of handlers comes back mended when that entry leaves it, or when a frame of
/// the library that the abandoned frames lay inside returns, as far as the abandoned entries were the library's; an
/// abandoned entry of the host's own stays in the list. A guard (`CallCatchingFaults`) and a way in hold no other entry
/// in their own frames, so they take every entry there for gone too; an entry made where an abandoned one lay takes
/// that one, and the entries linked inside it, for gone; and an entry that links over a live head takes the library's
/// entries below it for gone, as a host's frame with a record of its own (`__try`) leaves them when it puts the list
/// back over them. So a host may land in the frame that called the library and call a guard or the same call again
/// from there. A plain call of the library from the landing's frame that takes another path may find an abandoned
/// entry inside its own frames, which it cannot tell from a live one of the same frame: it links over it, and leaves it
/// as the list's head when it returns, until the library is next entered above it. On x86 a host keeps the list sound
/// by putting it back at its landing as it was where it set the landing, or by unwinding (the C runtime's `longjmp`, a
/// C++ throw, `__try`):
///
///     auto* const thread = reinterpret_cast<NT_TIB*>(NtCurrentTeb());
///     EXCEPTION_REGISTRATION_RECORD* const handlers = thread->ExceptionList;  // where the landing is set
///     if (__builtin_setjmp(landing))
///         thread->ExceptionList = handlers;  // first thing at the landing
///
/// A `setjmp` taken while an abandoned entry led the list asks its `longjmp` to unwind to a frame that is gone, which
/// the system refuses (`STATUS_INVALID_UNWIND_TARGET`) once any entry lies in the list above it, the library's
/// included. The library tells the abandoned frames only by where they lie: where a host goes on deeper than they lay
/// before it calls the library again, its live frames lie over them, and until the library is next entered above them
/// they look live to it, so that a fault unwound past them in that time reaches them.
///
/// Steps live on the user-interface thread's stack, and only there: their order in the stack is the order in which
/// they are run. A step gives back, unlinks and ends what its frame had opened, and tells no listener about it; letting
/// go of a popup may still make the system activate the window below, and of a host's object, run its destructor.
class TAVLON_API WLFaultUndo {
public:
    using Step = void (*)(void* context);

    WLFaultUndo(Step undo, void* context) : m_undo(undo), m_context(context), m_depth(Push(this)) {
#ifdef QUILLET_CHECKED
        const auto* stack = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
        if (this < stack->StackLimit || this >= stack->StackBase)
            __builtin_trap();  // a step elsewhere would be run out of the order of the frames
#endif
    }
    ~WLFaultUndo() {
        if (m_depth < s_depth)
            s_depth = m_depth;
    }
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
    static WLFaultUndo* Innermost() { return s_depth ? s_steps[s_depth - 1] : nullptr; }
    /// The innermost step under way that ends an `Owner` as its scope would have and that `accept(owner)` takes; null
    /// when there is none. A step of frames abandoned without unwinding is under way no more once it is dropped, so
    /// this tells a live `Owner` from one whose frame is gone, without reading the frame.
    template <class Owner, class Accept>
    static Owner* InnermostOwner(Accept accept) {
        for (unsigned depth = s_depth; depth-- > 0;) {
            if (const WLFaultUndo* step = s_steps[depth]; step->m_undo == &Destroy<Owner>) {
                if (auto* owner = static_cast<Owner*>(step->m_context); accept(*owner))
                    return owner;
            }
        }
        return nullptr;
    }
    /// Runs every step that lies deeper in the stack than `mark`, innermost first: the steps of the frames that a
    /// fault cuts short when it is caught in the frame that holds `mark`, or those inside the step `mark`. A null mark
    /// runs every step. A host's filter need not call it, since the unwinding runs the steps; one that does, with
    /// `const void* mark = Innermost();` taken before the call, runs them while the frames are still in place, and the
    /// unwinding that follows finds nothing more to run.
    static void UndoBackTo(const void* mark);

    /// Calls `function(context)` as a way into the library from the system. Steps left below it by frames abandoned
    /// without unwinding are dropped unrun; when a handler outside unwinds past it, the steps inside it have run.
    static void CallFromSystem(void (*function)(void*), void* context);

    /// Calls `function(context)` and answers false when a fault ended it: the steps inside it have run, and `onFault`,
    /// when given, was told of the fault first, while its frames were still in place. C++ exceptions and codes below
    /// the error codes (a debugger's messages) pass on. A stack overflow is caught as any fault is: the thread keeps
    /// 64 KB at its stack's end for the filters and the steps, so `onFault` keeps what it needs and acts once this
    /// has answered. A guard that lies within that room leaves the overflow to one further out, and the guard that
    /// catches it puts the stack's guard page back, so that the next overflow is caught too. Where something else
    /// caught one, such as the system's dispatch of a timer's call-back, the next guard or way in puts it back.
    static bool CallCatchingFaults(void (*function)(void*), void* context,
                                   void (*onFault)(const EXCEPTION_POINTERS*) = nullptr);

#ifdef _WIN64
    /// What the C++ handler of each of the library's frames does first: while a fault's unwinding passes the frame,
    /// runs the steps that it and the frames inside it hold.
    static void UndoUnwoundFrame(const EXCEPTION_RECORD* record, const DISPATCHER_CONTEXT* dispatch);
#endif

#ifndef _WIN64
    /// An entry of the thread's list of exception handlers, which the library's own frames link while they live. The
    /// list runs from deeper to shallower places in the stack, so an entry that lies above the list's head stays out
    /// of it. Only a step later in the same frame as the head's step lies there, and the head's step runs it first.
    /// A head below the stack pointer belongs to frames abandoned without unwinding, and the entry links itself over
    /// what lay outside the library's abandoned entries.
    struct TAVLON_API HandlerEntry {
        using Handler = EXCEPTION_DISPOSITION (*)(EXCEPTION_RECORD*, void* entry, CONTEXT*, void*);

        explicit HandlerEntry(Handler handler) : outer(__readfsdword(kHandlerList)), handler(handler) {
            const auto stack = reinterpret_cast<std::uintptr_t>(StackPointer());
            if (reinterpret_cast<DWORD>(this) < outer)
                Link();
            else if (outer < stack || outer == reinterpret_cast<DWORD>(this))
                LinkOverAbandoned(stack);
        }
        /// An entry at the top of a frame that holds no other entry, such as a guard's, below which no live entry lies.
        HandlerEntry(Handler handler, const void* frame) : outer(__readfsdword(kHandlerList)), handler(handler) {
            const auto top = reinterpret_cast<std::uintptr_t>(frame);
            if (outer < top || outer == reinterpret_cast<DWORD>(this))
                LinkOverAbandoned(top);
            else if (reinterpret_cast<DWORD>(this) < outer)
                Link();
        }
        /// An entry whose step a filter or another step's unwinding has run, while the list went on further in,
        /// leaves the list as it is: the unwinding takes it out. A head below the stack pointer was left by frames
        /// inside this one that were abandoned without unwinding, so the entry puts back what lay outside it.
        ~HandlerEntry() {
            const DWORD head = __readfsdword(kHandlerList);
            if (head == reinterpret_cast<DWORD>(this) || head < reinterpret_cast<std::uintptr_t>(StackPointer())) {
                __writefsdword(kHandlerList, outer);
                Unlisted();
            }
        }
        HandlerEntry(const HandlerEntry&) = delete;
        HandlerEntry& operator=(const HandlerEntry&) = delete;

        /// What the entry's handler tells when the unwinding takes it out of the list.
        void Unlisted() const {
            if (place < s_listed)
                s_listed = place;
        }

        /// Where the thread's list of handlers begins below `gone`, in frames abandoned without unwinding, puts back
        /// what lay outside the library's entries there: for a way in, whose frame holds no entry of its own.
        static void PassAbandoned(const void* gone);

        static constexpr DWORD kHandlerList = offsetof(NT_TIB, ExceptionList);
        /// The place of an entry that stayed out of the list, which takes nothing off the record.
        static constexpr unsigned kNeverListed = ~0U;

        DWORD outer;
        Handler handler;
        unsigned place = kNeverListed;  ///< in the record of the library's listed entries

        /// Where a listed entry lies, and what it linked over: kept off the stack, so that it outlives the entry.
        struct Listed {
            DWORD entry;
            DWORD outer;
        };

    private:
        void Link() {
            // No live entry lies below a live head: these were left by frames that a host abandoned and then put the
            // list back over.
            while (s_listed && s_list[s_listed - 1].entry < outer)
                --s_listed;
            if (s_listed == s_listCapacity)
                GrowList();
            place = s_listed;
            s_list[s_listed++] = {reinterpret_cast<DWORD>(this), outer};
            __writefsdword(kHandlerList, reinterpret_cast<DWORD>(this));
        }
        void LinkOverAbandoned(std::uintptr_t gone);
        /// Takes the library's entries that lie below `gone`, or from one where `self` lies on, off the record, and
        /// answers what the outermost of them had linked over; `head` when there is none.
        static DWORD OuterOfAbandoned(DWORD head, std::uintptr_t gone, std::uintptr_t self);
        static void GrowList();

        static Listed* s_list;
        static unsigned s_listed;
        static unsigned s_listCapacity;
    };
#endif

private:
    static void* StackPointer() {
        void* stack;
#ifdef _WIN64
        __asm__("mov %%rsp, %0" : "=r"(stack));
#else
        __asm__("mov %%esp, %0" : "=r"(stack));
#endif
        return stack;
    }
    /// The innermost step lies above a new one unless frames abandoned without unwinding left theirs, or an earlier
    /// step of the same frame happens to lie lower.
    static unsigned Push(WLFaultUndo* step) {
        if (s_depth && reinterpret_cast<std::uintptr_t>(s_steps[s_depth - 1]) <= reinterpret_cast<std::uintptr_t>(step))
            DropAbandoned(step, StackPointer());
        if (s_depth == s_capacity)
            Grow();
        s_steps[s_depth] = step;
        return s_depth++;
    }
    /// Takes the steps that lie deeper than `mark` off the chain unrun.
    static void DropBelow(const void* mark);
    /// Takes the steps of abandoned frames off the chain unrun, as a new `step` is made with the stack pointer at
    /// `stack`: those below it, and one recorded where `step` lies with those after it.
    static void DropAbandoned(const WLFaultUndo* step, const void* stack);
    static void Grow();
    /// Takes the innermost step off the chain and runs it, answering which it was.
    static const WLFaultUndo* UndoInnermost();
    /// Runs the steps inside `step` and then `step`, if it is still on the chain.
    static void UndoThrough(const WLFaultUndo* step);

#ifndef _WIN64
    static EXCEPTION_DISPOSITION OnUnwind(EXCEPTION_RECORD* record, void* entry, CONTEXT*, void*);

    HandlerEntry m_entry{OnUnwind};  // first, so that the entry is the step
#endif
    Step m_undo;
    void* m_context;
    unsigned m_depth;  ///< the step's place in the chain

    // The chain, innermost last, is kept off the stack so that it outlives frames abandoned without unwinding.
    static WLFaultUndo** s_steps;
    static unsigned s_depth;
    static unsigned s_capacity;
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
