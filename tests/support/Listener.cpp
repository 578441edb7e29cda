/*
 * Records notifications and steers their results. The `HEAR` macro turns each entry of
 * `Notifications.inc` into an override, which packs its name and arguments into a `Notification`
 * by way of `Named` and `Describe`. `Hear` then stores it, runs a matching reaction and returns
 * the set answer or else what the base class returns.
 */
#include "support/Listener.h"

#include <algorithm>

namespace {

constexpr std::string_view kChatter[] = {
    "OnSkin",          "GetSkin",  "OnMouse",           "OnBtnStateChange", "OnBtnGetToolTipStr",
    "OnFixWndCtrlRgn", "OnBtnKey", "OnCtrlListItemShow"};

struct Describe {
    template <class... Args>
    Notification operator()(const Args&... args) {
        (Add(args), ...);
        return std::move(notification);
    }

    template <class T>
    void Add(const T& arg) {
        // An argument of a type not named here, such as an `IWSkin*`, leaves no trace. An `int*`
        // is read at once, before any reaction runs, so it must not be null.
        if constexpr (std::is_same_v<T, CWSCtrl>)
            notification.ctrls.push_back(arg);
        else if constexpr (std::is_integral_v<T>)
            notification.numbers.push_back(static_cast<long long>(arg));
        else if constexpr (std::is_same_v<T, int*>)
            notification.numbers.push_back(*arg);
        else if constexpr (std::is_same_v<T, CImObj> || std::is_same_v<T, const wchar_t*>)
            notification.values.emplace_back(arg);
    }

    Notification notification;
};

Describe Named(const char* name) {
    return {{name, {}, {}, {}}};
}

}  // namespace

std::vector<std::string> Listener::Heard(std::string_view prefix) {
    std::vector<std::string> names;
    // The record is emptied whole, so names that the filter below leaves out are gone as well.
    for (const Notification& notification : std::exchange(m_heard, {})) {
        const auto begins = [&](std::string_view start) { return notification.name.starts_with(start); };
        if (prefix.empty() ? std::ranges::none_of(kChatter, begins) : begins(prefix))
            names.push_back(notification.name);
    }
    return names;
}

std::vector<Notification> Listener::All(std::string_view name) const {
    std::vector<Notification> matches;
    std::ranges::copy_if(m_heard, std::back_inserter(matches), [&](const auto& heard) { return heard.name == name; });
    return matches;
}

void Listener::Reset() {
    m_reactions.clear();
    m_answers.clear();
    m_heard.clear();
}

template <class Result, class Default>
Result Listener::Hear(const Notification& notification, Default byDefault) {
    m_heard.push_back(notification);
    auto found = m_reactions.find(notification.name);
    if (found == m_reactions.end())
        found = m_reactions.find("*");
    // Runs on a copy, because a reaction may call `On` or `Reset` and so destroy the one in the
    // map.
    if (const Reaction reaction = found == m_reactions.end() ? nullptr : found->second)
        reaction(notification);

    // Looked up after the reaction, which can thus still set the answer to the notification it is
    // handling.
    if (const auto answer = m_answers.find(notification.name); answer != m_answers.end()) {
        if constexpr (std::is_same_v<Result, CImObj>)
            return answer->second;
        else if constexpr (std::is_pointer_v<Result>)
            return reinterpret_cast<Result>(answer->second.GetParam());
        else if constexpr (!std::is_void_v<Result>)
            return static_cast<Result>(answer->second.GetParam());
    }
    return byDefault();
}

// `Arguments` brings its own parentheses and so serves twice: to call the `Describe` that `Named`
// returns, and to call the base class's method.
#define HEAR(Result, Name, Parameters, Arguments)                                                 \
    Result Listener::Name Parameters {                                                            \
        return Hear<Result>(Named(#Name) Arguments, [&] { return CWSkinEvent::Name Arguments; }); \
    }
#include "support/Notifications.inc"
