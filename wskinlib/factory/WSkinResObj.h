#pragma once

#include "wskinlib/IWSkinRes.h"

/// The object behind `g_skinRes`. The creators of a family are defined in that family's Create file.
class CWSkinResObj final : public IWSkinRes {
public:
    static CWSkinResObj* GetInstance();

    // Scripts
    CImObj OnScriptEvent(int eventId, CImObj args) override;

    // Frames
    void PrepareFrameWnd(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min, const wchar_t* title,
                         const wchar_t* icon, int top, int bottom, int movable, int sizable, int minWidth,
                         int minHeight) override;
    void CreateFrame(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min, const wchar_t* title,
                     const wchar_t* icon, int movable, int sizable, int minWidth, int minHeight) override;

    // Windows
    CImObj NewSkinObjX(HWND wnd, int unicode) override;

    // Moving, sizing and the watermark
    CImObT<CWSkinSizing> NewStdSysSizing(IWSkin* owner) override;
    CImObT<CWSkinMoving> NewWndMoveSys(IWSkin* owner) override;
    CImObT<IWSkinDrawStringWaterMark> NewDrawStringWaterMark() override;

    // Window drawers
    CImObT<IWSkinDrawBackImage> NewDrawBackImage() override;
    CImObT<IWSkinDrawBackImageEx> NewDrawBackImageEx() override;
    CImObT<IWSkinDrawBackImageAlpha> NewDrawBackImageAlpha() override;
    CImObT<IWSkinDrawBackImageAlpha> NewDrawBackCB() override;

    // Bare controls
    CWSCtrl CreateCtrl(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateCtrlWnd(IWSkin* owner, CWSCtrl parent) override;
    CImObT<IWSkinPos> NewSkinPosX() override;

    // Buttons
    CWSCtrl CreateButton(IWSkin* owner, CWSCtrl parent, int movable) override;
    CWSCtrl CreateImageButton(IWSkin* owner, CWSCtrl parent, const char* preset, int movable) override;
    CWSCtrl CreateLinkButton(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateSwitchButton(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateIconButton(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateColorButton(IWSkin* owner, CWSCtrl parent, int movable) override;
    CWSCtrl CreateListLabelBtn(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateRadio(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) override;
    CWSCtrl CreateCheckBox(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) override;
    CImObT<IWSkinCtrlDraw> NewBtnDraw4State() override;
    CImObT<IWSkinCtrlDraw> NewBtnDrawColor() override;
    CImObT<IWSkinCtrlDraw> NewBtnDrawAlpha() override;
    CImObT<IWSkinCtrlDraw> NewBtnDrawString(CWSCtrl btn) override;

    // Captions and statics
    CWSCtrl CreateStatic(IWSkin* owner, CWSCtrl parent, int bold) override;
    CWSCtrl CreateStaticDraw(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateStaticColor(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateSpacing(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateIconStatic(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateGif(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateRTextCtrl(IWSkin* owner, CWSCtrl parent, int bold) override;
    CWSCtrl CreateCtrlGroup(IWSkin* owner, CWSCtrl parent) override;
    CImObT<IWSkinCtrlDraw> NewStaticDraw() override;
    CImObT<IWSkinCtrlDraw> NewStaticDrawColor() override;
    CImObT<IWSkinText> NewTextX() override;
    CImObT<IWSkinText> NewBtnTextX() override;
    CImObT<IWSkinText> NewKeyHighlightTextX() override;
    CImObT<IWSkinText> NewFileTextX() override;

    // Scroll bars, slider, spin and progress
    void SetScrollBarStockImages(CImObT<wnd_lib::_IWLScrollBar> bar) override;
    CWSCtrl CreateScrollBarV(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateScrollBarH(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateSpin(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateProgress(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CWSCtrl CreateSlider(IWSkin* owner, CWSCtrl parent, int ignored) override;
    CImObT<wnd_lib::_IWLScrollBar> NewWLScrollBarV(wnd_lib::WLScrollBarOwner* barOwner) override;
    CImObT<wnd_lib::_IWLScrollBar> NewWLScrollBarH(wnd_lib::WLScrollBarOwner* barOwner) override;

    // Edits
    CWSCtrl CreateEdit(IWSkin* owner, CWSCtrl parent, int bold) override;
    CWSCtrl CreateEditPwd(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateEditNumber(IWSkin* owner, CWSCtrl parent, int ignored) override;

    // Control list and tree
    CWSCtrl CreateCtrlList(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) override;
    CWSCtrl CreateTreeCtrl(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) override;

    // Owner-drawn lists
    CWSCtrl CreateListCtrl(IWSkin* owner, CWSCtrl parent) override;
    CWSCtrl CreateListCtrlEx(IWSkin* owner, CWSCtrl parent) override;

    // Tables
    CWSCtrl CreateTableCtrl(IWSkin* owner, CWSCtrl parent, CImObj param) override;
    CWSCtrl CreateTableCtrlEx(IWSkin* owner, CWSCtrl parent, CImObj param) override;

    // Info tips
    CWSCtrl CreateInfoButton(IWSkin* owner, CWSCtrl parent, const char* preset) override;
    CImObj NewInfoTip(IWSkinInfoTipEvent* event) override;

    // Combo box
    CWSCtrl CreateComboBox(IWSkin* owner, CWSCtrl parent) override;

    // Theme
    COLORREF BlendColor(COLORREF first, COLORREF second, float weight) override;
    const CWSAlphaBkParam& GetSkinColorParam() override { return m_skinColor; }
    const CWSAlphaBkParam& GetDefSkinColorParam() override;
    void SetSkinColor(const CWSAlphaBkParam& theme) override;
    void SetSkinAlpha(BYTE alpha) override;
    void SelectSkinBg(int index) override;
    void SetFrameMode(int mode) override { m_frameMode = mode; }
    int GetFrameMode() override { return m_frameMode; }
    int IsSkinColorLight() override;
    COLORREF AdjustTextColor(COLORREF color, int adjust, float share) override;
    void RGBToHSL(float red, float green, float blue, float* hue, float* saturation, float* lightness) override;

private:
    CWSkinResObj();

    void Retint();

    CWSAlphaBkParam m_skinColor;
    int m_frameMode = 1;
};
