#pragma once

#include <windows.h>

#include "tavlon/imobj.h"

/// A running timer, as its receiver sees it. Intervals are in milliseconds.
class TAVLON_API WLTimer {
public:
    virtual ~WLTimer() = default;

    static constexpr unsigned kDefaultInterval = 100;

    virtual unsigned GetInterval() const { return kDefaultInterval; }
    /// The next tick comes one new interval from now.
    virtual void SetInterval(unsigned /*interval*/) {}
};

/// Receives the ticks of timers. OnTimer may stop the timer or destroy the receiver.
class TAVLON_API WLTimerEvent {
public:
    virtual ~WLTimerEvent() = default;

    virtual void OnTimer(WLTimer* /*timer*/) {}
};

/// The timer object. It ticks until its last reference goes.
class TAVLON_API _ImTimer : public CImOQuery, public WLTimer {
    IM_CLASS(_ImTimer, CImOQuery, "TAVLON")
};

/// Owns one timer; embed one for each that a class needs. It is running while IsNotNull.
class TAVLON_API CImTimer : public CImObT<_ImTimer> {
public:
    /// On a running timer this changes only the interval: the receiver and the start tick stay.
    void Start(unsigned interval, WLTimerEvent* receiver, const char* file = __builtin_FILE(),
               int line = __builtin_LINE());
    void Stop();
    /// Gives a running timer a new interval and takes a new start tick. It never starts one.
    void Restart(unsigned interval);

    /// Whether `timer`, as given to OnTimer, is this one.
    bool IsTimer(const WLTimer* timer) const;
    bool IsRunning() const { return IsNotNull(); }
    unsigned GetInterval() const { return (*this)->GetInterval(); }
    /// The tick count at the start or the last restart; 0 when stopped.
    DWORD GetStartTick() const { return m_startTick; }

private:
    DWORD m_startTick = 0;
};

/// A source of time in place of the system's.
class IImClock {
public:
    virtual ~IImClock() = default;

    virtual DWORD GetTickCount() const = 0;
};

/// The time service.
class TAVLON_API CImTime {
public:
    /// Milliseconds since some moment. It wraps round, so compare differences only.
    DWORD GetTickCount() const;

    /// Replaces the system's clock, or puts it back for null, and answers the previous one. The clock is not owned.
    /// Under such a clock no timer ticks by itself: its owner calls CImTimerLib::FireNext as time passes.
    IImClock* SetClock(IImClock* clock) const;
};

/// The timer service, for use on the user-interface thread. Ticks come out of any message loop of that thread, modal
/// ones too, but a timer never ticks inside its own tick.
class TAVLON_API CImTimerLib {
public:
    /// Answers a `_ImTimer`, or an empty value without a receiver. The position names the timer in the log.
    CImObj NewTimer(WLTimerEvent* receiver, unsigned interval, const char* file, int line) const;

    /// Milliseconds until the next tick of any timer: 0 when one is due, INFINITE when none is running.
    DWORD GetTimeToNext() const;
    /// Delivers the tick that has been due longest, and answers whether there was one.
    bool FireNext() const;
};

extern TAVLON_API const CImTime* const g_imTime;
extern TAVLON_API const CImTimerLib* const g_imTimerLib;
