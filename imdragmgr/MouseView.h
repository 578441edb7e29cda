#pragma once

#include "wskinlib/ImMouseView.h"

class CImMouseViewMgr final : public IImMouseViewMgr {
public:
    static CImMouseViewMgr* GetInstance();

    CImObj CreateView() override;
    int ShowView(CImObT<IImMouseView> view) override;
    void HideView(CImObT<IImMouseView> view) override;
};
