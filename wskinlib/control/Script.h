#pragma once

#include <array>
#include <functional>
#include <span>
#include <tuple>
#include <type_traits>

#include "tavlon/imcontainers.h"
#include "tavlon/imscript.h"
#include "wskinlib/IWSkinCtrl.h"

// Script commands are tables of {id, Call<operation>}. The operation is a member function, or a function that takes the
// receiver by reference first; its signature decides how arguments are read and how the result is answered.

namespace script {

/// The command that every dispatcher answers with its script class.
inline constexpr int kDescribe = -100;

/// Reads one argument from the value that the command holds for it. A value of the wrong kind reads as empty.
template <class T>
struct Argument {
    T Get() const {
        if constexpr (std::is_same_v<T, bool>)
            return value.GetBool();
        else if constexpr (std::is_floating_point_v<T>)
            return value.GetFloat();
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            return static_cast<T>(value.GetInt64());
        else if constexpr (std::is_same_v<T, const char*>)
            return value.GetAStr();
        else if constexpr (std::is_same_v<T, CImg>)
            return CImObT<IImgObj>(value)->GetImg();
        else if constexpr (std::is_same_v<T, POINT*> || std::is_same_v<T, SIZE*> || std::is_same_v<T, RECT*>)
            return nullptr;  // the optional out-record of a getter that also answers it
        else
            return T(value);
    }

    const CImObj& value;
};

/// The text takes the place of the value, so that what the parameter points into lives as long as that.
template <>
struct Argument<const wchar_t*> {
    explicit Argument(CImObj& value) : text(value = StrHelp_ToWStr(value)) {}
    const wchar_t* Get() const { return CImObT<IImWStr>(text)->GetStr(); }

    const CImObj& text;
};

/// A counted value goes to the operation lent: the operation's copy lives in the command's frame, which a fault in the
/// operation may cut short.
template <class T>
decltype(auto) Pass(const Argument<T>& argument) {
    if constexpr (std::is_base_of_v<CImObj, T>)
        return wnd_lib::WLLent<T>(argument.Get());
    else
        return argument.Get();
}

/// A control travels as its reference object; points, sizes and rectangles as lists of numbers.
template <class T>
CImObj ToValue(const T& result) {
    if constexpr (std::is_same_v<T, CWSCtrl>)
        return result->GetRefObj();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(result);
    else if constexpr (std::is_base_of_v<POINT, T>)
        return CImObj::ListOf({result.x, result.y});
    else if constexpr (std::is_base_of_v<SIZE, T>)
        return CImObj::ListOf({result.cx, result.cy});
    else if constexpr (std::is_base_of_v<RECT, T>)
        return CImObj::ListOf({result.left, result.top, result.right, result.bottom});
    else if constexpr (std::is_base_of_v<CImg, T>)
        return result.ToObj();
    else
        return result;
}

/// Spreads a command's argument over its parameters: a single parameter takes it whole, several take it as a list.
void ReadArguments(const CImObj& args, std::span<CImObj> values, unsigned flags, bool reversed);

template <class Operation>
struct Parameters;
template <class R, class C, class... A>
struct Parameters<R (C::*)(A...)> : std::type_identity<std::tuple<Argument<std::remove_cvref_t<A>>...>> {};
template <class R, class C, class... A>
struct Parameters<R (C::*)(A...) const> : Parameters<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Parameters<R (*)(C&, A...)> : std::type_identity<std::tuple<Argument<std::remove_cvref_t<A>>...>> {};

enum Option : unsigned { kReversed = 1U << 31, kNoResult = 1U << 30 };

template <auto Operation, unsigned Options>
struct Invoker {
    using Arguments = typename Parameters<decltype(Operation)>::type;
    static constexpr size_t kCount = std::tuple_size_v<Arguments>;

    template <class Receiver>
    static CImObj Run(Receiver& receiver, const CImObj& args) {
        return [&]<size_t... I>(std::index_sequence<I...>) -> CImObj {
            wnd_lib::WLHeld<std::array<CImObj, kCount + 1>> values;
            ReadArguments(args, {values.data(), kCount}, Options, (Options & kReversed) != 0);
            return Finish(receiver, Pass(std::tuple_element_t<I, Arguments>{values[I]})...);
        }(std::make_index_sequence<kCount>());
    }

    template <class Receiver, class... Values>
    static CImObj Finish(Receiver& receiver, Values&&... values) {
        using Result = std::invoke_result_t<decltype(Operation), Receiver&, Values...>;
        if constexpr (std::is_void_v<Result> || (Options & kNoResult) != 0) {
            std::invoke(Operation, receiver, std::forward<Values>(values)...);
            return {};
        } else {
            return ToValue(std::invoke(Operation, receiver, std::forward<Values>(values)...));
        }
    }
};

}  // namespace script

/// An option of `Call`: the `int` parameter at `index` is read as a flag, so that any true value arrives as 1.
constexpr unsigned FlagAt(int index) {
    return 1U << index;
}
/// An option of `Call`: the script gets an empty value, whatever the operation answers.
using script::kNoResult;

template <auto Operation, unsigned Options = 0>
inline constexpr script::Invoker<Operation, Options> Call;
/// The script's first value fills the operation's last parameter. `FlagAt` still counts parameters.
template <auto Operation, unsigned Options = 0>
inline constexpr script::Invoker<Operation, Options | script::kReversed> CallReversed;

template <class Receiver>
struct ScriptCommand {
    template <auto Operation, unsigned Options>
    constexpr ScriptCommand(int commandId, script::Invoker<Operation, Options>)
        : id(commandId), run(&script::Invoker<Operation, Options>::template Run<Receiver>) {}

    int id;
    CImObj (*run)(Receiver&, const CImObj&);
};

/// A scriptable class: its wrapper type and its commands.
template <class Receiver>
struct ScriptClass {
    /// Sets `handled` to whether the id is known.
    CImObj Dispatch(Receiver& receiver, unsigned id, const CImObj& args, int& handled) const {
        handled = 1;
        if (static_cast<int>(id) == script::kDescribe)
            return g_pyLib->GetWrapperType(module, name);
        for (const ScriptCommand<Receiver>& command : commands) {
            if (command.id == static_cast<int>(id))
                return command.run(receiver, args);
        }
        handled = 0;
        return {};
    }

    /// The whole of an object's `_Call`. A null object leaves `handled` alone.
    template <class Object>
    CImObj CallObject(Object& object, unsigned id, const CImObj& args, int& handled) const {
        if (object._IsNull())
            return {};
        const wnd_lib::WLHeld<CImObj> keepAlive(object._ThisObj());
        return Dispatch(object, id, args, handled);
    }

    /// The whole of a control's `CtrlCall`: ids that the class does not know go to the control base.
    template <class Ctrl>
    CImObj CallCtrl(Ctrl& ctrl, unsigned id, const CImObj& args, int& handled) const {
        if (ctrl._IsNull())
            return {};
        const wnd_lib::WLHeld<CImObj> keepAlive(ctrl.GetCtrlObj());
        CImObj result = Dispatch(ctrl, id, args, handled);
        return handled ? result : ctrl.CWSkinCtrl::CtrlCall(id, args, handled);
    }

    const char* module;
    const char* name;
    std::span<const ScriptCommand<Receiver>> commands;
};
