/*
 * Keeps the open windows in order of opening and finds or closes them by whole key or by prefix.
 * The list holds bare pointers, so a window must leave it before its object dies, which CPellow
 * sees to in EndWnd and _Uninit. Find turns the pointers into object references, and these keep
 * the windows alive while Close runs their handlers.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "Services.h"
#include "pellow/pellow.h"
#include "tavlon/immortal.h"
#include "tavlon/wlfaultundo.h"

namespace {

class CPellowMgr final : public IPellowMgr {
public:
    void Add(CPellow* wnd) {
        // A second entry would make the window turn up twice in a search.
        if (!Has(wnd))
            m_windows.push_back(wnd);
    }

    void Remove(CPellow* wnd) { std::erase(m_windows, wnd); }

    CImObj GetWnd(const char* key) override {
        const std::vector<CImObj> found = Find(key, Match::kWhole);
        // Of several windows with the same key, the one added last wins.
        return found.empty() ? CImObj() : found.back();
    }

    void CloseWnd(const char* key) override { Close(Find(key, Match::kWhole)); }
    std::vector<CImObj> GetWndsByPrefix(const char* prefix) override { return Find(prefix, Match::kPrefix); }
    void CloseWndsByPrefix(const char* prefix) override { Close(Find(prefix, Match::kPrefix)); }

private:
    enum class Match { kWhole, kPrefix };

    bool Has(const CPellow* wnd) const { return std::ranges::find(m_windows, wnd) != m_windows.end(); }

    std::vector<CImObj> Find(const char* text, Match match) const {
        std::vector<CImObj> found;
        // Null matches nothing, whereas an empty prefix matches every window.
        if (!text)
            return found;
        for (CPellow* wnd : m_windows) {
            const std::string_view key = wnd->GetKey();
            if (match == Match::kPrefix ? key.starts_with(text) : key == text)
                found.push_back(wnd->_ThisObj());
        }
        return found;
    }

    // The list lives in the caller's frame, which a fault in a window's end may cut short: this frame takes it.
    void Close(std::vector<CImObj> found) const {
        const wnd_lib::WLHeld<std::vector<CImObj>> windows(std::move(found));
        // Walks the copy, because a window that closes erases itself from m_windows.
        for (const CImObj& value : windows) {
            CPellow* wnd = CImObT<CPellow>(value).Get();
            if (Has(wnd))  // an earlier window's handlers may have closed it
                wnd->CloseWnd();
        }
    }

    std::vector<CPellow*> m_windows;
};

}  // namespace

namespace pellow {

IPellowMgr& GetRegistry() {
    return Immortal<CPellowMgr>();
}

void AddToRegistry(CPellow* wnd) {
    Immortal<CPellowMgr>().Add(wnd);
}

void RemoveFromRegistry(CPellow* wnd) {
    Immortal<CPellowMgr>().Remove(wnd);
}

}  // namespace pellow
