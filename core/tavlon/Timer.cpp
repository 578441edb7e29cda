#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Internal.h"
#include "tavlon/imlog.h"
#include "tavlon/immortal.h"
#include "tavlon/imtimer.h"
#include "tavlon/wlfaultundo.h"

namespace {

class Timer;

struct Schedule {
    std::vector<Timer*> timers;  // in order of creation
    IImClock* clock = nullptr;
};

/// Runs on a thread timer of the system, which needs no window and is served by every message loop.
class Timer : public _ImTimer {
public:
    void Begin(WLTimerEvent* receiver, unsigned interval, const char* file, int line) {
        m_receiver = receiver;
        m_file = file;
        m_line = line;
        Immortal<Schedule>().timers.push_back(this);
        SetInterval(interval);
    }

    void _Uninit() override {
        Disarm();
        std::erase(Immortal<Schedule>().timers, this);
    }

    unsigned GetInterval() const override { return m_interval; }

    void SetInterval(unsigned interval) override {
        m_interval = interval;
        Arm();
    }

    void Arm() {
        m_armedAt = g_imTime->GetTickCount();
        if (Immortal<Schedule>().clock) {
            Disarm();
            return;
        }
        m_systemId = SetTimer(nullptr, m_systemId, Period(), OnSystemTimer);
        if (!m_systemId)
            IM_LOG_ERR("no timer for %s(%d) , err = %lu", m_file ? m_file : "", m_line, GetLastError());
    }

    void Disarm() {
        if (m_systemId)
            KillTimer(nullptr, std::exchange(m_systemId, 0));
    }

    bool IsFiring() const { return m_firing; }

    /// Negative when the tick is overdue.
    std::int64_t TimeLeft() const { return std::int64_t{Period()} - (g_imTime->GetTickCount() - m_armedAt); }

    void Fire() {
        const wnd_lib::WLHeld<CImObj> self(_ThisObj());
        m_armedAt = g_imTime->GetTickCount();
        const wnd_lib::WLScopedSet firing(m_firing, true);
        m_receiver->OnTimer(this);
    }

private:
    static void CALLBACK OnSystemTimer(HWND, UINT, UINT_PTR id, DWORD) {
        const auto& timers = Immortal<Schedule>().timers;
        const auto found = std::ranges::find(timers, id, &Timer::m_systemId);
        if (found != timers.end() && !(*found)->m_firing)
            wnd_lib::CallFromSystem([timer = *found] { timer->Fire(); });
    }

    unsigned Period() const { return std::clamp<unsigned>(m_interval, 1, USER_TIMER_MAXIMUM); }

    WLTimerEvent* m_receiver = nullptr;
    const char* m_file = nullptr;
    int m_line = 0;
    unsigned m_interval = 0;
    DWORD m_armedAt = 0;
    UINT_PTR m_systemId = 0;
    bool m_firing = false;
};

Timer* NextToTick() {
    Timer* next = nullptr;
    for (Timer* timer : Immortal<Schedule>().timers) {
        if (!timer->IsFiring() && (!next || timer->TimeLeft() < next->TimeLeft()))
            next = timer;
    }
    return next;
}

/// A timer that somebody forgot must not call into this library once it is unloaded.
const struct DisarmAtUnload {
    ~DisarmAtUnload() {
        for (Timer* timer : Immortal<Schedule>().timers)
            timer->Disarm();
        Immortal<Schedule>().timers = std::vector<Timer*>();
    }
} kDisarmAtUnload;

constexpr CImTime kTime;
constexpr CImTimerLib kTimerLib;

}  // namespace

const CImTime* const g_imTime = &kTime;
const CImTimerLib* const g_imTimerLib = &kTimerLib;

DWORD CImTime::GetTickCount() const {
    const IImClock* clock = Immortal<Schedule>().clock;
    return clock ? clock->GetTickCount() : ::GetTickCount();
}

IImClock* CImTime::SetClock(IImClock* clock) const {
    IImClock* previous = std::exchange(Immortal<Schedule>().clock, clock);
    for (Timer* timer : Immortal<Schedule>().timers)
        timer->Arm();
    return previous;
}

CImObj CImTimerLib::NewTimer(WLTimerEvent* receiver, unsigned interval, const char* file, int line) const {
    if (!receiver)
        return {};
    return NewFilled<Timer>([&](Timer& timer) { timer.Begin(receiver, interval, file, line); });
}

DWORD CImTimerLib::GetTimeToNext() const {
    const Timer* next = NextToTick();
    return next ? static_cast<DWORD>(std::max<std::int64_t>(next->TimeLeft(), 0)) : INFINITE;
}

bool CImTimerLib::FireNext() const {
    Timer* next = NextToTick();
    if (!next || next->TimeLeft() > 0)
        return false;
    next->Fire();
    return true;
}

void CImTimer::Start(unsigned interval, WLTimerEvent* receiver, const char* file, int line) {
    if (IsNotNull()) {
        (*this)->SetInterval(interval);
        return;
    }
    SetObj(g_imTimerLib->NewTimer(receiver, interval, file, line));
    m_startTick = g_imTime->GetTickCount();
}

void CImTimer::Stop() {
    m_startTick = 0;
    Clear();
}

void CImTimer::Restart(unsigned interval) {
    (*this)->SetInterval(interval);
    m_startTick = g_imTime->GetTickCount();
}

bool CImTimer::IsTimer(const WLTimer* timer) const {
    return timer && timer == Get();
}
