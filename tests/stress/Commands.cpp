// Every script command and service event, with arguments that no sound script would send.

#include <climits>
#include <limits>

#include "Controls.h"
#include "Rows.h"
#include "Stage.h"
#include "StressTest.h"
#include "User.h"

namespace {

constexpr SIZE kWindowSize = {200, 160};
constexpr RECT kCtrlRect = {8, 30, 118, 130};
constexpr int kMostArguments = 12;
constexpr int kMixedListCount = 6;
constexpr int kCallsPerUse = 40;

/// All the ranges in use, and what lies around them.
std::vector<int> CommandIds(Dice& dice) {
    std::vector<int> ids = {INT_MIN, -101, -100, -99, INT_MAX};
    for (const auto& [first, last] : {std::pair(-2, 130), std::pair(995, 1100)}) {
        for (int id = first; id <= last; ++id) {
            if (dice.OneIn(g_options.thinning))
                ids.push_back(id);
        }
    }
    return ids;
}

CImObj SetOf(std::initializer_list<CImObj> values) {
    const CImObT<IImSet> set = g_tavlon->NewSet(static_cast<int>(values.size()));
    for (int i = 0; const CImObj& value : values)
        set->SetAt(i++, value);
    return set;
}

/// A list of `count` values.
CImObj Generate(int count, const std::function<CImObj()>& next) {
    CImObT<IImList> list;
    list.NewList();
    while (count-- > 0)
        list->AddTail(next());
    return list;
}

class Commands : public StressTest {
protected:
    /// Sends a command and answers whether it is known.
    using Receiver = std::function<bool(int id, const CImObj& arguments)>;

    ~Commands() override { std::printf("%d calls of %d known commands\n", m_calls, m_known); }

    /// Each known command gets a receiver of its own, which is used between the calls as a user would.
    void Exercise(const char* name, const std::function<Receiver()>& newReceiver);
    void ExerciseObject(const char* name, const std::function<CImObj()>& create);
    CWSCtrl NewCtrl(const ControlKind& kind);

    Stage stage;

private:
    std::vector<CImObj> Values();
    std::vector<CImObj> Arguments();
    void Use();

