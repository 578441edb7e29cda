#pragma once

#include <windows.h>

#include <optional>

/// Spaces the characters of a context out for the length of a scope; 0 leaves the context alone.
class ScopedCharExtra {
public:
    ScopedCharExtra(HDC dc, int extra) : m_dc(dc) {
        if (extra != 0)
            m_previous = ::SetTextCharacterExtra(dc, extra);
    }
    ScopedCharExtra(const ScopedCharExtra&) = delete;
    ScopedCharExtra& operator=(const ScopedCharExtra&) = delete;
    ~ScopedCharExtra() {
        if (m_previous)
            ::SetTextCharacterExtra(m_dc, *m_previous);
    }

private:
    HDC m_dc;
    std::optional<int> m_previous;
};
