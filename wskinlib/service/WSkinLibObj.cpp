#include "service/WSkinLibObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "corvane/img.h"
#include "tavlon/imfile.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinRes.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinEvent.h"

using namespace wnd_lib;

namespace {

constexpr int kBigIconSize = 32;
constexpr int kSmallIconSize = 16;
constexpr unsigned kSecondsPerDay = 86400;
constexpr int kAlphaModePercent[] = {70, 68, 84, 80, 92, 50, 78};
constexpr int kMaxAlphaLevel = 99;

class CWSkinNullQuery final : public IWSkinQuery {};

void SetWindowIcon(HWND wnd, HICON& icon, int size) {
    if (!icon) {
        const std::wstring path = g_imFS->GetFullPath(L"image\\ZQ.ico");
        icon = static_cast<HICON>(::LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
    }
    if (icon)
        WLWndBase(wnd).SetIcon(icon, size == kBigIconSize);
}

/// Takes the key-coloured pixels of `block` out of the region, a run at a time.
void CutKeyPixels(WLRgn& region, const WLDC& dc, const WLRect& block, COLORREF keyColor) {
    for (int y = block.top; y < block.bottom; ++y) {
        for (int x = block.left; x < block.right; ++x) {
            const int start = x;
            while (x < block.right && dc.GetPixel(x, y) == keyColor)
                ++x;
            if (x > start)
                region.CombineRgn(region, WLRgn(::CreateRectRgn(start, y, x, y + 1)), RGN_DIFF);
        }
    }
}

}  // namespace

void CWSkinMgr::InvalidateAllSkin() {
    CallAll(&IWSkin::Invalidate);
}

void CWSkinMgr::ModifyAllSkinAlpha() {
    CallAll(&IWSkin::ModifyAllCtrlAlpha);
}

void CWSkinMgr::CallAll(void (IWSkin::*operation)()) {
    std::vector<POSITION> entries;
    for (POSITION position = m_skins.GetHeadPosition(); position; m_skins.GetNext(position))
        entries.push_back(position);

    // The position of an entry that a listener has removed reads as null.
    for (POSITION position : entries) {
        if (IWSkin* skin = m_skins.GetAt(position))
            (skin->*operation)();
    }
}

CWSkinLib* CWSkinLib::GetInstance() {
    static CWSkinLib instance;
    return &instance;
}

IWSkinQuery* CWSkinLib::GetNullQuery() {
    static CWSkinNullQuery query;
    return &query;
}

CWSkinCtrlLoadConfig* CWSkinLib::SetLoadConfigCallback(CWSkinCtrlLoadConfig* callback) {
    CWSkinCtrl::SetLoadConfigCallback(callback);
    return callback;
}

CWSkinCtrlLoadConfig* CWSkinLib::GetLoadConfigCallback() {
    return CWSkinCtrl::GetLoadConfigCallback();
}

CWSkinEvent* CWSkinLib::GetDefSkinEvent() {
    struct DefaultListener : CWSkinEvent {};
    return im_detail::SharedNull<DefaultListener>("CWSkinLib::DefaultListener");
}

void CWSkinLib::SetAppIcon(HWND wnd) {
    SetWindowIcon(wnd, m_bigIcon, kBigIconSize);
    SetWindowIcon(wnd, m_smallIcon, kSmallIconSize);
}

unsigned CWSkinLib::SecondsToDays(unsigned seconds) {
    return seconds / kSecondsPerDay + (seconds % kSecondsPerDay != 0);
}

int CWSkinLib::MakeCornerRgn(int topLeftWidth, int topRightWidth, int bottomLeftWidth, int bottomRightWidth,
                             int topHeight, int bottomHeight, COLORREF keyColor, int width, int height, WLDC* dc,
                             WLRgn* region) {
    region->CreateRectRgn(0, 0, width, height);
    const WLRect corners[] = {
        {0, 0, topLeftWidth, topHeight},
        {width - topRightWidth, 0, width, topHeight},
        {0, height - bottomHeight, bottomLeftWidth, height},
        {width - bottomRightWidth, height - bottomHeight, width, height},
    };
    for (const WLRect& corner : corners)
        CutKeyPixels(*region, *dc, corner.Intersect({0, 0, width, height}), keyColor);
    return 1;
}

DWORD CWSkinLib::ColorToARGB(COLORREF color, float transparency) {
    const double alpha = transparency > 0 ? std::trunc((1.0 - transparency) * 255.0 + 0.5) : 255;
    return ColorToImgArgb(color, static_cast<BYTE>(static_cast<int>(std::max<double>(alpha, INT_MIN))));
}

IWSkin* CWSkinLib::GetSkinFromWnd(HWND wnd) {
    DWORD process = 0;
    if (!wnd || !::GetWindowThreadProcessId(wnd, &process) || process != ::GetCurrentProcessId())
        return nullptr;
    return static_cast<IWSkin*>(::GetPropW(wnd, GetSkinPropName()));
}

float CWSkinLib::CalcAlphaByMode(int mode, float alpha) {
    if (mode < 1 || mode > std::ssize(kAlphaModePercent))
        return alpha;
    const double percent = kAlphaModePercent[mode - 1];
    const int level = std::min<int>(g_skinRes->GetSkinColorParam().m_alpha, kMaxAlphaLevel);
    return static_cast<float>((percent + (100 - percent) * level / 100) / 100);
}

void CWSkinLib::SetMaxTrackSize(int width, int height) {
    if (width > 0 && height > 0)
        m_maxTrackSize = {width, height};
}

int CWSkinLib::GetMaxTrackSize(SIZE* size) {
    if (m_maxTrackSize.cx == 0 || !size)
        return 0;
    *size = m_maxTrackSize;
    return 1;
}
