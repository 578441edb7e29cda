#include "corvane/imgmgr.h"
#include "dastrel/dastrel.h"
#include "dastrel/imlanguage.h"
#include "factory/Creators.h"
#include "theme/StockFrame.h"
#include "wskinlib/IWSkin.h"
#include "wskinlib/IWSkinBtn.h"
#include "wskinlib/IWSkinStatic.h"

namespace {

constexpr std::wstring_view kThemedStyle = L"newskin";
constexpr std::wstring_view kChatTitle = L"chat";

constexpr int kThemedCornerSize = 5;
constexpr int kClassicCornerSize = 7;
constexpr COLORREF kClassicKey = RGB(255, 255, 255);
constexpr COLORREF kClassicCenter = RGB(43, 150, 212);

constexpr int kLeftMargin = 5;
constexpr int kIconBox = 26;
constexpr int kIconCenterY = 14;
constexpr int kIconToTitle = 3;
constexpr wnd_lib::WLRect kMissingIconRect = wnd_lib::WLRect::FromSize(kLeftMargin, 5, 10, 10);
constexpr int kTitleHeight = 17;
constexpr COLORREF kTitleColor = RGB(250, 250, 250);
constexpr int kButtonSize = 30;

struct CaptionButton {
    const char* preset;
    const char* chatPreset;
    const char* tipKey;
    void (IWSkin::*install)(CWSCtrl);
    CWSCtrl CWSkinFrameParam::* field;
};

using Frame = CWSkinFrameParam;

// "btn_close_chat_new" is not built in: it is for a host's own call-back to supply.
constexpr CaptionButton kClose = {"btn_close", "btn_close_chat_new", "closebtn", &IWSkin::SetCloseBtn,
                                  &Frame::m_closeBtn};
constexpr CaptionButton kMax = {"btn_max", "btn_max_chat", "maxbtn", &IWSkin::SetMaxBtn, &Frame::m_maxBtn};
constexpr CaptionButton kRestore = {"btn_restore", "btn_restore_chat", "rstbtn", &IWSkin::SetRstBtn, &Frame::m_rstBtn};
constexpr CaptionButton kMin = {"btn_min", "btn_min_chat", "minbtn", &IWSkin::SetMinBtn, &Frame::m_minBtn};
constexpr CaptionButton kFixedMin = {"btn_fix_min", "btn_fix_min", "minbtn", &IWSkin::SetMinBtn, &Frame::m_minBtn};
constexpr CaptionButton kPin = {"btn_topmost", "btn_topmost", "topmostbtn", &IWSkin::SetTopMostBtn, nullptr};
constexpr CaptionButton kUnpin = {"btn_not_topmost", "btn_not_topmost", "topmostbtn1", &IWSkin::SetNotTopMostBtn,
                                  nullptr};

CImObT<CWSkinDraw> NewClassicFace() {
    const CImObT<IWSkinDrawBackImageEx> face = g_skinRes->NewDrawBackImageEx();
    const CImgLoadModeLock untinted(kImgLoadUntinted);
    face->SetImage("image\\backGroud\\ChatDlg\\MainDlg.png", kClassicKey);
    face->SetMargins(10, 10, 32, 10);
    face->SetColor(kClassicCenter);
    return face;
}

wnd_lib::WLRect IconRect(const CImg& image) {
    if (!image.IsUsable())
        return kMissingIconRect;
    const wnd_lib::WLSize size = g_imgMgr->FitIntoBox(kIconBox, kIconBox, image.GetWidth(), image.GetHeight()).Size();
    return wnd_lib::WLRect::FromSize(kLeftMargin, kIconCenterY - size.cy / 2, size.cx, size.cy);
}

/// Builds one frame. Most steps reach the host, which may delete the skin object and the record with it, so nothing
/// is stored without a look at `m_owner`.
class FrameBuilder {
public:
    FrameBuilder(Frame& frame, IWSkin* owner, const wchar_t* title)
        : m_frame(frame),
          m_owner(owner),
          m_themed(frame.m_styleName->View() == kThemedStyle),
          m_chat(m_themed && title && title == kChatTitle) {}

    void SetFace() {
        m_frame.m_bkDraw = m_themed ? CImObT<CWSkinDraw>(NewStockFrame()) : NewClassicFace();
        m_owner->SetBkDraw(m_frame.m_bkDraw);
        if (m_owner)
            m_owner->SetRgnParam(m_themed ? kThemedCornerSize : kClassicCornerSize,
                                 m_themed ? kMagentaKey : kClassicKey);
    }

    void MakeMovable() { Install(&IWSkin::SetMoveProc, &Frame::m_moveProc, g_skinRes->NewWndMoveSys(m_owner.Get())); }

    void MakeSizable(int minWidth, int minHeight) {
        const wnd_lib::WLHeld<CImObT<CWSkinSizing>> sizing(g_skinRes->NewStdSysSizing(m_owner.Get()));
        sizing->SetMinSize(minWidth, minHeight, TRUE);
        Install(&IWSkin::SetSizeProc, &Frame::m_sizeProc, sizing);
    }

    void AskForParent() {
        if (m_owner && m_themed && m_frame.m_initCB)
            m_parent = m_frame.m_initCB->GetParentCtrl();
    }

