#pragma once

#include "tavlon/imstring.h"
#include "wskinlib/IGovaEvent.h"
#include "wskinlib/WSCtrl.h"
#include "wskinlib/WSkinDraw.h"
#include "wskinlib/WSkinMoving.h"
#include "wskinlib/WSkinSizing.h"

class IWSkinCtrlDraw;
class IWSkinDrawStringWaterMark;
class IWSkinInfoTipEvent;
class IWSkinPos;
class IWSkinText;

namespace wnd_lib {
class _IWLScrollBar;
class WLScrollBarOwner;
}  // namespace wnd_lib

/// A theme.
struct QUILLET_API CWSAlphaBkParam {
    int IsEqual(const CWSAlphaBkParam& other) const {
        return m_color == other.m_color && m_color2 == other.m_color2 && m_alpha == other.m_alpha;
    }
    /// Takes the theme colour from "skincolor.ini": red, green and blue, separated by blanks, each modulo 256. A file
    /// without three numbers changes nothing.
    void LoadFromIni();

    COLORREF m_color = RGB(0, 163, 246);     ///< the theme colour
    COLORREF m_color2 = RGB(255, 255, 255);  ///< what painting blends it towards
    BYTE m_alpha = 33;                       ///< transparency in percent; see `IWSkinLib::CTRLALPHA_MODE`
};

/// Lets a host choose where the controls of a frame go.
class IWSkinInitCB {
public:
    /// A null handle stands for the window's root.
    virtual CWSCtrl GetParentCtrl() = 0;

protected:
    ~IWSkinInitCB() = default;
};

/// The options of a window frame, and what was built for it. A part that is not built keeps its previous value.
struct CWSkinFrameParam {
    CImObT<IImWStr> m_styleName;  ///< "newskin" is the theme-coloured frame; anything else the one-picture frame

    CWSCtrl m_icon;
    CWSCtrl m_title;
    CWSCtrl m_closeBtn;
    CWSCtrl m_maxBtn;
    CWSCtrl m_rstBtn;
    CWSCtrl m_minBtn;
    CWSCtrl m_clientBk;
    CImObT<CWSkinDraw> m_bkDraw;
    CImObT<CWSkinMoving> m_moveProc;
    CImObT<CWSkinSizing> m_sizeProc;

    int m_fixedMin = 0;                ///< one-picture frame: the minimise button of a docked window
    IWSkinInitCB* m_initCB = nullptr;  ///< theme-coloured frame; not owned
    int m_topMostBtns = 0;             ///< theme-coloured frame: adds the pair of buttons that pin the window
};

/// Makes frames, controls and their parts with the default look, and keeps the theme.
///
/// A control creator appends its control to `parent`, or to the root of `owner` when the parent is null, and answers a
/// null handle when it cannot. The control has anchors but no place yet: give it one with a `SetFrom...` call. A
/// `preset` (see `IWSkinCtrl::LoadConfig`) is applied last and may be null.
class IWSkinRes : public IGovaEvent {
public:
    /// Skins a window for the script layer and answers its `CWSkinObjX`, or an empty value.
    virtual CImObj NewSkinObjX(HWND wnd, int unicode) = 0;

    /// The usual frame: theme-coloured, with a title band `top` and a bottom bar `bottom` pixels high and a client
    /// control between them. `frame`, `title` and `icon` may be null; the flags count only when they are 1. The title
    /// "chat" shows no title and picks the dark caption buttons.
    virtual void PrepareFrameWnd(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min,
                                 const wchar_t* title, const wchar_t* icon, int top, int bottom, int movable,
                                 int sizable, int minWidth, int minHeight) = 0;
    /// The frame alone, in the style that `frame` names.
    virtual void CreateFrame(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min, const wchar_t* title,
                             const wchar_t* icon, int movable, int sizable, int minWidth, int minHeight) = 0;

    /// A line of text that lets the mouse through.
    virtual CWSCtrl CreateStatic(IWSkin* owner, CWSCtrl parent, int bold) = 0;
    /// A static with a picture drawer.
    virtual CWSCtrl CreateStaticDraw(IWSkin* owner, CWSCtrl parent) = 0;
    /// A static with a colour drawer.
    virtual CWSCtrl CreateStaticColor(IWSkin* owner, CWSCtrl parent) = 0;
    /// A bare container.
    virtual CWSCtrl CreateCtrl(IWSkin* owner, CWSCtrl parent) = 0;
    virtual CWSCtrl CreateSpacing(IWSkin* owner, CWSCtrl parent) = 0;
    virtual CWSCtrl CreateIconStatic(IWSkin* owner, CWSCtrl parent) = 0;

