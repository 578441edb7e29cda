/*
 * Checks the reference-counted object core: class queries, the shared null object, tear-down
 * order, weak references, and how values convert and compare. CProbe runs one test lambda from
 * _Uninit and another from its destructor, so a test can look at an object while it dies. The
 * fixture compares the count of live objects before and after, so whatever a test creates has to
 * be released by its end.
 */
#include <limits>
#include <memory>

#include "CoreTest.h"
#include "tavlon/imscript.h"

namespace {

using testing::ElementsAre;

class ILabel : public IImInterface {
    IM_INTERFACE(ILabel, "TEST")

    virtual int GetWidth() { return 0; }
};

class CLabelProbe : public CProbe, public ILabel {
    IM_CLASS(CLabelProbe, CProbe, "TEST")
    IM_PART(ILabel)

    int GetWidth() override { return width; }
    // The null object keeps its width because the change goes through _SetValue. A plain write,
    // such as the one to scratch, does get through, and _ResetNull has to undo it.
    void SetWidth(int value) { _SetValue(width, value); }
    void _ResetNull() override { scratch = 0; }

    int width = 7;
    int scratch = 0;
};

using ObjectTest = CoreTest;

TEST_F(ObjectTest, ClassIdsAgreeAcrossModules) {
    EXPECT_EQ(g_tavlon->NewSet().GetPtr()->_GetQueryClassId(), ImObj_GenericClassId(L"IImSet@TAVLON", nullptr));
    EXPECT_NE(IImSet::GetClassId(), IImList::GetClassId());
    EXPECT_STREQ(IImSet::StaticGetQueryClassName(), "IImSet");
}

TEST_F(ObjectTest, QueryReachesBasesAndParts) {
    const CImObj object = New<CLabelProbe>();
    EXPECT_TRUE(object.IsQueryClass(CProbe::GetClassId()));
    EXPECT_FALSE(object.IsQueryClass(IImSet::GetClassId()));
    const CImObT<ILabel> label = object;
    EXPECT_EQ(label->GetWidth(), 7);
    EXPECT_FALSE(label->IsNull());
    // A plain CProbe has no ILabel part, so the typed handle falls back to ILabel's null object
    // and the call through it still works.
    EXPECT_TRUE(CImObT<ILabel>(New<CProbe>())->IsNull());
}

TEST_F(ObjectTest, NullObjectIsSharedAndKeepsNothing) {
    const CImObT<CLabelProbe> empty;
    empty->SetWidth(9);
    empty->scratch = 9;
    EXPECT_EQ(empty.operator->(), CLabelProbe::GetNull());
    EXPECT_EQ(empty->GetWidth(), 7);
    EXPECT_EQ(empty->scratch, 0);
    EXPECT_TRUE(empty->_ThisObj().IsNull());
    EXPECT_TRUE(empty->_ThisObj().MakeRef().IsNull());
}

TEST_F(ObjectTest, RefusedInitLeavesNothing) {
    // _Init returns 0 when its argument is true, and New then hands out a null handle. The
    // fixture's count shows that the refused object was freed as well.
    EXPECT_TRUE(New<CProbe>(true).IsNull());
}

TEST_F(ObjectTest, ReferencesTakenDuringTearDownStartNoSecondOne) {
    std::vector<std::string> steps;
    CImObT<CProbe> probe = New<CProbe>();
    CProbe* raw = probe.Get();
    // The raw pointer stands in for the handle, which is being cleared. _ThisObj still yields the
    // object during _Uninit but null in the destructor. If releasing that temporary reference
    // began another tear-down, a step would be listed twice.
    raw->onUninit = [&] { steps.push_back(raw->_ThisObj().IsNull() ? "uninit null" : "uninit"); };
    raw->onDestroy = [&] { steps.push_back(raw->_ThisObj().IsNull() ? "destroy" : "destroy live"); };
    probe.Clear();
    EXPECT_THAT(steps, ElementsAre("uninit", "destroy"));
}

TEST_F(ObjectTest, WeakReferenceResolvesUntilUninitHasRun) {
    CImObT<CProbe> probe = New<CProbe>();
    const CImObT<IImRef> ref = probe.MakeRef();
    EXPECT_EQ(probe->GetRefCount(), 1);
    EXPECT_TRUE(ref->GetObj() == probe);

    std::vector<bool> resolved;
    // Both hooks share one lambda, so the first entry comes from _Uninit, where the reference
    // still resolves, and the second from the destructor, where it no longer does.
    probe->onUninit = probe->onDestroy = [&] { resolved.push_back(ref->GetObj().GetPtr() != nullptr); };
    probe.Clear();
    EXPECT_THAT(resolved, ElementsAre(true, false));
    EXPECT_TRUE(ref->GetObj().IsNull());
}

TEST_F(ObjectTest, EveryStoreThroughTheBaseDropsTheCacheAndChecksTheClass) {
    // Each store sees only the CImObj base of a CImObT<IImWStr>, so the class check cannot rest on
    // the static type of the target.
    const std::function<void(CImObj&, CImObj)> stores[] = {
        [](CImObj& target, CImObj value) { target = value; },
        [](CImObj& target, CImObj value) { target = std::move(value); },
        [](CImObj& target, CImObj value) { target.SetPtr(value.GetPtr(), 1); },
        [](CImObj& target, CImObj value) { value.DetachTo(target); },
    };
    for (const auto& store : stores) {
        CImObT<IImWStr> text = CImObj(L"old");
        // Reading the text first fills the handle's cache, so a stale pointer would show up as
        // "old" after the store.
        EXPECT_STREQ(text->GetStr(), L"old");
        store(text, L"new");
        EXPECT_STREQ(text->GetStr(), L"new");
        for (const CImObj& unfitting : {CImObj("narrow"), CImObj(5)}) {
            store(text, unfitting);
            EXPECT_TRUE(text.IsNull());
            EXPECT_STREQ(text->GetStr(), L"");
        }
    }
}

TEST_F(ObjectTest, StoreSurvivesItselfAndTheDeathOfItsHolder) {
    CImObj value(L"kept");
    CImObj& alias = value;
    value = alias;
    value = std::move(alias);
    EXPECT_STREQ(value.GetWStr(), L"kept");

    // The second assignment releases the first probe, whose _Uninit resets the unique_ptr and so
    // destroys the handle being assigned to. The store must not touch the handle once the old
    // value is released.
    auto holder = std::make_unique<CImObT<CProbe>>();
    *holder = OnRelease([&] { holder.reset(); });
    *holder = New<CProbe>();
    EXPECT_EQ(holder, nullptr);
}

TEST_F(ObjectTest, NumbersConvertAndOtherValuesReadAsZero) {
    // 0xFFFFFFFF reads as -1 through GetInt, and as a float it rounds up to 4294967296. 0.5 is
    // true although its integer part is 0, so GetBool must not go by the truncated value.
    const struct {
        CImObj value;
        int asInt;
        int asBool;
        float asFloat;
    } cases[] = {
        {-3, -3, 1, -3.0F},     {0xFFFFFFFFU, -1, 1, 4294967296.0F},
        {0.5F, 0, 1, 0.5F},     {-2.75, -2, 1, -2.75F},
        {true, 1, 1, 1.0F},     {L"12", 0, 0, 0.0F},
        {CImObj(), 0, 0, 0.0F},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.GetInt(), c.asInt);
        EXPECT_EQ(c.value.GetBool(), c.asBool);
        EXPECT_EQ(c.value.GetFloat(), c.asFloat);
    }
    EXPECT_EQ(CImObj(std::numeric_limits<double>::quiet_NaN()).GetInt64(), 0);
    // A value beyond the 64-bit range stops at the largest integer instead of overflowing.
    EXPECT_EQ(CImObj(1e300).GetInt64(), std::numeric_limits<std::int64_t>::max());
}

