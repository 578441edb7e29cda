#pragma once

#include <windows.h>

/// Taskbar thumbnails and live previews. These default bodies serve where there is no such service.
///
/// An operation answers 0 on success, -1 without a service, and anything else on a failure that `GetLastResult` names.
class IZorvath {
public:
    virtual int IsNull() { return 1; }
    virtual unsigned GetLastResult() { return static_cast<unsigned>(E_FAIL); }
    /// Tells the system to ask the window for its pictures.
    virtual int SetThumbnailAndPreviewAttribute(HWND wnd, int reserved) { return -1; }
    /// Whether the message is such a request.
    virtual int IsThumbnailMessage(UINT message, WPARAM wParam, LPARAM lParam, int reserved) { return 0; }
    /// Answers a request with a picture of the whole window, which stays the caller's.
    virtual int SetBitmapToThumbnailAndPreview(UINT message, WPARAM wParam, LPARAM lParam, HWND wnd, HBITMAP bitmap) {
        return -1;
    }
    /// The library is about to be unloaded.
    virtual void Uninit() {}

protected:
    ~IZorvath() = default;
};

/// The type of "GetZorvathInterface", the one export of zorvath.dll.
using GetZorvathInterfaceFunction = IZorvath* (*)();
