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
/// - on x86 each step is itself an entry of the thread's list of exception handlers, or rides on one (below), so the
///   unwinding calls it;
/// - on x64 the unwinding calls the handler of every frame of the library that holds a step, and that handler runs the
///   steps of the frame and of the frames inside it (`UndoUnwoundFrame`). A host's own steps, in frames of the host's,
///   run when the unwinding goes on to a frame of the library or a way in (`CallFromSystem`) outside them.
///
/// A step that faults itself is logged, and the steps after it run all the same. A step runs once: where a filter has
/// run it early (`UndoBackTo`), as the hook's fault guard does, the unwinding passes it by.
///
/// Threads. Each thread keeps its own steps, as the system keeps each thread's own list of handlers: a guard, a way in
/// and the steps may be used on any thread, and one thread's neither sees nor changes another's. The rest of the
/// library stays on the user-interface thread. A step lives on its own thread's stack, and only there: their order in
/// the stack is the order in which they are run. A step gives back, unlinks and ends what its frame had opened, and
/// tells no listener about it; letting go of a popup may still make the system activate the window below, and of a
/// host's object, run its destructor. One step does tell: the one that sees a window's release through resets the
/// control that held the press, or every control when none did, and their listeners hear it as of any reset. A
/// listener that faults there is caught and logged as a step's own fault is, and the steps after it run all the same.
///
/// Frames abandoned without unwinding, as `__builtin_longjmp` out of a filter leaves them, hold steps that must never
/// run, since their memory may have been written over. How the library tells them from live ones follows from how it
/// keeps the steps. Each thread has a record, kept off the stack so that it outlives such frames: its steps and, on
/// x86, its guards' entries, in the order they were made, until they end or a rule below takes them for gone.
/// - On x86 a new entry that lies below the head of the thread's list of handlers is linked over it. One that lies
///   above the head stays out of the list and rides on the head, which then is an earlier step of its own frame: it
///   runs with that step, before it. So the list runs from deeper to shallower places, and no live entry lies below a
///   live head or below the stack pointer.
/// - Hence a head is gone when it lies below the stack pointer, or where an entry is being made, or below the top of a
///   guard's or a way in's own frame, which holds no other entry; the library then puts back what the outermost gone
///   entry of the record had linked over, and links over that. A gone head that the record does not hold, a host's
///   own, stays. An item recorded where the new entry is being made is gone too, and so are the item it rides on and
///   all after them. Every item of the record that lies (or whose carrier lies) below a live head, or below that floor
///   where the head stays gone, is gone, and goes unrun as the next entry is made, without being read.
/// - A filter reaches the live entries by following the list from its head; of the record's items deeper than the
///   guard it runs those that it reached and their riders, and drops the rest. An entry that the unwinding passes runs
///   its riders and itself; what the record holds after them lay in frames that the unwinding has passed already, or
///   that were abandoned.
/// - On x64 there is no such list. A step made below the innermost one takes nothing for gone; one made where it is or
///   shallower takes the steps below the stack pointer for gone, and one recorded where it is being made, with those
///   after it. A guard and a way in take every step at or below the top of their own frame for gone. So steps of
///   abandoned frames that a deeper call's frames now cover stay under way until one of these rules drops them.
///
/// What a host must do on x86 when it abandons frames: put the thread's list back at its landing as it was where it
/// set the landing, or unwind (the C runtime's `longjmp`, a C++ throw, `__try`):
///
///     auto* const thread = reinterpret_cast<NT_TIB*>(NtCurrentTeb());
///     EXCEPTION_REGISTRATION_RECORD* const handlers = thread->ExceptionList;  // where the landing is set
///     if (__builtin_setjmp(landing))
///         thread->ExceptionList = handlers;  // first thing at the landing
///
/// Then nothing of the abandoned frames is run or read, whatever the host calls first. Without it the list's head
/// stays in the abandoned frames, every later exception is dispatched into them, and the rules above mend the list only
/// where they can tell: a guard, a way in, or the same call again from the landing's frame that returns. A plain call
/// from there that takes another path may find an abandoned entry inside its own frames, which it cannot tell from a
/// live one of the same frame: it links over it or rides on it, and leaves it as the list's head when it returns; and
/// the same call again that faults deeper before it returns may leave the system's dispatch of that fault walking the
/// abandoned entries without end. A `setjmp` taken while an abandoned entry led the list asks its `longjmp` to unwind
/// to a frame that is gone, which the system refuses (`STATUS_INVALID_UNWIND_TARGET`) once any entry lies in the list
/// above it.
class TAVLON_API WLFaultUndo {
public:
    using Step = void (*)(void* context);

