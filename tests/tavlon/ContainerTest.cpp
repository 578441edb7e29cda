/*
 * Checks the library's containers: lists, sets, maps, vectors and the reader that fetches
 * arguments from a value. The tests change a container, often with a bad index or position, and
 * compare the whole content afterwards; for lists Numbers does this. One test lets elements change
 * their container while they are being released, which fixes the order of steps inside each
 * removal.
 */
#include "CoreTest.h"
#include "tavlon/imtempl.h"

namespace {

using testing::ElementsAre;
using ContainerTest = CoreTest;

/// Walks both ways, so that a broken link in either direction shows.
std::vector<int> Numbers(const CImObT<IImList>& list) {
    std::vector<int> forward;
    std::vector<int> backward;
    for (POSITION pos = list->GetHeadPosition(); pos;)
        forward.push_back(list->GetNext(pos).GetInt());
    // Each value goes in at the front, so the walk from the tail yields the same order as the one
    // from the head.
    for (POSITION pos = list->GetTailPosition(); pos;)
        backward.insert(backward.begin(), list->GetPrev(pos).GetInt());
    EXPECT_EQ(forward, backward);
    EXPECT_EQ(std::ssize(forward), list->GetCount());
    return forward;
}

TEST_F(ContainerTest, ListPositionsSurviveOtherChanges) {
    const CImObT<IImList> list = g_tavlon->NewList();
    POSITION three = list->AddTail(3);
    list->AddHead(1);
    list->InsertBefore(three, 2);
    // InsertAfter returns the new element's position, so 5 goes behind 4.
    list->InsertAfter(list->InsertAfter(three, 4), 5);
    EXPECT_THAT(Numbers(list), ElementsAre(1, 2, 3, 4, 5));

    EXPECT_EQ(list->RemoveHead().GetInt(), 1);
    EXPECT_EQ(list->RemoveTail().GetInt(), 5);
    EXPECT_EQ(list->PosToIndex(three), 1);
    EXPECT_EQ(list->IndexToPos(1), three);
    EXPECT_EQ(list->Remove(3).GetInt(), 3);
    EXPECT_THAT(Numbers(list), ElementsAre(2, 4));
}

TEST_F(ContainerTest, StaleAndForeignPositionsNameNothing) {
    const CImObT<IImList> list = g_tavlon->NewList();
    const CImObT<IImList> other = g_tavlon->NewList();
    POSITION stale = list->AddTail(1);
    list->RemoveAll();
    list->AddTail(2);
    // One position from before RemoveAll, one from another list, and two from indices on either
    // side of the single element.
    for (POSITION pos : {stale, other->AddTail(3), list->IndexToPos(-1), list->IndexToPos(1)}) {
        EXPECT_TRUE(list->RemoveAt(pos).IsNull());
        EXPECT_EQ(list->PosToIndex(pos), -1);
        // GetNext takes the position by reference and clears it, so this call has to come last.
        EXPECT_TRUE(list->GetNext(pos).IsNull());
        EXPECT_EQ(pos, nullptr);
    }
    EXPECT_THAT(Numbers(list), ElementsAre(2));
}

TEST_F(ContainerTest, AListKeepsTheFirstRuleItIsGiven) {
    constexpr ImListRule odd = [](const IImList&, const CImObj& value) { return value.GetInt() % 2 != 0; };
    constexpr ImListRule any = [](const IImList&, const CImObj&) { return true; };
    const CImObT<IImList> list = CImObj::ListOf({1, 2});
    EXPECT_EQ(list->GetRule(), nullptr);
    EXPECT_TRUE(list->KeepRule(odd));
    EXPECT_FALSE(list->KeepRule(any));
    EXPECT_FALSE(list->KeepRule(nullptr));
    EXPECT_EQ(list->GetRule(), odd);

    EXPECT_EQ(list->AddTail(4), nullptr);
    EXPECT_EQ(list->InsertAfter(list->GetHeadPosition(), 6), nullptr);
    EXPECT_NE(list->AddHead(3), nullptr);
    // The rule judges only new values: the 2 that was there before it stays, while 4 and 6 are
    // refused.
    EXPECT_THAT(Numbers(list), ElementsAre(3, 1, 2));
    EXPECT_FALSE(CImObT<IImList>()->KeepRule(odd)) << "the null list";
}

TEST_F(ContainerTest, PointerListIsMadeOnFirstInsertionAndThenShared) {
    int a = 0;
    int b = 0;
    CImListT<int*> list;
    // Copied while there is no list yet, so it shares nothing and stays empty; the copy made after
    // AddTail sees every later change.
    const CImListT<int*> early = list;
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_TRUE(list.IsNull());

    POSITION pos = list.AddTail(&a);
    CImListT<int*> late = list;
    late.AddHead(&b);
    EXPECT_TRUE(early.IsEmpty());
    EXPECT_EQ(list.GetHead(), &b);
    EXPECT_EQ(list.RemoveAt(pos), &a);
    EXPECT_EQ(late.GetCount(), 1);
}

TEST_F(ContainerTest, SetGrowsOnAWriteAndKeepsItsTextsInPlace) {
    const CImObT<IImSet> set = g_tavlon->NewSet(2);
    set->SetAt(0, L"a");
    const wchar_t* text = set->GetAt(0).GetWStr();
    set->SetAt(99, 5);
    set->SetAt(-1, 5);
    // Index INT_MAX would need a count one beyond the range of int. Like -1, it is ignored.
    set->SetAt(INT_MAX, 5);
    EXPECT_EQ(set->GetCount(), 100);
    EXPECT_EQ(set->GetAt(0).GetWStr(), text);
    EXPECT_EQ(set->GetAt(99).GetInt(), 5);
    // 50 is a gap left by the growth and 100 is just past the end; both read as null.
    for (const int index : {-1, 50, 100})
        EXPECT_TRUE(set->GetAt(index).IsNull());
}

TEST_F(ContainerTest, MapsIterateInKeyOrder) {
    const CImObT<IImIMap> map = g_tavlon->NewIMap();
    for (const unsigned key : {30U, 0x80000000U, 10U, 20U})
        map->SetAt(key, key);
    EXPECT_EQ(map->Remove(20).GetInt(), 20);
    EXPECT_TRUE(map->GetAt(20).IsNull());
    // Keys compare as unsigned: as a signed number 0x80000000 would be negative and come first.
    EXPECT_THAT(map->Items(), ElementsAre(testing::Key(10), testing::Key(30), testing::Key(0x80000000)));

    const CImObT<IImSMap> names = g_tavlon->NewSMap();
    names->SetAt("b", 1);
    // A null key is the same as the empty one.
    names->SetAt(nullptr, 2);
    names->SetAt("b", 3);
    EXPECT_EQ(names->GetAt("").GetInt(), 2);
    EXPECT_EQ(names->Remove("b").GetInt(), 3);
    EXPECT_EQ(names->GetCount(), 1);
}

TEST_F(ContainerTest, VectorChecksItsIndices) {
    const CImObT<IImStlVector> vector = g_tavlon->NewStlVector();
    vector->Add(2);
    vector->InsertAt(0, 1);
    // An index past the end or below 0 appends, which gives 1, 2, 3, 4.
    vector->InsertAt(9, 3);
    vector->InsertAt(-1, 4);
    EXPECT_TRUE(vector->RemoveAt(4).IsNull());
    EXPECT_EQ(vector->RemoveAt(1).GetInt(), 2);
    EXPECT_THAT(vector->Items(), ElementsAre(CImObj(1), CImObj(3), CImObj(4)));
}

TEST_F(ContainerTest, ADyingElementFindsItsContainerConsistent) {
    const CImObT<IImList> list = g_tavlon->NewList();
    list->AddTail(OnRelease([&] { list->AddTail(1); }));
    list->RemoveAll();
    EXPECT_THAT(Numbers(list), ElementsAre(1));

    const CImObT<IImSet> set = g_tavlon->NewSet();
    // The set must have finished shrinking before it releases the element. Otherwise the write to
    // 500 would be cut off again and the count would be 1, not 501.
    set->SetAt(1, OnRelease([&] { set->SetAt(500, 1); }));
    set->SetSize(1);
    EXPECT_EQ(set->GetCount(), 501);

    const CImObT<IImIMap> map = g_tavlon->NewIMap();
    map->SetAt(1, OnRelease([&] { map->RemoveAll(); }));
    // The new value has to be stored before the old one is released, or the 2 would land in the
    // map after RemoveAll.
    map->SetAt(1, 2);
    EXPECT_EQ(map->GetCount(), 0);

    const CImObT<IImStlVector> vector = g_tavlon->NewStlVector();
    vector->Add(OnRelease([&] { vector->RemoveAll(); }));
    vector->Add(2);
    vector->RemoveAt(0);
    EXPECT_EQ(vector->GetCount(), 0);
}

TEST_F(ContainerTest, ArgumentsAreFetchedOnceFromEitherEnd) {
    const CImObj arguments = CImObj(1) + 2 + 3;
    const CImObT<IImFetch> fetch = arguments.NewFetch();
    EXPECT_EQ(fetch->FetchBack().GetInt(), 3);
    EXPECT_EQ(fetch->Fetch().GetInt(), 1);
    EXPECT_EQ(fetch->FetchBack().GetInt(), 2);
    // Both ends draw on the same three arguments, so the reader is now empty from either side,
    // while the list itself keeps its values.
    EXPECT_TRUE(fetch->Fetch().IsNull());
    EXPECT_TRUE(fetch->FetchBack().IsNull());
    EXPECT_THAT(Numbers(arguments), ElementsAre(1, 2, 3));

    // A single value counts as one argument.
    EXPECT_EQ(CImObT<IImFetch>(CImObj(7).NewFetch())->FetchBack().GetInt(), 7);
    const CImObT<IImSet> set = g_tavlon->NewSet();
    set->SetAt(1, 8);
    EXPECT_EQ(CImObT<IImFetch>(set.NewFetch())->FetchBack().GetInt(), 8);
}

}  // namespace
