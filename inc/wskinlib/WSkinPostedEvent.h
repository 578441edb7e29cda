#pragma once

#include "pellow/wlposter.h"
#include "wskinlib/WSkinEvent.h"

/// What the posted notifications of buttons, lists and wrapped texts share. An event holds its sender weakly, and
/// reaches the listener that the sender has when it fires, provided that the sender still lives in a window.
class QUILLET_API CWSkinPostedEvent : public wnd_lib::WLWndPosterEvent {
public:
    /// An event of class `Event`; empty when the sender is null or has no listener of its own, or `kind` is 0.
    template <class Event>
    static CImObj MakeEvent(CWSCtrl sender, int kind, int param = 0) {
        if (!IsWanted(sender, kind))
            return {};
        const CImObT<Event> event = New<Event>();
        static_cast<CWSkinPostedEvent&>(*event).m_data = {std::move(sender), kind, param};
        return event;
    }

    void OnPostEvent(int) override;
    void _ResetNull() override { m_data = {}; }

protected:
    /// Calls the notification that `kind` stands for.
    virtual void Deliver(CWSkinEvent& listener, const CWSCtrl& sender, int kind, int param) {}

private:
    static bool IsWanted(const CWSCtrl& sender, int kind);

    struct Data {
        CWSCtrl sender;
        int kind = 0;
        int param = 0;
    };

    Data m_data;
};