    WLFaultUndo(Step undo, void* context) : m_undo(undo), m_context(context) {
#ifdef QUILLET_CHECKED
        const auto* stack = reinterpret_cast<const NT_TIB*>(NtCurrentTeb());
        if (this < stack->StackLimit || this >= stack->StackBase)
            __builtin_trap();  // a step elsewhere would be run out of the order of the frames
#endif
#ifdef _WIN64
        m_index = Push(this);
#endif
    }
#ifdef _WIN64
    ~WLFaultUndo() { ThisThread().EndAt(m_index, this); }
#endif
    WLFaultUndo(const WLFaultUndo&) = delete;
    WLFaultUndo& operator=(const WLFaultUndo&) = delete;

    /// The step that ends an `Owner` as its scope would have: `WLFaultUndo m_undo{Destroy<Owner>, this};`. Its address
    /// marks the step as one that ends an `Owner`, which is how `InnermostOwner` finds it; each module has its own
    /// copy, so only steps made in the module that asks are found.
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

    /// The innermost step of this thread under way; null when there is none.
    static WLFaultUndo* Innermost();
    /// The innermost step of this thread under way that ends an `Owner` as its scope would have (`Destroy<Owner>`) and
    /// that `accept(owner)` takes; null when there is none. A step of frames abandoned without unwinding is not under
    /// way, so this tells a live `Owner` from one whose frame is gone, without reading the frame.
    template <class Owner, class Accept>
    static Owner* InnermostOwner(Accept accept) {
        const Thread& thread = ThisThread();
        const std::uintptr_t floor = LiveFloor();
        for (unsigned index = thread.count; index-- > 0;) {
            const Item& item = thread.items[index];
            if (!item.IsStep() || item.place < floor)
                continue;
            if (const auto* step = reinterpret_cast<const WLFaultUndo*>(item.place); step->m_undo == &Destroy<Owner>) {
                if (auto* owner = static_cast<Owner*>(step->m_context); accept(*owner))
                    return owner;
            }
        }
        return nullptr;
    }
    /// Runs every step of this thread that lies deeper in the stack than `mark`, innermost first: the steps of the
    /// frames that a fault cuts short when it is caught in the frame that holds `mark`, or those inside the step
    /// `mark`. A null mark runs every step. On x86 only the live ones run, and the rest are dropped unread. A host's
    /// filter need not call it, since the unwinding runs the steps; one that does, with `const void* mark =
    /// Innermost();` taken before the call, runs them while the frames are still in place, and the unwinding that
    /// follows finds nothing more to run.
    static void UndoBackTo(const void* mark);

    /// Calls `function(context)` as a way into the library from the system. Steps left below it by frames abandoned
    /// without unwinding are dropped unrun, and on x86 a head of the list left there is mended as above; when a handler
    /// outside unwinds past it, the steps inside it have run. When the call returns, the record holds nothing that the
    /// call made, and on x86 the list is as the way in found it.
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

    /// How the library's entry routine lets each thread's record go as the thread ends.
    struct ThreadRecords;

#ifdef _WIN64
    /// What the C++ handler of each of the library's frames does first: while a fault's unwinding passes the frame,
    /// runs the steps that it and the frames inside it hold.
    static void UndoUnwoundFrame(const EXCEPTION_RECORD* record, const DISPATCHER_CONTEXT* dispatch);
#endif

private:
    /// One step or, on x86, a guard's entry, in its thread's record.
    struct Item {
        std::uintptr_t place;
#ifndef _WIN64
        DWORD outer;   ///< what a listed entry linked over
        bool listed;   ///< else it rides on the listed item before it in the record
        bool isStep;   ///< else a guard's entry
        bool reached;  ///< by a filter that follows the list, while it runs
        bool IsStep() const { return isStep; }
#else
        bool IsStep() const { return true; }
#endif
    };
    /// What the undo keeps of one thread.
    struct Thread {
        Item* items;
        unsigned count;
        unsigned capacity;

        unsigned Append(const Item& item) {
            if (count == capacity) [[unlikely]]
                Grow(*this);
            items[count] = item;
            return count++;
        }
        /// The item at `index` ends, with whatever the record holds after it, if it is still there.
        void EndAt(unsigned index, const void* place) {
            if (index < count && items[index].place == reinterpret_cast<std::uintptr_t>(place))
                count = index;
        }
    };
    static void Grow(Thread& thread);

    /// The thread's record lives in a slot of the thread's environment block, read in one instruction.
    static constexpr unsigned kFastSlots = TLS_MINIMUM_AVAILABLE;
#ifdef _WIN64
    static constexpr unsigned kFastSlotsAt = 0x1480;
#else
    static constexpr unsigned kFastSlotsAt = 0xE10;
#endif
    static Thread& ThisThread() {
        if (const DWORD slot = s_slot; slot < kFastSlots) {
#ifdef _WIN64
            if (auto* thread = reinterpret_cast<Thread*>(__readgsqword(kFastSlotsAt + slot * sizeof(void*))))
                return *thread;
#else
            if (auto* thread = reinterpret_cast<Thread*>(__readfsdword(kFastSlotsAt + slot * sizeof(void*))))
                return *thread;
#endif
        }
        return SlowThread();
    }
    /// Finds or makes the record of a thread whose slot is not at hand.
    static Thread& SlowThread();

