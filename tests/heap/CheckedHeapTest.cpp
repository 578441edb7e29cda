/*
 * Commits heap faults on purpose inside death tests, whose statements run in a child process, and
 * matches the report the child leaves on its way out. A table pairs each fault with its expected
 * words and says whether the guard budget is spent first, so both ways of detection are exercised.
 * The last two tests run in the process itself and check the block and byte counts and the
 * contents of blocks that outlive many others.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "support/CrashReport.h"
#include "tavlon/checkedheap.h"

namespace {

// Hides a pointer's past from the compiler, which would refuse to compile these faults.
template <class T>
T* Hidden(T* pointer) {
    T* volatile hidden = pointer;
    return hidden;
}

char* Freed(size_t size) {
    char* memory = new char[size];
    delete[] Hidden(memory);
    return memory;
}

void Read(const char* address) {
    [[maybe_unused]] const volatile char value = *address;
}

void SpendGuardBudget() {
    // Uses up the budget with one-byte blocks, so that the fault committed next meets an unguarded
    // block.
    for (int i = 0; i < checkedheap::kGuardBudget; ++i)
        Freed(1);
}

void WriteAndFree(size_t size, ptrdiff_t offset) {
    char* memory = Hidden(new char[size]);
    // An offset equal to the size hits the first byte past the block, and -1 the byte before it.
    // Without a guard the write itself passes, and the delete below is what finds it.
    memory[offset] = 1;
    delete[] memory;
}

void CallFreedObject() {
    struct Shape {
        virtual ~Shape() = default;
        virtual void Draw() {}
    };
    auto* shape = new Shape;
    delete Hidden(shape);
    // The virtual call reads the table pointer out of the freed object, so the fault shows up as a
    // jump through a bad pointer.
    shape->Draw();
}

void WriteAfterFree() {
    *Freed(24) = 1;
    // Nothing notices an unguarded write at the time, so the checkpoint has to look for it.
    checkedheap::Checkpoint();
}

struct Fault {
    const char* name;
    bool pastBudget;
    void (*commit)();
    const char* report;
};

const Fault kFaults[] = {
    {"ReadAfterFree", false, [] { Read(Freed(24)); }, "use after free"},
    {"ReadAfterFreeOfManyPages", false, [] { Read(Freed(100'000) + 50'000); }, "use after free"},
    {"ReadPastTheEnd", false, [] { Read(Hidden(new char[24]) + 24); }, "overrun"},
    {"WriteIntoPadding", false, [] { WriteAndFree(21, 21); }, "overrun"},
    {"WriteBeforeTheStart", false, [] { WriteAndFree(24, -1); }, "underrun"},
    {"DoubleFree", false, [] { delete[] Freed(24); }, "double free"},
    {"FreeOfTheMiddle", false, [] { delete[] Hidden(new char[24] + 8); }, "delete of a pointer"},
    {"UnguardedWriteAfterFree", true, WriteAfterFree, "use after free, found some time after"},
    {"UnguardedCallAfterFree", true, CallFreedObject, "use after free, through a pointer"},
    {"UnguardedWritePastTheEnd", true, [] { WriteAndFree(24, 24); }, "overrun, found on freeing"},
    {"UnguardedDoubleFree", true, [] { delete[] Freed(24); }, "double free"},
};

using HeapFaultDeathTest = testing::TestWithParam<Fault>;

TEST_P(HeapFaultDeathTest, StopsTheProgramAndSaysWhere) {
    const auto commit = [](const Fault& fault) {
        if (fault.pastBudget)
            SpendGuardBudget();
        fault.commit();
    };
    EXPECT_DEATH(commit(GetParam()),
                 testing::AllOf(testing::HasSubstr(std::string("checked heap: ") + GetParam().report),
                                testing::HasSubstr("at test_heap.exe+0x")));
}

INSTANTIATE_TEST_SUITE_P(, HeapFaultDeathTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return info.param.name; });

TEST(CheckedBuildDeathTest, AHandlerCannotSwallowAHeapFault) {
    const DeliberateFaults faults;
    // IsBadReadPtr handles access violations itself and would just return true, so the report must
    // come before its handler runs.
    EXPECT_DEATH(IsBadReadPtr(Freed(24), 1), "use after free");
}

TEST(CheckedBuildDeathTest, UndefinedBehaviourAndBadIndicesStopTheProgram) {
    // Being volatile, the 40 is unknown to the compiler, which must emit a real shift wider than
    // the int.
    [[maybe_unused]] volatile int number = 40;
    EXPECT_DEATH(number = 1 << number, "undefined behaviour");
    EXPECT_DEATH(std::vector<int>(2)[2] = 1, "crash: abort");
}

TEST(CheckedHeapTest, CountsMoreBlocksThanItCanGuard) {
    constexpr size_t kCount = 500'000;
    std::vector<std::unique_ptr<size_t>> blocks(kCount);
    // Both counts are taken after the vector has its buffer, which clear() later keeps, so the
    // differences cover the 500,000 small blocks alone.
    const size_t blocksBefore = checkedheap::LiveBlocks();
    const size_t bytesBefore = checkedheap::LiveBytes();

    for (size_t i = 0; i < kCount; ++i) {
        if (i % checkedheap::kGuardBudget == 0)
            checkedheap::Checkpoint();
        blocks[i] = std::make_unique<size_t>(i);
    }
    EXPECT_EQ(checkedheap::LiveBlocks() - blocksBefore, kCount);
    EXPECT_EQ(checkedheap::LiveBytes() - bytesBefore, kCount * sizeof(size_t));

    blocks.clear();
    EXPECT_EQ(checkedheap::LiveBlocks(), blocksBefore);
    EXPECT_EQ(checkedheap::LiveBytes(), bytesBefore);
}

TEST(CheckedHeapTest, LiveBlocksSurviveTheReuseOfAddresses) {
    std::vector<std::vector<int>> kept;
    for (int i = 0; i < 600; ++i) {  // more than the guarded address range holds
        // Grows by 1,000 bytes a round and dies at its end, while the small vector made beside it
        // stays.
        const std::vector<char> passing((1 << 20) + i * 1000);
        kept.emplace_back(i * 7 + 1, i);
    }
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(std::ranges::count(kept[i], i), i * 7 + 1);
}

}  // namespace
