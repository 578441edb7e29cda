#pragma once

#include "wskinlib/IWSkinCtrl.h"
#include "wskinlib/IWSkinRange.h"

/// Carries the user's hold on a scroll bar's thumb across work that refits or briefly hides the bar.
class ThumbDrag {
public:
    explicit ThumbDrag(const CWSCtrl& bar) {
        if (bar->GetVisible() && IsRunning(bar)) {
            m_bar = bar;
            m_grabOffset = bar->QueryScrollBar()->GetGrabOffset();
        }
    }

    static bool IsRunning(const CWSCtrl& bar) { return bar->QueryScrollBar()->GetState() == kDraggingThumb; }

    void Resume() const {
        if (!m_bar->GetVisible())
            return;
        m_bar->QueryScrollBar()->BeginThumbDrag();
        m_bar->QueryScrollBar()->SetGrabOffset(m_grabOffset);
    }

private:
    static constexpr int kDraggingThumb = 4;

    CWSCtrlGuard m_bar;  ///< null when the thumb was not held
    int m_grabOffset = 0;
};
