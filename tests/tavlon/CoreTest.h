#pragma once

#include <windows.h>

#include <gmock/gmock.h>

#include <functional>

#include "tavlon/imcontainers.h"

/// Fails a test that leaves an object behind.
class CoreTest : public testing::Test {
protected:
    ~CoreTest() override { EXPECT_EQ(ImObj_GetLiveCount(), m_liveBefore); }

private:
    long m_liveBefore = ImObj_GetLiveCount();
};

/// An object that runs a test's code as it dies.
class CProbe : public CImOQuery {
    IM_CLASS(CProbe, CImOQuery, "TEST")

    ~CProbe() override {
        if (onDestroy)
            onDestroy();
    }
    int _Init(const CImObj& refuse) override { return !refuse.GetBool(); }
    void _Uninit() override {
        if (onUninit)
            onUninit();
    }

    std::function<void()> onUninit;
    std::function<void()> onDestroy;
};

inline CImObj OnRelease(std::function<void()> action) {
    CImObT<CProbe> probe = New<CProbe>();
    probe->onUninit = std::move(action);
    return probe;
}

/// Dispatches messages until `done` holds, for five seconds at most.
inline bool PumpUntil(const std::function<bool()>& done) {
    for (const DWORD start = GetTickCount(); !done() && GetTickCount() - start < 5000;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return done();
}
