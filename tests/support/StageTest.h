#pragma once

#include <gmock/gmock.h>

#include "support/Pictures.h"
#include "support/TestClock.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinTempl.h"

/// For controls that only show something: a parent of 200 by 100 pixels in no window, and a canvas to paint them on.
class StageTest : public testing::Test {
protected:
    StageTest() {
        m_stage.Create(nullptr, {});
        stage = Place(&m_stage, canvas.Rect());
    }

    static CWSCtrl Place(CWSCtrl ctrl, const wnd_lib::WLRect& rect) {
        ctrl->SetFromLTWH(rect.left, rect.top, rect.Width(), rect.Height(), 1);
        return ctrl;
    }

    /// Shows the control alone and unclipped on white.
    const Canvas& Paint(const CWSCtrl& ctrl) {
        canvas.FillSolidRect(canvas.Rect(), kWhite);
        ctrl->OnPaint(canvas);
        return canvas;
    }

    TestClock clock;
    Canvas canvas{200, 100};
    CWSCtrl stage;

private:
    CWSkinCtrl m_stage;
};
