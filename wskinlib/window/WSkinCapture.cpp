// Pictures of a whole window, for the host and for the taskbar.

#include "tavlon/imlog.h"
#include "tavlon/wlfaultundo.h"
#include "window/WSkinInternal.h"
#include "wskinlib/WSkinWin7Dp.h"

using namespace wnd_lib;

namespace {

constexpr int kMaxCapturedChildren = 10;
/// None of the system's size types, so that `OnSize` only lays the controls out.
constexpr WPARAM kLayoutOnlySize = 0xFFFFFFFF;

/// What travels with `kPaintIntoCaptureMessage`.
struct CaptureRequest {
    int count;
    HDC surface;
    HWND wnd;
    const HWND* extraWnds;
};

/// The capture under way. Anybody can send the message, so a receiver trusts no other record.
struct {
    const CaptureRequest* request = nullptr;
    DWORD thread = 0;
} g_capture;

bool IsListed(HWND wnd, const HWND* list) {
    while (list && *list && *list != wnd)
        ++list;
    return list && *list;
}

/// Makes a request the capture under way while it lives, and gives the place back to the capture around it at its end
/// or when a caught fault cuts its frame short.
class ScopedCapture {
public:
    explicit ScopedCapture(const CaptureRequest& request)
        : m_outer(std::exchange(g_capture, {&request, ::GetCurrentThreadId()})) {}
    ~ScopedCapture() { g_capture = m_outer; }
    ScopedCapture(const ScopedCapture&) = delete;
    ScopedCapture& operator=(const ScopedCapture&) = delete;

private:
    decltype(g_capture) m_outer;
    WLFaultUndo m_undo{WLFaultUndo::Destroy<ScopedCapture>, this};
};

void PaintChildren(CaptureRequest request) {
    const ScopedCapture capture(request);
    for (HWND child : GetDescendants(request.wnd)) {
        if (!::IsWindowVisible(child) && !IsListed(child, request.extraWnds))
            continue;
        if (request.count < kMaxCapturedChildren)
            ::SendMessageW(child, kPaintIntoCaptureMessage, 0, reinterpret_cast<LPARAM>(&request));
        ++request.count;
    }
}

}  // namespace

void CWSkinObj::GetWndPlacementRect(HWND wnd, WLRect& rect, HWND reference) {
    rect = {0, 0, 1, 1};
    if (!wnd)
        return;

    const WLWndBase window(wnd);
    const bool isPopup = window.GetStyle() & WS_POPUP;
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    if (isPopup && !::IsIconic(wnd))
        rect = window.GetWindowRect();
    else if (::GetWindowPlacement(wnd, &placement))
        rect = placement.rcNormalPosition;

    if (HWND parent = window.GetParent(); parent && !isPopup)
        WLWndBase(parent).ClientToScreen(&rect);
    WLWndBase(reference).ScreenToClient(&rect);
}

CImg CWSkinObj::GetBitmap(HWND* extraWnds) {
    if (!IsCreate())
        return {};

    const CWSkinGuard self(this);
    WLRect rect;
    GetWndPlacementRect(m_hWnd, rect, nullptr);
    if ((GetStyle() & WS_POPUP) && !m_painted) {
        IM_LOG_INFO("Thumbnail, check window size error. l: %ld, t: %ld, r: %ld, b: %ld", rect.left, rect.top,
                    rect.right, rect.bottom);
        SendMessageW(WM_SIZE, kLayoutOnlySize, MAKELPARAM(rect.Width(), rect.Height()));
        if (self)
            ChangeWindowRgn(rect.Width(), rect.Height(), 1);
    }

    CImObT<IImDC> surface = g_dcLib->CreateBmpDC(rect.Width(), rect.Height());
    const WLFaultUndo dropSurface = WLFaultUndo::Emptying(surface);
    if (surface.IsNull() || !IsLive(self))
        return {};
    HWND wnd = m_hWnd;
    SkinPaint(surface->GetDC(), {});
    PaintChildren({0, surface->GetDC(), wnd, extraWnds});

    CImg picture;
    g_dcLib->BmpDCToImg(surface, picture);
    return picture;
}

void CWSkinObj::PaintIntoCapture(LPARAM request) {
    const CaptureRequest* capture = g_capture.request;
    if (g_capture.thread != ::GetCurrentThreadId() || request != reinterpret_cast<LPARAM>(capture))
        return;

    IM_LOG_INFO("win7 spe msg CHILDTHUMBNAIL , %u", static_cast<unsigned>(request));
    WLRect rect;
    GetWndPlacementRect(m_hWnd, rect, capture->wnd);
    {
        const WLScopedViewport viewport(capture->surface, rect.left, rect.top);
        SkinPaint(capture->surface, {});
    }
    IM_LOG_INFO("win7 spe msg CHILDTHUMBNAIL end");
}

void CWSkinObj::AnswerThumbnailRequest(const Message& message) {
    HWND wnd = m_hWnd;
    IM_LOG_INFO("win7 spe msg %u , %u , %u , %x", message.id, static_cast<unsigned>(message.wParam),
                static_cast<unsigned>(message.lParam), static_cast<unsigned>(reinterpret_cast<UINT_PTR>(wnd)));
    const WLBitmap bitmap(GetBitmap(nullptr).CopyHBitmap());
    if (!bitmap)
        return;

    IM_LOG_INFO("win7 spe msg 3");
    const int result =
        Qo_GetWin7Dp()->SetBitmapToThumbnailAndPreview(message.id, message.wParam, message.lParam, wnd, bitmap);
    LogThumbnailResult("SetBitmapToThumbnailAndPreview", result);
    IM_LOG_INFO("win7 spe msg 4: ret = %d", result);
}

void LogThumbnailResult(const char* operation, int result) {
    if (result != 0 && result != -1)
        IM_LOG_INFO("L\"%s\" %d , 0x%x", operation, result, Qo_GetWin7Dp()->GetLastResult());
}
