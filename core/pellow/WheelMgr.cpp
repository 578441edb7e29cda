#include <algorithm>
#include <ranges>
#include <vector>

#include "Services.h"
#include "tavlon/immortal.h"
#include "tavlon/wlwnd.h"

namespace {

/// The top-level window whose wheelers are offered a turn. It need not be the receiver's: the system sends the turn to
/// the focus window, and a drop-down list never has the focus.
HWND FindRootAt(POINT at, HWND receiver) {
    HWND under = WindowFromPoint(at);
    const bool isOurs = under && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId();
    return GetAncestor(isOurs ? under : receiver, GA_ROOT);
}

class CMouseWheelMgr final : public IImMouseWheelMgr {
public:
    void Register(IImMouseWheeler* wheeler, HWND wnd) override {
        UnRegister(wheeler);
        if (wheeler && wnd)
            m_clients.push_back({wheeler, wnd});
    }

    void UnRegister(IImMouseWheeler* wheeler) override {
        std::erase_if(m_clients, [wheeler](const Client& client) { return client.wheeler == wheeler; });
    }

    LRESULT Dispatch(HWND wnd, int x, int y, short delta, unsigned keys, int& handled) override {
        handled = 0;
        if (m_clients.empty())
            return 0;
        HWND root = FindRootAt({x, y}, wnd);
        if (!IsWindowEnabled(root))
            return 0;

        const std::vector<Client> clients = m_clients;  // a wheeler may remove itself or others
        for (const Client& client : clients | std::views::reverse) {
            POINT at{x, y};
            if (!IsRegistered(client) || !Covers(client.wnd, root, wnd, at))
                continue;
            if (!client.wheeler->MouseWheeler_IsIn(at.x, at.y) || !IsRegistered(client))
                continue;
            const LRESULT result = client.wheeler->MouseWheeler_Proc(at.x, at.y, delta, keys, handled);
            if (handled == 1)
                return result;
            handled = 0;
        }
        return 0;
    }

private:
    struct Client {
        IImMouseWheeler* wheeler;
        HWND wnd;

        bool operator==(const Client&) const = default;
    };

    bool IsRegistered(const Client& client) const { return std::ranges::find(m_clients, client) != m_clients.end(); }

    /// Whether `wnd` shows the screen point as a part of `root`; the point becomes a client point.
    static bool Covers(HWND wnd, HWND root, HWND receiver, POINT& at) {
        if (GetAncestor(wnd, GA_ROOT) != root || (wnd != receiver && !IsWindowVisible(wnd)))
            return false;
        const wnd_lib::WLWndBase window(wnd);
        return window.ScreenToClient(&at) && window.GetClientRect().PtInRect(at);
    }

    std::vector<Client> m_clients;
};

}  // namespace

IImMouseWheelMgr& pellow::GetWheelMgr() {
    return Immortal<CMouseWheelMgr>();
}
