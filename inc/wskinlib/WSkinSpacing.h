#pragma once

#include "wskinlib/IWSkinStatic.h"
#include "wskinlib/WSkinCtrl.h"

class QUILLET_API CWSkinSpacing : public CWSkinCtrl, public TWSkinIntf<IWSkinSpacing> {
public:
    IWSkinSpacing* QuerySpacing() override { return this; }
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void Destroy() override;

    int SetImage(const char* path) override;

private:
    CImg m_image;
};