    void AddIcon(const wchar_t* path) {
        if (!path || (m_themed && !*path))
            return;
        const CWSCtrl icon = g_skinRes->CreateStaticDraw(m_owner.Get(), m_parent);
        icon->QueryStatic()->SetBkImageW(path, kNoColor);
        const wnd_lib::WLRect rect = IconRect(icon->QueryStatic()->GetBkImage());
        icon->SetFromLTWH(rect.left, rect.top, rect.Width(), rect.Height(), 1);
        m_titleLeft = rect.right + kIconToTitle;
        if (m_owner)
            m_frame.m_icon = icon;
    }

    void AddTitle(const wchar_t* text) {
        if (!text || m_chat || !m_owner)
            return;
        m_owner->GetWnd().SetWindowTextW(text);
        const CWSCtrl title = g_skinRes->CreateStaticDraw(m_owner.Get(), m_parent);
        IWSkinText* caption = title->QueryText();
        caption->SetFontW(kDefaultFontFace, kDefaultFontSize, FW_SEMIBOLD);
        caption->SetColor(kTitleColor);
        caption->SetTextW(text);
        caption->SetFormat(kLeftCaptionFormat);
        caption->SetColorAdjust(m_themed);
        SIZE size = {};
        caption->CalcTextSizeW(text, &size);
        title->SetFromLTWH(m_titleLeft, m_themed ? 6 : 5, size.cx, kTitleHeight, 1);
        if (m_owner)
            m_frame.m_title = title;
    }

    /// From right to left. The two buttons of a pair share a place, where the skin object shows one at a time.
    void AddButtons(bool close, bool max, bool min) {
        int right = 0;
        if (close)
            right += AddButton(kClose, right);
        if (max) {
            AddButton(kMax, right);
            right += AddButton(kRestore, right);
        }
        if (min && m_owner)
            right += AddButton(!m_themed && m_frame.m_fixedMin ? kFixedMin : kMin, right);
        if (m_owner && m_themed && m_frame.m_topMostBtns) {
            AddButton(kPin, right);
            AddButton(kUnpin, right);
        }
    }

private:
    template <class Part>
    void Install(void (IWSkin::*setter)(Part), Part Frame::* field, const std::type_identity_t<Part>& part) {
        if (m_owner)
            (m_owner.Get()->*setter)(part);
        if (m_owner && field)
            m_frame.*field = part;
    }

    /// Answers the button's width.
    int AddButton(const CaptionButton& kind, int right) {
        const CWSCtrlGuard btn(
            g_skinRes->CreateImageButton(m_owner.Get(), m_parent, m_chat ? kind.chatPreset : kind.preset, 0));
        btn->SetFromRTWH(right, 0, kButtonSize, kButtonSize, 1);
        Install(kind.install, kind.field, btn);
        btn->QueryBtn()->SetToolTipStrW(g_imLanguage->GetText(kind.tipKey));
        return btn->GetSize().cx;
    }

    Frame& m_frame;
    CWSkinGuard m_owner;
    bool m_themed;
    bool m_chat;
    CWSCtrlGuard m_parent;
    int m_titleLeft = kLeftMargin;
};

}  // namespace

void CWSkinResObj::CreateFrame(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min,
                               const wchar_t* title, const wchar_t* icon, int movable, int sizable, int minWidth,
                               int minHeight) {
    if (!frame || !owner)
        return;
    FrameBuilder builder(*frame, owner, title);
    builder.SetFace();
    if (movable == 1)
        builder.MakeMovable();
    if (sizable == 1)
        builder.MakeSizable(minWidth, minHeight);
    builder.AskForParent();
    builder.AddIcon(icon);
    builder.AddTitle(title);
    builder.AddButtons(close == 1, max == 1, min == 1);
}

void CWSkinResObj::PrepareFrameWnd(CWSkinFrameParam* frame, IWSkin* owner, int close, int max, int min,
                                   const wchar_t* title, const wchar_t* icon, int top, int bottom, int movable,
                                   int sizable, int minWidth, int minHeight) {
    wnd_lib::WLHeld<CWSkinFrameParam> unreported;
    if (!frame)
        frame = &unreported;
    const CWSkinGuard skin(owner);

    // These styles are what lets the system snap and maximise the window.
    if (skin && max && sizable && movable && g_dastrelLib->GetInt("framewnd", 1) &&
        !(skin->GetWnd().GetStyle() & WS_CHILD))
        skin->GetWnd().ModifyStyle(0, WS_THICKFRAME | WS_MAXIMIZEBOX);
    if (!skin)
        return;

    frame->m_styleName = g_strHelp->NewWStr(kThemedStyle);
    CreateFrame(frame, owner, close, max, min, title, icon, movable, sizable, minWidth, minHeight);
    if (!skin)
        return;

    const CImObT<IWSkinDrawBackImageAlpha> face = skin->GetBkDraw();
    face->SetTitleHeight(top);
    face->SetBottomHeight(bottom);
    face->SetDrawFrame(m_frameMode);

    const CWSCtrl client = CreateStaticDraw(owner, {});
    frame->m_clientBk = client;
    client->SetFromLTRB(0, top, 0, bottom, 1);
    client->SetProcessMouseMsg(0);
    client->SetAcceptMouseMsg(1);
}
