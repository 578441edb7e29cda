#include <algorithm>
#include <list>

#include "pellow/wlposter.h"
#include "tavlon/imlog.h"
#include "tavlon/immortal.h"
#include "tavlon/wlfaultundo.h"
#include "tavlon/wlwnd.h"

namespace wnd_lib {

/// The pending events of all posters. It wakes itself through a window, since modal loops drop thread messages.
class WLPostQueue final : private WLWnd {
public:
    void Post(WLWndPoster& poster, const CImObT<WLWndPosterEvent>& event, int param) {
        m_entries.push_back({&poster, event, param});
        ++poster.m_pending;
        Wake();
    }

    void Cancel(WLWndPoster& poster) {
        // Released last: an event's destructor may post, cancel or destroy the poster.
        std::list<Entry> dropped;
        for (auto entry = m_entries.begin(); poster.m_pending > 0 && entry != m_entries.end();) {
            const auto current = entry++;
            if (current->poster == &poster) {
                dropped.splice(dropped.end(), m_entries, current);
                --poster.m_pending;
            }
        }
        CloseIfUnused();
    }

    void Register() { ++m_registered; }

    void UnRegister() {
        m_registered = std::max(m_registered - 1, 0);
        CloseIfUnused();
    }

private:
    static constexpr UINT kWakeMessage = WM_USER;

    struct Entry {
        WLWndPoster* poster;
        CImObT<WLWndPosterEvent> event;
        int param;
    };

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        if (msg != kWakeMessage)
            return WLWnd::ProcessMessage(msg, wParam, lParam);
        m_waking = false;
        FireNext();
        return 0;
    }

    void FireNext() {
        if (m_entries.empty())
            return;
        const wnd_lib::WLHeld<Entry> entry(std::move(m_entries.front()));
        m_entries.pop_front();
        --entry.poster->m_pending;

        // The next wake-up goes out first, so that a modal loop inside this event delivers the following ones.
        if (m_entries.empty())
            CloseIfUnused();
        else
            Wake();
        entry.event->OnPostEvent(entry.param);
    }

    // One message at a time: a message for each event could fill the thread's queue.
    void Wake() {
        if (!m_hWnd) {
            m_waking = false;
            if (!CreateW(0, L"WLWndPoster", L"", 0, nullptr, HWND_MESSAGE))
                IM_LOG_FAILED("!CreateW( WLWndPoster )");
        }
        if (!m_waking)
            m_waking = PostMessageW(kWakeMessage);
    }

    void CloseIfUnused() {
        if (m_entries.empty() && m_registered == 0)
            DestroyWindow();
    }

    std::list<Entry> m_entries;
    int m_registered = 0;
    bool m_waking = false;
};

void WLWndPoster::PostEvent(const CImObT<WLWndPosterEvent>& event, int param) {
    if (event.IsNotNull())
        Immortal<WLPostQueue>().Post(*this, event, param);
}

void WLWndPoster::CancelEvent() {
    if (m_pending > 0)
        Immortal<WLPostQueue>().Cancel(*this);
}

void WLWndPoster::Register() {
    Immortal<WLPostQueue>().Register();
}

void WLWndPoster::UnRegister() {
    Immortal<WLPostQueue>().UnRegister();
}

}  // namespace wnd_lib
