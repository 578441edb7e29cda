#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "wskinlib/WSkinEvent.h"

/// One notification as a listener received it. The arguments are sorted by kind, each kind in its own order.
struct Notification {
    std::string name;
    std::vector<CWSCtrl> ctrls;
    std::vector<long long> numbers;
    std::vector<CImObj> values;  ///< objects and texts

    CWSCtrl Sender() const { return ctrls.empty() ? CWSCtrl() : ctrls.front(); }
};

/// A listener that writes down what it hears and does what a test tells it to. For out-arguments, override it.
class Listener : public CWSkinEvent {
public:
    using Reaction = std::function<void(const Notification&)>;

    /// The names heard since the last call or `Forget`, without the chatter of painting, geometry, hovering, focus and
    /// raw messages. With a prefix: all names that begin with it, chatter included.
    std::vector<std::string> Heard(std::string_view prefix = {});
    /// Every notification of that name since the last `Heard` or `Forget`.
    std::vector<Notification> All(std::string_view name) const;
    int Count(std::string_view name) const { return static_cast<int>(All(name).size()); }
    void Forget() { m_heard.clear(); }

    /// Runs `reaction` inside each notification of that name; "*" stands for all that have no reaction of their own.
    void On(const std::string& name, Reaction reaction) { m_reactions[name] = std::move(reaction); }
    /// The answer to a question, in place of its default.
    void Answer(const std::string& name, const CImObj& answer) { m_answers[name] = answer; }
    /// Drops everything heard and every reaction and answer.
    void Reset();

#define HEAR(Result, Name, Parameters, Arguments) Result Name Parameters override;
#include "support/Notifications.inc"
#undef HEAR

private:
    template <class Result, class Default>
    Result Hear(const Notification& notification, Default byDefault);

    std::vector<Notification> m_heard;
    std::map<std::string, Reaction> m_reactions;
    std::map<std::string, CImObj> m_answers;
};

/// A window's listener that takes every message of one kind, either as it comes (`OnSkinPreProcessMessage`) or as it
/// finds no control (`OnSkinMouseNoCtrl`), and hears and reacts as `Listener` does.
class MessageTaker : public Listener {
public:
    enum Stage { kAsItComes, kOnNoCtrl };

    /// Takes nothing for a message of 0.
    void Take(UINT message, Stage stage) {
        m_message = message;
        m_stage = stage;
    }

    LRESULT OnSkinPreProcessMessage(IWSkin* skin, UINT message, WPARAM wParam, LPARAM lParam, int& handled) override {
        Listener::OnSkinPreProcessMessage(skin, message, wParam, lParam, handled);
        handled = Takes(message, kAsItComes);
        return 0;
    }
    LRESULT OnSkinMouseNoCtrl(IWSkin* skin, UINT message, WPARAM wParam, LPARAM lParam, int& handled) override {
        Listener::OnSkinMouseNoCtrl(skin, message, wParam, lParam, handled);
        handled = Takes(message, kOnNoCtrl);
        return 0;
    }

private:
    bool Takes(UINT message, Stage stage) const { return m_message && message == m_message && stage == m_stage; }

    UINT m_message = 0;
    Stage m_stage = kAsItComes;
};
