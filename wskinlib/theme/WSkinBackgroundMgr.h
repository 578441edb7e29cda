/*
 * Holds the index of the current skin and a list of plain pointers to backgrounds, and answers the
 * colour question from the info of that skin.
 */
#pragma once

#include <vector>

#include "wskinlib/WSkinBackground.h"

class CWSkinBackground;

class CWSkinBackgroundMgr final : public IWSkinBackgroundMgr, public CWSLifetime {
public:
    static CWSkinBackgroundMgr* GetInstance();

    CImObT<IWSkinBackground> CreateBackground(int kind, int offset, int data) override;
    void SetSkin(int index) override;
    int GetSkin() override { return m_skin; }
    COLORREF GetSkinColor() override { return GetSkinInfo(m_skin).color; }
    WSkinBgInfo GetSkinInfo(int index) override;

    // Erases by pointer value, so a background that is not listed changes nothing.
    void RemoveBackground(CWSkinBackground* background) { std::erase(m_backgrounds, background); }

private:
    std::vector<CWSkinBackground*> m_backgrounds;  ///< each takes itself out at its end
    int m_skin = 0;
};