// Numbers compare by value across types, without cutting 2.5 down to 2. Strings compare by object,
// so two separate L"a" differ; IsDataEqual compares their text but still tells wide from narrow.
TEST_F(ObjectTest, EqualityIsIdentityAndDataEqualityComparesText) {
    EXPECT_TRUE(CImObj(2) == CImObj(2U));
    EXPECT_FALSE(CImObj(2) == CImObj(2.5));
    EXPECT_FALSE(CImObj(0) == CImObj());
    EXPECT_FALSE(CImObj(L"a") == CImObj(L"a"));
    EXPECT_TRUE(CImObj(L"a").IsDataEqual(L"a"));
    EXPECT_FALSE(CImObj(L"a").IsDataEqual(L"b"));
    EXPECT_FALSE(CImObj(L"a").IsDataEqual("a"));
}

TEST_F(ObjectTest, CallableMayDropItselfWhileItRuns) {
    CImObj callable;
    // The lambda clears the only handle to itself and then still reads factor, so CallBack has to
    // keep the callable alive until it returns 21 * 2 = 42. The second call finds an empty handle
    // and yields null.
    callable = g_pyLib->MakeCallable([&callable, factor = std::make_shared<int>(2)](const CImObj& args) {
        callable.Clear();
        return CImObj(args.GetInt() * *factor);
    });
    EXPECT_EQ(callable.CallBack(nullptr, 21).GetInt(), 42);
    EXPECT_TRUE(callable.CallBack(nullptr, 21).IsNull());
}

}  // namespace