    /// A button with a caption and no drawer. A `movable` one can be dragged inside a region.
    virtual CWSCtrl CreateButton(IWSkin* owner, CWSCtrl parent, int movable) = 0;
    /// A button with a picture for each state, such as "btn_config1".
    virtual CWSCtrl CreateImageButton(IWSkin* owner, CWSCtrl parent, const char* preset, int movable) = 0;
    virtual CWSCtrl CreateLinkButton(IWSkin* owner, CWSCtrl parent) = 0;
    /// An image button with an info tip.
    virtual CWSCtrl CreateInfoButton(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    virtual CWSCtrl CreateSwitchButton(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    virtual CWSCtrl CreateIconButton(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    virtual CWSCtrl CreateColorButton(IWSkin* owner, CWSCtrl parent, int movable) = 0;

    virtual void SetScrollBarStockImages(CImObT<wnd_lib::_IWLScrollBar> bar) = 0;
    virtual CWSCtrl CreateScrollBarV(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    virtual CWSCtrl CreateScrollBarH(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    virtual CWSCtrl CreateGif(IWSkin* owner, CWSCtrl parent) = 0;
    /// An owner-drawn list (`IWSListCtrl`) of `WLListCtrlItem` rows, 20 pixels high; null when it cannot.
    virtual CWSCtrl CreateListCtrl(IWSkin* owner, CWSCtrl parent) = 0;
    virtual CWSCtrl CreateListCtrlEx(IWSkin* owner, CWSCtrl parent) = 0;
    /// A scrolling list whose rows are live controls (`IWSCtrlList`). `scrollBarPreset`, such as "scrollbarv_config",
    /// goes to the list's own vertical bar, and may be null. Null when it cannot.
    virtual CWSCtrl CreateCtrlList(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) = 0;
    virtual CWSCtrl CreateRTextCtrl(IWSkin* owner, CWSCtrl parent, int bold) = 0;
    virtual CWSCtrl CreateListLabelBtn(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    /// `param` is the height of the header as a plain number, such as `CImObj(28)` or just `28`; 0 or an empty value
    /// keeps the 20 pixels of a new table.
    virtual CWSCtrl CreateTableCtrl(IWSkin* owner, CWSCtrl parent, CImObj param) = 0;
    virtual CWSCtrl CreateTableCtrlEx(IWSkin* owner, CWSCtrl parent, CImObj param) = 0;
    /// A combo box (`IWSComboBoxEx`), whose text the user cannot edit until `SetDropList(0)`. Its list is at most 80
    /// pixels high, in rows of 20, so that four items already scroll: `SetHeight` sets that height, and a list of `n`
    /// rows needs `n` times the row height plus 2. Null when it cannot.
    virtual CWSCtrl CreateComboBox(IWSkin* owner, CWSCtrl parent) = 0;
    virtual CWSCtrl CreateEdit(IWSkin* owner, CWSCtrl parent, int bold) = 0;
    virtual CWSCtrl CreateEditPwd(IWSkin* owner, CWSCtrl parent) = 0;
    /// An entry field for a number (`CWSEditNumber`): typing appends, deleting takes the last character. Unlike
    /// `CreateEdit` it sets no font and no border colours, so its text draws in the font that the paint begins with,
    /// which is the system font, large and bold, unless `OnSkinPaintBegin` selects another: give it one with
    /// `QuerySEdit()->SetFontW`. `ignored` is not read. Null when it cannot.
    virtual CWSCtrl CreateEditNumber(IWSkin* owner, CWSCtrl parent, int ignored) = 0;
    virtual CWSCtrl CreateRadio(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) = 0;
    virtual CWSCtrl CreateCheckBox(IWSkin* owner, CWSCtrl parent, int drawFocus, const char* ignored) = 0;
    /// A pair of arrow buttons (`IWSkinSpin`), 21 by 20 pixels, that step the number of the edit given to
    /// `SetBuddyCtrl`, and step again every 100 ms while held. `preset`, such as "spin_config", gives the arrows their
    /// pictures; without one they have none. Null when it cannot.
    virtual CWSCtrl CreateSpin(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    /// A progress bar (`IWSProgressCtrl`) with the range 1 and the position 0. Unlike the other controls it is placed
    /// already: at the parent's top left, 20 pixels high, reaching to 25 pixels from the parent's right edge.
    /// `preset`, such as "progress_config", gives the trough and the bar their pictures; without one they have none.
    /// Null when it cannot.
    virtual CWSCtrl CreateProgress(IWSkin* owner, CWSCtrl parent, const char* preset) = 0;
    /// A horizontal slider (`IWSkinSlider`) from 0 to 10, with a thumb 5 pixels long and a hidden mark. It has no
    /// pictures, and no preset gives it any: see `IWSkinSlider`. `ignored` is not read. Null when it cannot.
    virtual CWSCtrl CreateSlider(IWSkin* owner, CWSCtrl parent, int ignored) = 0;
    /// A control that carries a real child window.
    virtual CWSCtrl CreateCtrlWnd(IWSkin* owner, CWSCtrl parent) = 0;
    /// A control list whose rows show the nodes of a tree (`IWSTreeCtrl`). `scrollBarPreset` goes to its vertical bar,
    /// as for `CreateCtrlList`. Null when it cannot.
    virtual CWSCtrl CreateTreeCtrl(IWSkin* owner, CWSCtrl parent, const char* scrollBarPreset) = 0;
    virtual CWSCtrl CreateCtrlGroup(IWSkin* owner, CWSCtrl parent) = 0;

    /// Drawers of buttons and statics.
    virtual CImObT<IWSkinCtrlDraw> NewBtnDraw4State() = 0;
    virtual CImObT<IWSkinCtrlDraw> NewBtnDrawColor() = 0;
    virtual CImObT<IWSkinCtrlDraw> NewBtnDrawAlpha() = 0;
    virtual CImObT<IWSkinCtrlDraw> NewBtnDrawString(CWSCtrl btn) = 0;
    virtual CImObT<IWSkinCtrlDraw> NewStaticDraw() = 0;
    virtual CImObT<IWSkinCtrlDraw> NewStaticDrawColor() = 0;
    /// Anchors for 10 by 10 pixels at the top left, not yet applied.
    virtual CImObT<IWSkinPos> NewSkinPosX() = 0;
    /// Captions: black, centred, in the default font.
    virtual CImObT<IWSkinText> NewTextX() = 0;
    virtual CImObT<IWSkinText> NewBtnTextX() = 0;
    virtual CImObT<IWSkinText> NewKeyHighlightTextX() = 0;
    virtual CImObT<IWSkinText> NewFileTextX() = 0;
    /// Empty for a null window.
    virtual CImObT<CWSkinSizing> NewStdSysSizing(IWSkin* owner) = 0;
    virtual CImObT<CWSkinMoving> NewWndMoveSys(IWSkin* owner) = 0;
    /// Drawers of windows.
    virtual CImObT<IWSkinDrawBackImage> NewDrawBackImage() = 0;
    virtual CImObT<IWSkinDrawBackImageEx> NewDrawBackImageEx() = 0;
    virtual CImObT<IWSkinDrawBackImageAlpha> NewDrawBackImageAlpha() = 0;
    /// Leaves all painting to its call-back; its other settings do nothing.
    virtual CImObT<IWSkinDrawBackImageAlpha> NewDrawBackCB() = 0;
    virtual CImObT<IWSkinDrawStringWaterMark> NewDrawStringWaterMark() = 0;

    /// `weight` is the share of `second`, from 0 to 1.
    virtual COLORREF BlendColor(COLORREF first, COLORREF second, float weight) = 0;
    virtual const CWSAlphaBkParam& GetSkinColorParam() = 0;
    /// The theme in which the stock pictures are drawn. It is not the one that the library starts with.
    virtual const CWSAlphaBkParam& GetDefSkinColorParam() = 0;
    /// Tints the pictures anew and repaints every window, unless the theme is the current one.
    virtual void SetSkinColor(const CWSAlphaBkParam& theme) = 0;
    virtual void SetSkinAlpha(BYTE alpha) = 0;
    /// Selects a built-in skin and adopts its colour. 0 selects none; it keeps the colour and repaints nothing.
    virtual void SelectSkinBg(int index) = 0;
    /// Whether frames and menus made from now on draw their frame pieces; 1 until set.
    virtual void SetFrameMode(int mode) = 0;
    virtual int GetFrameMode() = 0;
    virtual int IsSkinColorLight() = 0;
    /// With `adjust`, makes a text colour fit a ground in which the theme colour has the weight `share`: a grey that
    /// would not show is inverted, and any other colour is tinted like the pictures.
    virtual COLORREF AdjustTextColor(COLORREF color, int adjust, float share) = 0;

    /// A bar that reports to `barOwner`; empty for a null one.
    virtual CImObT<wnd_lib::_IWLScrollBar> NewWLScrollBarV(wnd_lib::WLScrollBarOwner* barOwner) = 0;
    virtual CImObT<wnd_lib::_IWLScrollBar> NewWLScrollBarH(wnd_lib::WLScrollBarOwner* barOwner) = 0;
    virtual CImObj NewInfoTip(IWSkinInfoTipEvent* event) = 0;

    /// From channels of 0 to 255: hue in degrees, saturation, and as lightness the largest channel over 255.
    virtual void RGBToHSL(float red, float green, float blue, float* hue, float* saturation, float* lightness) = 0;

protected:
    ~IWSkinRes() = default;
};

extern QUILLET_API IWSkinRes* g_skinRes;