    CWSCtrl m_ctrl;
    User m_user;
    int m_calls = 0;
    int m_known = 0;
};

CWSCtrl Commands::NewCtrl(const ControlKind& kind) {
    m_ctrl->GetParent()->RemoveChild(m_ctrl);
    return m_ctrl = AddControl(dice, kind, stage.Root(), kCtrlRect);
}

std::vector<CImObj> Commands::Values() {
    static const std::wstring longText(1000, L'W');
    return {{},
            0,
            1,
            -1,
            40'000,
            INT_MAX,
            INT_MIN,
            INT64_MAX,
            true,
            1e30,
            std::numeric_limits<double>::quiet_NaN(),
            L"",
            "%s%n\xFF",
            longText.c_str(),
            kPicture,
            SetOf({}),
            SetOf({INT_MAX, INT_MIN, -1, L"x"}),
            Host::NewCallable("ScriptArgument", m_ctrl),
            m_ctrl,
            m_ctrl->GetChild(0),
            stage.Root(),
            New<CWSCtrlRefObj>(),
            stage.Window(),
            SolidImg(2, 2, kRed).ToObj(),
            g_skinRes->NewTextX(),
            g_skinRes->NewBtnDraw4State(),
            g_skinRes->NewSkinPosX()};
}

// Each value alone, which is too short for most commands; each number in every place; and mixtures.
std::vector<CImObj> Commands::Arguments() {
    const std::vector<CImObj> values = Values();
    std::vector<CImObj> arguments = values;
    for (const int number : {0, 1, -1, INT_MAX, INT_MIN})
        arguments.push_back(Generate(kMostArguments, [&] { return number; }));
    for (int i = 0; i < kMixedListCount; ++i) {
        arguments.push_back(Generate(kMostArguments, [&] { return dice.Pick({0, 1, 30, -1, INT_MAX, INT_MIN}); }));
        arguments.push_back(Generate(dice.Below(kMostArguments), [&] { return dice.Pick(values); }));
    }
    for (int i = static_cast<int>(arguments.size()) - 1; i > 0; --i)
        std::swap(arguments[i], arguments[dice.Below(i + 1)]);
    return arguments;
}

void Commands::Use() {
    m_ctrl->Invalidate();
    UpdateWindow(stage.Handle());
    m_user.MoveOver(dice, m_ctrl);
    m_user.Click(User::kLeft);
    m_user.Wheel(-1);
    m_user.Tap(dice.Pick({VK_DOWN, VK_END, VK_PRIOR, VK_BACK}));
    User::Type(L'1');
    clock.Advance(dice.Pick({20, 600}));
}

void Commands::Exercise(const char* name, const std::function<Receiver()>& newReceiver) {
    const std::vector<int> ids = CommandIds(dice);
    Receiver receiver;
    auto id = ids.begin();
    RunSteps(1, [&] {
        if (!stage.IsOpen()) {
            stage.Open(dice, kWindowSize);
            receiver = nullptr;
        }
        if (!receiver)
            receiver = newReceiver();
        Trace("%s: %d", name, *id);
        ++m_calls;
        if (receiver(*id, {})) {
            ++m_known;
            for (const CImObj& arguments : Arguments()) {
                ++m_calls;
                receiver(*id, arguments);
                if (dice.OneIn(kCallsPerUse))
                    Use();
            }
            receiver = nullptr;
        }
        return ++id != ids.end();
    });
    stage.Close();
}

void Commands::ExerciseObject(const char* name, const std::function<CImObj()>& create) {
    Exercise(name, [&] {
        return [object = create()](int id, const CImObj& arguments) {
            int handled = 0;
            object.Call(id, arguments, handled);
            return handled != 0;
        };
    });
}

TEST_F(Commands, LiveControls) {
    for (const ControlKind& kind : AllControlKinds())
        ExerciseObject(kind.name, [&] { return NewCtrl(kind); });
}

// A script that holds a counted control keeps it beyond its removal; one that holds a plain control keeps nothing.
TEST_F(Commands, RemovedControls) {
    CImObj held;
    for (const ControlKind& kind : AllControlKinds()) {
        ExerciseObject(kind.name, [&] {
            const CWSCtrl ctrl = NewCtrl(kind);
            held = ctrl.GetCtrlObj();
            if (dice.OneIn(20))
                stage.Close();
            else
                stage.Root()->RemoveChild(ctrl);
            return ctrl;
        });
    }
}

TEST_F(Commands, OtherObjects) {
    const ControlKind& button = FindControlKind("image button");
    const auto drawerOf = [&](const CImObj& drawer) {
        NewCtrl(button)->QueryBtn()->SetBtnDraw(drawer, 0);
        return drawer;
    };
    const auto captionOf = [&](const CImObj& caption) {
        NewCtrl(button)->SetTextObj(caption);
        return caption;
    };
    const auto scriptRow = [&] { return AddScriptRow(NewCtrl(FindControlKind("list"))); };
    const auto scriptSkin = [&] {
        stage.Open(dice, kWindowSize);
        stage.DeleteSkin();
        return stage.AddScriptSkin();
    };
    const std::pair<const char*, std::function<CImObj()>> objects[] = {
        {"picture drawer", [&] { return drawerOf(g_skinRes->NewBtnDraw4State()); }},
        {"colour drawer", [&] { return drawerOf(g_skinRes->NewBtnDrawColor()); }},
        {"caption", [&] { return captionOf(g_skinRes->NewTextX()); }},
        {"button caption", [&] { return captionOf(g_skinRes->NewBtnTextX()); }},
        {"highlighting caption", [&] { return captionOf(g_skinRes->NewKeyHighlightTextX()); }},
        {"file caption", [&] { return captionOf(g_skinRes->NewFileTextX()); }},
        {"script row", scriptRow},
        {"skin", scriptSkin},
        {"root", [&] { return stage.Open(dice, kWindowSize), stage.Root(); }},
    };
    for (const auto& [name, create] : objects) {
        ExerciseObject(name, create);
        ExerciseObject(name, [&] {
            const CImObj orphan = create();
            stage.Root()->RemoveAllChildren();
            if (orphan == stage.Skin().GetPySkinObj())
                stage.Close();
            return orphan;
        });
    }
}

TEST_F(Commands, Menus) {
    for (const int itemIndex : {-1, 0, 3, 4, 5, 6}) {
        Exercise("menu", [&] {
            return [&, menu = NewMenu(dice)](int id, const CImObj& arguments) {
                int handled = 0;
                (itemIndex < 0 ? CImObj(menu) : CImObj(menu->GetItem(itemIndex))).Call(id, arguments, handled);
                if (handled && dice.OneIn(kCallsPerUse))
                    g_menuLib->TrackPopupMenu(stage.Handle(), menu, 0, 0, 0);
                return handled != 0;
            };
        });
    }
}

TEST_F(Commands, NullObjects) {
    const CImObj deadHandle = New<CWSCtrlRefObj>();
    const std::initializer_list<IImObj*> nulls = {
        deadHandle.GetPtr(),     CWSCtrlRefObj::GetNull(),      CWSkinCtrlEx::GetNull(),
        CWSkinBtnExX::GetNull(), CWSkinStaticXEx::GetNull(),    CWSkinTextX::GetNull(),
        CWSkinObjX::GetNull(),   CWSkinBtnDrawColor::GetNull(), CWSkinBtnDraw4State::GetNull(),
        IWSMenuDesc::GetNull(),  IWSMenuItem::GetNull()};
    const auto always = [](auto call) {
        return [call] { return [call](int id, const CImObj& arguments) { return call(id, arguments), true; }; };
    };
    int handled = 0;
    for (IImObj* null : nulls)
        Exercise("null object", always([&](int id, const CImObj& arguments) { null->_Call(id, arguments, handled); }));
    Exercise("null control",
             always([&](int id, const CImObj& arguments) { CWSCtrl()->CtrlCall(id, arguments, handled); }));
}

// Services do not say which events they know. Most of them want a window, a menu or a parent before anything else.
TEST_F(Commands, ServiceEvents) {
    constexpr int kLastEvent = 20;
    for (IGovaEvent* service : std::initializer_list<IGovaEvent*>{g_skinRes, g_menuLib, IWSMenuLib::GetNull()}) {
        Exercise("service", [&] {
            stage.Open(dice, kWindowSize);
            return [&](int id, const CImObj& arguments) {
                service->OnScriptEvent(id, arguments);
                const CImObj lead =
                    dice.Flag() ? CImObj::ListOf({stage.Root()}) : CImObj::ListOf({stage.Window(), NewMenu(dice)});
                const CImObT<IImFetch> rest = arguments.NewFetch();
                for (int i = 0; i < kMostArguments; ++i)
                    CImObT<IImList>(lead)->AddTail(rest->Fetch());
                service->OnScriptEvent(id, lead);
                return id >= 0 && id <= kLastEvent;
            };
        });
    }
}

}  // namespace
