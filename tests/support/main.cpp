#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
#include <gmock/gmock.h>

#include <cstdio>

#include "support/CrashReport.h"
#include "tavlon/checkedheap.h"

namespace {

/// Gives each test its time limit and a fresh budget of guarded heap blocks.
class TestLimits : public testing::EmptyTestEventListener {
    static constexpr unsigned kSecondsPerTest = 60;

    void OnTestStart(const testing::TestInfo&) override {
        ReportHangAfter(kSecondsPerTest);
        CheckHeap();
    }

    void OnTestEnd(const testing::TestInfo&) override { CheckHeap(); }

    static void CheckHeap() {
#ifdef QUILLET_CHECKED
        checkedheap::Checkpoint();
#endif
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    ReportCrashes();
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestLimits);

    // Starting GDI+ is the host's job. It is never shut down: the DLLs still hold pictures when main returns.
    ULONG_PTR gdiplusToken = 0;
    const Gdiplus::GdiplusStartupInput gdiplusInput;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);

    return RUN_ALL_TESTS();
}
