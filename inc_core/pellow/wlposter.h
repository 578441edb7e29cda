#pragma once

#include "pellow/api.h"
#include "tavlon/imobj.h"

namespace wnd_lib {

/// The base of everything that a `WLWndPoster` delivers.
class WLWndPosterEvent : public CImOQuery {
    IM_CLASS(WLWndPosterEvent, CImOQuery, "WLWND")

    /// Receives the number that was given to `PostEvent`. The event stays alive for the length of the call.
    virtual void OnPostEvent(int param) {}
};

/// Delivers events later, from the message loop of the user-interface thread.
///
/// The events of all posters fire in the order of their posting, inside modal loops too. An event may cancel or destroy
/// any poster, its own included.
class PELLOW_API WLWndPoster {
public:
    WLWndPoster() = default;
    /// Pending events stay with the poster that posted them.
    WLWndPoster(const WLWndPoster&) {}
    WLWndPoster& operator=(const WLWndPoster&) { return *this; }
    ~WLWndPoster() { CancelEvent(); }

    /// Keeps the event until it has fired or is cancelled; an empty reference posts nothing.
    void PostEvent(const CImObT<WLWndPosterEvent>& event, int param = -1);
    /// Drops this poster's events that have not fired.
    void CancelEvent();

    /// Counted. While anybody is registered the hidden window that wakes the loop is kept from one event to the next;
    /// otherwise it exists only while an event is pending.
    static void Register();
    static void UnRegister();

private:
    friend class WLPostQueue;

    int m_pending = 0;
};

}  // namespace wnd_lib
