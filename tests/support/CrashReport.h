#pragma once

#include <windows.h>

#include <functional>

/// From now on a crash prints its stack and ends the process, without a dialog. That includes the crashes that the
/// library's fault guard or Wine's dispatch of window messages would swallow.
void ReportCrashes();

/// Ends the process with the calling thread's stack unless it is called again within the time. 0 calls it off.
/// Under the emulator it does nothing, and only the time limit of the whole program holds.
void ReportHangAfter(unsigned seconds);

/// Whether ./dev runs this program under the processor emulator, which cannot start a process of its own.
bool RunsEmulated();

/// While one exists, access violations and stack overflows go to the program's own handlers. For tests that fault on
/// purpose.
class DeliberateFaults {
public:
    DeliberateFaults();
    ~DeliberateFaults();
    DeliberateFaults(const DeliberateFaults&) = delete;
    DeliberateFaults& operator=(const DeliberateFaults&) = delete;
};

/// Makes the thread go on from an access violation in `landing`, as though the faulting code had called it; answers
/// whether the fault was one. For a vectored handler that abandons or unwinds the frames in between in its own way.
bool ContinueAtAccessViolation(EXCEPTION_POINTERS* fault, void (*landing)());

/// Catches an access violation in `call` as a host's own handler would: it unwinds the frames that it abandons, and
/// asks nothing of the library. Answers whether the call ended by itself. Only while a `DeliberateFaults` exists.
bool CatchAsAHostWould(const std::function<void()>& call);
