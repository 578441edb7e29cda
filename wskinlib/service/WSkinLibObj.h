#pragma once

#include "tavlon/imtempl.h"
#include "wskinlib/WSkinLib.h"

class CWSkinMgr final : public IWSkinMgr {
public:
    POSITION AddSkin(IWSkin* skin) override { return skin ? m_skins.AddTail(skin) : nullptr; }
    IWSkin* RemoveSkin(POSITION position) override { return m_skins.RemoveAt(position); }
    void InvalidateAllSkin() override;
    void ModifyAllSkinAlpha() override;

private:
    void CallAll(void (IWSkin::*operation)());

    CImListT<IWSkin*> m_skins;
};

class CWSkinLib final : public IWSkinLib {
public:
    static CWSkinLib* GetInstance();

    IWSkinQuery* GetNullQuery() override;
    CWSkinCtrlLoadConfig* SetLoadConfigCallback(CWSkinCtrlLoadConfig* callback) override;
    CWSkinCtrlLoadConfig* GetLoadConfigCallback() override;
    CWSkinEvent* GetDefSkinEvent() override;
    void SetAppIcon(HWND wnd) override;
    void DrawTextGDI(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format,
                     int charExtra) override;
    void DrawTextGDIPlus(HDC dc, RECT* rect, HFONT font, COLORREF color, const wchar_t* text, UINT format,
                         int charExtra) override;
    unsigned SecondsToDays(unsigned seconds) override;
    void SetHostParam(int param) override { m_hostParam = param; }
    int GetHostParam() override { return m_hostParam; }
    void SetUnicodeWndProc(int unicode) override { m_unicodeWndProc = unicode; }
    int IsUnicodeWndProc() override { return m_unicodeWndProc; }
    int MakeCornerRgn(int topLeftWidth, int topRightWidth, int bottomLeftWidth, int bottomRightWidth, int topHeight,
                      int bottomHeight, COLORREF keyColor, int width, int height, wnd_lib::WLDC* dc,
                      wnd_lib::WLRgn* region) override;
    IWSkinMgr* GetSkinMgr() override { return &m_skinMgr; }
    void* GetHostObj() override { return m_hostObj; }
    void* SetHostObj(void* object) override { return m_hostObj = object; }
    DWORD ColorToARGB(COLORREF color, float transparency) override;
    const wchar_t* GetSkinPropName() override { return L"CWSkinObj_This_Ptr"; }
    IWSkin* GetSkinFromWnd(HWND wnd) override;
    float CalcAlphaByMode(int mode, float alpha) override;
    void SetMaxTrackSize(int width, int height) override;
    int GetMaxTrackSize(SIZE* size) override;

private:
    int m_hostParam = -1;
    int m_unicodeWndProc = 1;
    CWSkinMgr m_skinMgr;
    void* m_hostObj = nullptr;
    SIZE m_maxTrackSize = {};
    HICON m_bigIcon = nullptr;  ///< both are never destroyed: a host's windows may show them after the library is gone
    HICON m_smallIcon = nullptr;
};
