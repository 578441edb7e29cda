/*
 * Funnels the library's notifications into `Hear`, which counts them, mixes them into a
 * fingerprint and runs the current reaction. The listener methods are generated from one list,
 * which also yields the table of names that the report checks for gaps. Each method is heard first
 * and only then answers.
 */
#include "Host.h"

#include <cstdio>

#include "Rows.h"

namespace {

constexpr std::string_view kNotifications[] = {
#define HEAR(Result, Name, Parameters, Arguments) #Name,
#include "support/Notifications.inc"
#undef HEAR
};

/// The first control among a notification's arguments.
CWSCtrl SenderOf() {
    return {};
}

// Takes the first argument whose type is exactly `CWSCtrl`: for an int and two controls, the first
// control. The overload without parameters ends the recursion and must be declared above.
template <class First, class... Rest>
CWSCtrl SenderOf(const First& first, const Rest&... rest) {
    if constexpr (std::is_same_v<First, CWSCtrl>)
        return first;
    else
        return SenderOf(rest...);
}

/// The answers, where the defaults would leave parts of the library idle.
struct Answers : CWSkinEvent {
    CImObj OnComboBoxCreateItem(CWSCtrl, int, CImObj parent) override { return NewComboRow(parent); }
};

}  // namespace

Host::Host() {
    s_current = this;
    m_radioSet.SetSkinEvent(this);
}

void Host::Hear(const char* name, CWSCtrl sender) {
    // Order counts: "ab" gives 97 * 31 + 98 = 3105, "ba" gives 3135.
    for (const char* letter = name; *letter; ++letter)
        m_fingerprint = m_fingerprint * 31 + *letter;
    const long count = ++m_counts[name];
    if (m_reaction)
        m_reaction(name, count, sender);
}

CImObj Host::NewCallable(const char* name, const CWSCtrl& sender) {
    // Only the pointer to the name is captured, so it must outlive the callable, as a literal
    // does.
    return g_pyLib->MakeCallable([name, sender](const CImObj&) {
        Current().Hear(name, sender);
        return CImObj(L"From a script");
    });
}

void Host::Report() const {
    std::string heard;
    for (const auto& [name, count] : m_counts)
        heard += " " + std::string(name) + "=" + std::to_string(count);
    std::string missed;
    size_t reached = 0;
    for (const std::string_view name : kNotifications) {
        if (m_counts.contains(name))
            ++reached;
        else
            missed += " " + std::string(name);
    }
    std::printf("heard:%s\nnot heard:%s\n", heard.c_str(), missed.c_str());
    std::printf("reached %zu of %zu notifications; fingerprint %08x\n", reached, std::size(kNotifications),
                m_fingerprint);
}

#define HEAR(Result, Name, Parameters, Arguments) \
    Result Host::Name Parameters {                \
        Hear(#Name, SenderOf Arguments);          \
        return Answers().Name Arguments;          \
    }
#include "support/Notifications.inc"
