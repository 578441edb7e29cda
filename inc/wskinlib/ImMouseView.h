#pragma once

#include "corvane/img.h"
#include "wskinlib/WSkinDef.h"

/// A listener that a view keeps for its owner. The view never calls it.
class IImMouseViewEvent {
    IM_NULL(IImMouseViewEvent)

    virtual ~IImMouseViewEvent() = default;
    virtual void OnViewShow() {}
    virtual void OnViewHide() {}
};

/// A topmost, click-through window of pictures that follows the cursor during a drag.
class IImMouseView : public IImInterface {
    IM_INTERFACE(IImMouseView, "QUILLET")

    virtual int HasWnd() { return 0; }
    /// Layers are drawn in the order of their keys, and their rectangles make the window's shape.
    virtual void SetLayer(int key, const RECT& rect, CImg image) {}
    virtual void RemoveLayer(int key) {}
    /// The window's top-left corner lies this far before the point given to `MoveTo`.
    virtual void SetOffset(int dx, int dy) {}
    virtual int GetOffsetX() { return 0; }
    virtual int GetOffsetY() { return 0; }
    virtual void SetViewEvent(IImMouseViewEvent* listener) {}
    /// Never null.
    virtual IImMouseViewEvent* GetViewEvent() { return IImMouseViewEvent::GetNull(); }
    virtual void SetAlpha(BYTE alpha) {}
    /// In screen coordinates.
    virtual void MoveTo(int x, int y) {}
    /// Paints at once.
    virtual void Redraw() {}
    virtual void GetWndRect(RECT* rect) {
        if (rect)
            *rect = kNoRect;
    }
    virtual CImObj GetUserData() { return {}; }
    virtual void SetUserData(CImObj data) {}
    virtual CImg GetLayerImage(int key) { return {}; }
    virtual RECT GetLayerRect(int key) { return kNoRect; }

protected:
    static constexpr RECT kNoRect = {0, 0, 1, 1};
};

class IImMouseViewMgr {
public:
    /// A new `IImMouseView`, without a window yet. Its window goes with its last reference.
    virtual CImObj CreateView() = 0;
    /// Answers 0 when the view has a window already or none can be made.
    virtual int ShowView(CImObT<IImMouseView> view) = 0;
    /// Closes the window and drops the layers, provided that this is the view shown last.
    virtual void HideView(CImObT<IImMouseView> view) = 0;

protected:
    ~IImMouseViewMgr() = default;
};

extern QUILLET_API IImMouseViewMgr* g_mouseViewMgr;
