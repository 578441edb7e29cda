#pragma once

#include "tavlon/imtimer.h"

/// Replaces the library's clock for its lifetime: time stands still and no timer ticks except inside Advance.
class TestClock final : public IImClock {
public:
    /// Late enough that "long ago" can be told from a tick count of 0.
    static constexpr DWORD kStart = 1'000'000;

    explicit TestClock(DWORD start = kStart);
    ~TestClock() override;
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    DWORD GetTickCount() const override { return m_now; }

    /// Lets time pass, delivering each tick at its own moment. It dispatches no window messages.
    void Advance(DWORD ms);

private:
    DWORD m_now;
    IImClock* m_previous = nullptr;
};

/// Gives the library the system's clock back for its lifetime, so that timers tick from a real message loop.
class SystemClock {
public:
    SystemClock() : m_previous(g_imTime->SetClock(nullptr)) {}
    ~SystemClock() { g_imTime->SetClock(m_previous); }
    SystemClock(const SystemClock&) = delete;
    SystemClock& operator=(const SystemClock&) = delete;

private:
    IImClock* m_previous;
};
