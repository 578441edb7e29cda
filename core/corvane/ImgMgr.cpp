/*
 * Holds the process-wide settings that decide how new pictures are tinted and whether loading must
 * wait, and passes cache requests on to RenditionCache. The settings live in one Immortal object,
 * which CImgMgr and the load locks both change. Pictures read them through CurrentTinting when
 * they are made, and through IsLoadingHeld each time a waiting picture is asked for its state.
 */
#include "corvane/imgmgr.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Picture.h"
#include "RenditionCache.h"
#include "tavlon/immortal.h"

using corvane::RenditionCache;
using wnd_lib::WLRect;

namespace {

// `modifiers` is indexed directly by slot, so IsSlot must pass first. `heldLocks` has bare
// pointers, so a lock must leave the list before it dies.
struct Settings {
    std::array<CImObT<IImgColorModifier>, 2> modifiers;
    int loadMode = kImgLoadDefault;
    int iconLoadFlag = 0;
    std::vector<const CAsyncLoadOnShowLock*> heldLocks;
};

bool IsSlot(int slot) {
    return slot == kImgModifierTheme || slot == kImgModifierSkinBg;
}

/// `length` × `numerator` / `denominator`, rounded, and never 0.
int Scaled(int length, int numerator, int denominator) {
    // The product is taken in 64 bits so that large sides do not overflow. Half the denominator
    // rounds to nearest: 50 × 100 / 200 gives 25, while 1 × 100 / 1000 would give 0 and is raised
    // to 1.
    return std::max(static_cast<int>((std::int64_t{length} * numerator + denominator / 2) / denominator), 1);
}

constexpr CImgMgr kImgMgr;

}  // namespace

const CImgMgr* const g_imgMgr = &kImgMgr;

// The icon-load flag wins over every load mode. In the default mode only skin files follow the
// theme, while the themed mode tints other files as well.
corvane::Tinting corvane::CurrentTinting(bool isSkinFile) {
    const Settings& settings = Immortal<Settings>();
    if (settings.iconLoadFlag == kImgIconLoadFlag)
        return std::nullopt;
    if (settings.loadMode == kImgLoadSkinBg)
        return kImgModifierSkinBg;
    if (settings.loadMode == kImgLoadThemed || (settings.loadMode == kImgLoadDefault && isSkinFile))
        return kImgModifierTheme;
    return std::nullopt;
}

void CImgMgr::SetGlobalModifier(const CImObj& modifier, int slot) const {
    if (IsSlot(slot))
        Immortal<Settings>().modifiers[slot].SetObj(modifier);
}

CImObT<IImgColorModifier> CImgMgr::GetGlobalModifier(int slot) const {
    return IsSlot(slot) ? Immortal<Settings>().modifiers[slot] : CImObT<IImgColorModifier>();
}

void CImgMgr::RetintAll() const {
    RenditionCache::Get().ForgetTinted();
}

int CImgMgr::GetLoadMode() const {
    return Immortal<Settings>().loadMode;
}

void CImgMgr::SetLoadMode(int mode) const {
    Immortal<Settings>().loadMode = mode;
}

void CImgMgr::SetIconLoadFlag(int flag) const {
    Immortal<Settings>().iconLoadFlag = flag;
}

// Shrinks but never enlarges, then centres. A 200 by 50 picture in a 100 by 100 box is limited by
// its width, becomes 100 by 25 and lands at (0, 37).
WLRect CImgMgr::FitIntoBox(int boxWidth, int boxHeight, int width, int height) const {
    if (boxWidth <= 0 || boxHeight <= 0 || width <= 0 || height <= 0)
        return {};
    wnd_lib::WLSize size(width, height);
    if (width > boxWidth || height > boxHeight) {
        // Compares the two aspect ratios by cross-multiplying, which avoids division and its
        // rounding.
        if (std::int64_t{width} * boxHeight > std::int64_t{height} * boxWidth)
            size = {boxWidth, Scaled(height, boxWidth, width)};
        else
            size = {Scaled(width, boxHeight, height), boxHeight};
    }
    return WLRect::FromSize((boxWidth - size.cx) / 2, (boxHeight - size.cy) / 2, size.cx, size.cy);
}

void CImgMgr::DrawOpenErr(HDC dc, const RECT& rect) const {
    constexpr COLORREF kPaper = RGB(240, 240, 240);
    constexpr COLORREF kInk = RGB(170, 170, 170);
    constexpr int kLargestCross = 16;
    if (!corvane::IsDrawable(rect))
        return;
    const WLRect area(rect);
    const wnd_lib::WLDC canvas(dc);
    canvas.FillSolidRect(area, kPaper);
    canvas.FrameSolidRect(area, kInk);

    // At most half of the shorter side: a 20 by 60 area gets a cross of 10. In an area one pixel
    // wide it is 0, and just the frame shows.
    const int side = std::min({area.Width() / 2, area.Height() / 2, kLargestCross});
    const WLRect cross = FitIntoBox(area.Width(), area.Height(), side, side).Offset(area.left, area.top);
    for (int step = 0; step < side; ++step) {
        canvas.FillSolidRect(cross.left + step, cross.top + step, 1, 1, kInk);
        canvas.FillSolidRect(cross.right - 1 - step, cross.top + step, 1, 1, kInk);
    }
}

std::size_t CImgMgr::SetCacheLimit(std::size_t bytes) const {
    return RenditionCache::Get().SetLimit(bytes);
}

std::size_t CImgMgr::GetCacheSize() const {
    return RenditionCache::Get().Size();
}

// Unlocking first keeps each lock in the list at most once, so locking twice needs no second
// Unlock.
void CAsyncLoadOnShowLock::Lock() {
    Unlock();
    Immortal<Settings>().heldLocks.push_back(this);
}

void CAsyncLoadOnShowLock::Unlock() {
    std::erase(Immortal<Settings>().heldLocks, this);
}

// A single lock is enough to hold loading, if it has no event or its event says that it cannot
// load now.
bool CAsyncLoadOnShowLock::IsLoadingHeld() {
    // By index, since an event may unlock.
    const auto& held = Immortal<Settings>().heldLocks;
    for (size_t i = 0; i < held.size(); ++i) {
        if (!held[i]->m_event || !held[i]->m_event->CanLoadNow())
            return true;
    }
    return false;
}
