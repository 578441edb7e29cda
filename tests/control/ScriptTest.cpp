/*
 * Drives controls by command number through Call, with arguments packed into one CImObj, and
 * checks the converted answers. Setting commands are paired with reading ones, so a test sees the
 * stored effect as well as the call itself. Numbers unpacks list answers into plain ints for
 * comparison. The last test feeds unsuitable arguments to a range of command ids, both on a live
 * control and on one that was never created.
 */
#include "control/Probe.h"
#include "tavlon/imscript.h"

using namespace wnd_lib;

namespace {

using CtrlScriptTest = ControlTest;

std::vector<int> Numbers(const CImObj& list) {
    std::vector<int> numbers;
    for (const CImObj& value : CImObT<IImList>(list)->Snapshot())
        numbers.push_back(value.GetInt());
    return numbers;
}

TEST_F(CtrlScriptTest, TheHandledFlagTellsWhoKnewTheCommand) {
    const CWSCtrl ctrl = Add({});
    const auto handledAfter = [&](int id) {
        // Starts at 7 because Call writes 1 or 0 here. A 7 that comes back shows the flag was not
        // touched, which is how a removed control differs from an unknown command.
        int handled = 7;
        ctrl.Call(id, {}, handled);
        return handled;
    };
    EXPECT_STREQ(ctrl.Call(-100).GetAStr(), g_pyLib->GetWrapperType("qo.skin.ctrl", "CImCtrl").GetAStr());
    EXPECT_THAT((std::vector{handledAfter(2), handledAfter(75), handledAfter(1050)}), ElementsAre(1, 0, 0));
    const CImObj value = ctrl->GetRefObj();
    Remove(ctrl);
    EXPECT_EQ(handledAfter(2), 7);
    int handled = 7;
    EXPECT_TRUE(value.Call(-100, {}, handled).IsNull()) << "so an empty answer tells a control that has gone";
    EXPECT_EQ(handled, 7);
}

TEST_F(CtrlScriptTest, ArgumentsAndResultsAreConverted) {
    const CWSCtrl ctrl = AddProbe("p", {});
    const CWSCtrl child = Add({}, ctrl);
    // The third and fourth numbers are a size: 1 + 30 and 2 + 40 give the edges 31 and 42 read
    // back by command 25.
    ctrl.Call(102, CImObj::ListOf({1, 2, 30, 40, 5}));
    EXPECT_THAT(Numbers(ctrl.Call(25)), ElementsAre(1, 2, 31, 42)) << "any true flag applies";
    ctrl.Call(117, CImObj::ListOf({0, 0, 100, 100, true}));
    EXPECT_THAT(Numbers(ctrl.Call(24)), ElementsAre(300, 200));

    const CImObT<IImSet> wanted = g_tavlon->NewSet(2);
    wanted->SetAt(0, 310);
    wanted->SetAt(1, 190);
    EXPECT_THAT(Numbers(ctrl.Call(49, wanted)), ElementsAre(410, 290));

    child->SetCtrlName(L"kid");
    EXPECT_TRUE(CWSCtrl(ctrl.Call(14, "kid")) == child) << "narrow text serves for wide";
    EXPECT_TRUE(CWSCtrl(CImObT<IImSet>(ctrl.Call(9))->GetAt(0)) == child);
    EXPECT_TRUE(Root().Call(8).IsNull());
    EXPECT_EQ(ctrl.Call(55, 2).GetInt(), 0x19) << "the whole flag word";
    EXPECT_EQ(CImObT<IImgObj>(ctrl.Call(47, kWhite))->GetImg().GetWidth(), 300);
}

TEST_F(CtrlScriptTest, EventsAreKeptUntilRemoved) {
    const CWSCtrl ctrl = Add({});
    const CImObj callable = g_pyLib->MakeCallable([](const CImObj&) { return CImObj(); });
    // An id with a callable stores it; the same command with the id alone takes it away again.
    ctrl.Call(67, CImObj::ListOf({3, callable}));
    EXPECT_TRUE(ctrl.Call(68, 3) == callable);
    ctrl.Call(67, CImObj::ListOf({3}));
    EXPECT_TRUE(ctrl.Call(68, 3).IsNull());
}

TEST_F(CtrlScriptTest, NoCommandCrashesOnBadArgumentsOrWithoutAWindow) {
    // The list holds extremes on purpose: INT_MIN minus INT_MAX does not fit an int, so plain
    // width arithmetic on it would overflow.
    const CImObj arguments[] = {{}, L"text", INT_MIN, CImObj::ListOf({INT_MAX, INT_MAX, INT_MIN, INT_MIN, 1, 1})};
    CWSkinCtrl uncreated;
    for (const CWSCtrl& ctrl : {AddProbe("p", {0, 0, 9, 9}), CWSCtrl(&uncreated)}) {
        for (const CImObj& args : arguments) {
            for (unsigned id = 0; id < 120; ++id)
                ctrl.Call(id, args);
        }
        EXPECT_TRUE(ctrl.IsNotNull());
    }
    EXPECT_THAT(Numbers(CWSCtrl(&uncreated).Call(49)), ElementsAre(1, 1));
}

}  // namespace
