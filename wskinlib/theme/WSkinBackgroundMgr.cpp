/*
 * Supplies the background pictures of the chosen skin and keeps those in use up to date. One
 * shared manager holds the skin number and a list of backgrounds: CreateBackground gives a new one
 * the current skin, SetSkin passes a new number to each in the list, and a background takes itself
 * off the list in _Uninit. Each loads its own picture and places it by the bottom-right corner.
 */
#include "theme/WSkinBackgroundMgr.h"

#include <algorithm>

#include "corvane/imgmgr.h"
#include "wskinlib/IWSkinRes.h"

using wnd_lib::WLPoint;
using wnd_lib::WLRect;

namespace {

// The first row is skin number 1, since number 0 means no skin. Reordering the rows changes what
// each number selects.
constexpr WSkinBgInfo kSkins[kSkinBgCount] = {
    {RGB(47, 103, 205), L"image\\NewIcon\\skin\\skin01_mainpad.png", L"image\\NewIcon\\skin\\skin01_infopage.png",
     L"image\\NewIcon\\skin\\skin01_window.png"},
    {RGB(240, 30, 100), L"image\\NewIcon\\skin\\skin02_mainpad.png", L"image\\NewIcon\\skin\\skin02_infopage.png",
     L"image\\NewIcon\\skin\\skin02_window.png"},
    {RGB(83, 147, 139), L"image\\NewIcon\\skin\\skin03_mainpad.png", L"image\\NewIcon\\skin\\skin03_infopage.png",
     L"image\\NewIcon\\skin\\skin03_window.png"},
    {RGB(118, 70, 62), L"image\\NewIcon\\skin\\skin04_mainpad.png", L"image\\NewIcon\\skin\\skin04_infopage.png",
     L"image\\NewIcon\\skin\\skin04_window.png"},
    {RGB(252, 178, 50), L"image\\NewIcon\\skin\\skin05_mainpad.png", L"image\\NewIcon\\skin\\skin05_infopage.png",
     L"image\\NewIcon\\skin\\skin05_window.png"},
    {RGB(2, 127, 255), L"image\\NewIcon\\skin\\skin06_mainpad.png", L"image\\NewIcon\\skin\\skin06_infopage.png",
     L"image\\NewIcon\\skin\\skin06_window.png"},
    {RGB(81, 182, 66), L"image\\NewIcon\\skin\\skin07_mainpad.png", L"image\\NewIcon\\skin\\skin07_infopage.png",
     L"image\\NewIcon\\skin\\skin07_window.png"},
    {RGB(21, 26, 28), L"image\\NewIcon\\skin\\skin08_mainpad.png", L"image\\NewIcon\\skin\\skin08_infopage.png",
     L"image\\NewIcon\\skin\\skin08_window.png"},
};

const wchar_t* PicturePath(const WSkinBgInfo& skin, int kind) {
    if (kind == WSKIN_BG_MAIN_PANEL)
        return skin.mainPanel;
    return kind == WSKIN_BG_INFO_PAGE ? skin.infoPage : skin.window;
}

}  // namespace

class CWSkinBackground : public IWSkinBackground {
    IM_CLASS(CWSkinBackground, IWSkinBackground, "RINDAL")

    void Init(CWSkinBackgroundMgr* manager, int kind, int offset, int data) {
        m_manager = manager;
        m_kind = kind;
        m_offset = offset;
        m_data = data;
    }

    // An unchanged number returns early, which saves loading the picture again. Init has to come
    // first, as it sets the manager and the kind that select the file.
    void ApplySkin(int index) {
        if (!m_manager || index == m_skin)
            return;
        m_skin = index;
        const CImgLoadModeLock mode(kImgLoadSkinBg);
        m_picture.SetW(PicturePath(m_manager->GetSkinInfo(index), m_kind));
    }

    int GetData() override { return m_data; }
    int GetType() override { return m_kind; }
    void SetOffset(int offset) override { _SetValue(m_offset, offset); }
    int GetOffset() override { return m_offset; }
    void Draw(HDC dc, const RECT* paint, const RECT* area) override;

    void _Uninit() override {
        if (m_manager)
            m_manager->RemoveBackground(this);
    }

protected:
    // A positive offset counts from the near edge, zero or a negative one from the far edge:
    // between 0 and 600, 100 gives 100, -40 gives 560 and 0 gives 600.
    int LineBetween(int nearEdge, int farEdge) const { return (m_offset > 0 ? nearEdge : farEdge) + m_offset; }
    /// Where the bottom-right corner of the picture lies.
    virtual WLPoint GetCorner(const RECT& area) const { return {area.right, LineBetween(area.top, area.bottom)}; }

private:
    int m_kind = 0;
    int m_offset = 0;
    CImg m_picture;
    int m_data = 0;
    TWSWeak<CWSkinBackgroundMgr> m_manager;
    int m_skin = 0;
};

// Here the offset moves the picture sideways and the bottom edge is fixed, the reverse of the base
// class.
class CWSkinBackgroundLeft : public CWSkinBackground {
    IM_CLASS(CWSkinBackgroundLeft, CWSkinBackground, "RINDAL")

protected:
    WLPoint GetCorner(const RECT& area) const override { return {LineBetween(area.left, area.right), area.bottom}; }
};

void CWSkinBackground::Draw(HDC dc, const RECT* paint, const RECT* area) {
    if (!m_manager || m_skin == 0 || !paint || !area)
        return;
    const COLORREF color = g_skinRes->GetSkinColorParam().m_color;
    // The colour goes on before the picture, so it remains visible where the picture does not
    // reach.
    if (color != kNoColor)
        wnd_lib::WLDC(dc).FillSolidRect(*paint, color);

    const WLPoint corner = GetCorner(*area);
    // The picture may be larger than the area. With the corner at 500, 400 and a size of 800 by
    // 600 it starts at -300, -200, so a part drawn from 0, 0 begins 300, 200 inside the picture.
    const WLRect picture(corner.x - m_picture.GetWidth(), corner.y - m_picture.GetHeight(), corner.x, corner.y);
    WLRect part = picture.Intersect(*paint);
    part.left = std::max(part.left, 0L);
    part.top = std::max(part.top, 0L);
    if (!part.IsRectEmpty())
        m_picture.DrawPart(dc, part, part.left - picture.left, part.top - picture.top);
}

CWSkinBackgroundMgr* CWSkinBackgroundMgr::GetInstance() {
    static CWSkinBackgroundMgr instance;
    return &instance;
}

// A kind outside the range gives an empty result. The window kind gets the class whose offset runs
// sideways.
CImObT<IWSkinBackground> CWSkinBackgroundMgr::CreateBackground(int kind, int offset, int data) {
    if (kind < WSKIN_BG_MAIN_PANEL || kind > WSKIN_BG_WINDOW)
        return {};
    const CImObT<CWSkinBackground> background =
        kind == WSKIN_BG_WINDOW ? New<CWSkinBackgroundLeft>() : New<CWSkinBackground>();
    background->Init(this, kind, offset, data);
    background->ApplySkin(m_skin);
    m_backgrounds.push_back(background.Get());
    return background;
}

void CWSkinBackgroundMgr::SetSkin(int index) {
    m_skin = index;
    for (CWSkinBackground* background : m_backgrounds)
        background->ApplySkin(index);
}

// Numbers run from 1 to kSkinBgCount; for others the result is a default WSkinBgInfo.
WSkinBgInfo CWSkinBackgroundMgr::GetSkinInfo(int index) {
    return index >= 1 && index <= kSkinBgCount ? kSkins[index - 1] : WSkinBgInfo();
}
