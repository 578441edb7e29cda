#pragma once

#include <windows.h>

#include "tavlon/imobj.h"

/// A soft drop shadow round a top-level window; made by `g_wndLib->NewShadowWnd`.
///
/// It follows its target's place, size, region, stacking, visibility and opacity by itself, and takes neither the mouse
/// nor the focus. Its own window goes with the target, with `Destroy` or with the last reference.
class IImShadowWnd : public CImOQuery {
    IM_CLASS(IImShadowWnd, CImOQuery, "PELLOW")

    static constexpr int kDefaultSize = 8;
    static constexpr int kDefaultDarkness = 150;

    /// A new shadow is enabled; a disabled one never appears.
    virtual void SetEnable(int enable) {}
    virtual int IsEnable() { return 0; }

    /// Takes a top-level window of this thread as the target, in place of any earlier one; 0 for any other handle.
    virtual int Attach(HWND target) { return 0; }
    /// From now on the shadow appears whenever the target is visible and neither minimised nor maximised.
    virtual void Show() {}
    virtual void Hide() {}
    /// Leaves the target and destroys the shadow's window. The object can be attached again.
    virtual void Destroy() {}
    /// Catches up with the target at once; only a change of opacity, which sends no message, is otherwise seen late.
    virtual void Update() {}

    /// How many pixels the shadow reaches beyond the target, 0 to 64.
    virtual void SetSize(int size) {}
    /// 0 (invisible) to 255.
    virtual void SetDarkness(int darkness) {}
    /// How far the shadow is displaced; at first it falls 2 pixels downwards.
    virtual void SetOffset(int dx, int dy) {}

    /// The shadow's own window; null until it first appears.
    virtual HWND GetHwnd() { return nullptr; }
};