    static std::uintptr_t StackPointer() {
        std::uintptr_t stack;
#ifdef _WIN64
        __asm__("mov %%rsp, %0" : "=r"(stack));
#else
        __asm__("mov %%esp, %0" : "=r"(stack));
#endif
        return stack;
    }
    /// Items that lie below this are gone: no live one lies below the stack pointer, nor on x86 below a live head of
    /// the thread's list of handlers.
    static std::uintptr_t LiveFloor();
    /// Takes the innermost item off the record and runs it, if it is a step.
    static void UndoInnermost(Thread& thread);

#ifdef _WIN64
    static unsigned Push(const WLFaultUndo* step) {
        Thread& thread = ThisThread();
        const auto place = reinterpret_cast<std::uintptr_t>(step);
        if (thread.count && thread.items[thread.count - 1].place <= place) [[unlikely]]
            DropAbandoned(thread, place, StackPointer());
        return thread.Append({place});
    }
    /// Takes the steps that lie deeper than `mark` off the record unrun.
    static void DropBelow(Thread& thread, std::uintptr_t mark);
    /// Takes the steps of abandoned frames off the record unrun, as one is made at `place` with the stack pointer at
    /// `stack`: those below the stack pointer, and one recorded where it lies with those after it.
    static void DropAbandoned(Thread& thread, std::uintptr_t place, std::uintptr_t stack);

    unsigned m_index;  ///< in the thread's record
#else

public:
    /// An entry of the thread's list of exception handlers, made by a step or a guard, and recorded with its thread's
    /// items.
    struct TAVLON_API HandlerEntry {
        using Handler = EXCEPTION_DISPOSITION (*)(EXCEPTION_RECORD*, void* entry, CONTEXT*, void*);

        /// No live entry lies below `floor`: the stack pointer, or the top of a frame that holds no other entry.
        HandlerEntry(Handler handler, std::uintptr_t floor, bool isStep) : handler(handler) {
            Thread& thread = ThisThread();
            const auto place = reinterpret_cast<std::uintptr_t>(this);
            std::uintptr_t head = __readfsdword(kHandlerList);
            if (head < floor || head == place) [[unlikely]]
                head = MendHead(thread, floor, place);
            if (const std::uintptr_t live = head < floor ? floor : head;
                thread.count && thread.items[thread.count - 1].place < live) [[unlikely]]
                DropBelow(thread, live);
            const bool listed = place < head;
            outer = head;
            index = thread.Append({place, outer, listed, isStep, false});
            if (listed)
                __writefsdword(kHandlerList, place);
        }
        /// Takes itself out of the list, and puts back what it linked over where it finds a head below the stack
        /// pointer, left by frames inside its own that were abandoned without unwinding.
        ~HandlerEntry() {
            const DWORD head = __readfsdword(kHandlerList);
            if (head == reinterpret_cast<DWORD>(this) || head < StackPointer())
                __writefsdword(kHandlerList, outer);
            ThisThread().EndAt(index, this);
        }
        HandlerEntry(const HandlerEntry&) = delete;
        HandlerEntry& operator=(const HandlerEntry&) = delete;

        /// What the entry's handler does when the unwinding takes it out of the list.
        void Unwound() const { ThisThread().EndAt(index, this); }

        /// Where the thread's list begins below `floor`, the top of a way in's frame, takes the gone entries off the
        /// record and writes what lay outside them as the list's head; then drops the record's items below the head.
        static void MendForWayIn(std::uintptr_t floor);

        static constexpr DWORD kHandlerList = offsetof(NT_TIB, ExceptionList);

        DWORD outer;
        Handler handler;
        unsigned index;  ///< in the thread's record

    private:
        /// The head is gone: takes the record's gone items off it, those whose carrier lies below `floor` or at
        /// `place`, writes what the outermost gone entry had linked over as the list's head, and answers it.
        static std::uintptr_t MendHead(Thread& thread, std::uintptr_t floor, std::uintptr_t place);
        /// Takes the record's items whose carrier lies below `mark` off it unrun.
        static void DropBelow(Thread& thread, std::uintptr_t mark);
        /// The listed item that the item at `index` rides on, or that item itself when it is listed.
        static unsigned Carrier(const Thread& thread, unsigned index);
    };

private:
    static EXCEPTION_DISPOSITION OnUnwind(EXCEPTION_RECORD* record, void* entry, CONTEXT*, void*);

    HandlerEntry m_entry{OnUnwind, StackPointer(), true};  // first, so that the entry is the step
#endif
    Step m_undo;
    void* m_context;

    static DWORD s_slot;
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
