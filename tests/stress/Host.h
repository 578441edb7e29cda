#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "support/Pictures.h"
#include "wskinlib/quillet.h"

/// All the host code that the library calls out to: the listener, and through `Hear` the rows, nodes and callables.
/// It counts the calls and lets one reaction run inside each.
class Host final : public CWSkinEvent {
public:
    /// `count` is how often this call has come so far. The sender may be null.
    using Reaction = std::function<void(const char* name, long count, const CWSCtrl& sender)>;

    Host();
    ~Host() override { s_current = nullptr; }
    static Host& Current() { return *s_current; }

    void SetReaction(Reaction reaction) { m_reaction = std::move(reaction); }
    void Hear(const char* name, CWSCtrl sender);
    /// A script callable that is heard as `name` and answers a text.
    static CImObj NewCallable(const char* name, const CWSCtrl& sender);

    /// What controls need their host to keep for longer than they live.
    const wchar_t* Animation() const { return m_animation; }
    CWSkinRadioSet& RadioSet() { return m_radioSet; }

    /// Prints which calls came, how often, and which did not.
    void Report() const;

#define HEAR(Result, Name, Parameters, Arguments) Result Name Parameters override;
#include "support/Notifications.inc"
#undef HEAR

private:
    static inline Host* s_current = nullptr;

    std::map<std::string_view, long> m_counts;
    unsigned m_fingerprint = 0;  ///< of the order of the calls
    Reaction m_reaction;
    PictureFile m_animation = PictureFile::Gif(8, 8, {{kRed}, {kGreen}});
    CWSkinRadioSet m_radioSet;
};
