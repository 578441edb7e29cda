/*
 * Swaps the library's clock and steps it from timer to timer.
 */
#include "TestClock.h"

TestClock::TestClock(DWORD start) : m_now(start) {
    m_previous = g_imTime->SetClock(this);
}

TestClock::~TestClock() {
    g_imTime->SetClock(m_previous);
}

void TestClock::Advance(DWORD ms) {
    for (DWORD wait = g_imTimerLib->GetTimeToNext(); wait <= ms; wait = g_imTimerLib->GetTimeToNext()) {
        // A tick must already read its own moment.
        m_now += wait;
        ms -= wait;
        g_imTimerLib->FireNext();
    }
    m_now += ms;
}
