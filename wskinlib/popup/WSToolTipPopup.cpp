#include "pellow/wndlib.h"
#include "popup/WSToolTip.h"
#include "tavlon/imcontainers.h"
#include "tavlon/imlog.h"

using namespace wnd_lib;

namespace {

constexpr char kTipKey[] = "CWSToolTip";
constexpr int kShadowSize = 5;
constexpr int kShadowDarkness = 100;

}  // namespace

/// Stands in for the source of a tip while that source is being rebuilt. It is the token of `UnbindTip`.
class CWSToolTipUnbind : public CImOQuery, public CWSToolTipEvent {
    IM_CLASS(CWSToolTipUnbind, CImOQuery, "RINDAL")

    void CopyFromSource(CWSToolTipEvent& source, const CImObj& popup, const CImObj& userData) {
        m_maxWidth = source.GetTipMaxWidth();
        m_reserved = source.GetTipReserved();
        m_wnd = source.GetTipCtrlWnd();
        source.GetTipCtrlRect(&m_rect);
        m_supportNextLine = source.IsSupportNextLine();
        m_tipName = source.GetTipName();
        m_popup = popup.MakeRef();
        m_userData = userData;
    }

    bool Matches(CWSToolTipEvent& source) const {
        WLRect rect;
        source.GetTipCtrlRect(&rect);
        return source.GetTipCtrlWnd() == m_wnd && source.GetTipMaxWidth() == m_maxWidth &&
               source.GetTipName()->View() == m_tipName->View() && rect == m_rect;
    }

    int GetTipMaxWidth() override { return m_maxWidth; }
    int GetTipReserved() override { return m_reserved; }
    int IsTipValid() override { return _IsNotNull(); }
    HWND GetTipCtrlWnd() override { return m_wnd; }
    void GetTipCtrlRect(RECT* rect) override { *rect = m_rect; }
    int OnTipReserved(int x, int y) override { return 1; }
    int IsSupportNextLine() override { return m_supportNextLine; }
    CImObT<IImWStr> GetTipName() override { return m_tipName; }

    void _Uninit() override {
        m_userData.Clear();  // this is when a rebuilt control may take the tip over
        const wnd_lib::WLHeld<CImObT<IWSToolTipPopup>> popup(m_popup->GetObj());
        popup->CloseToolTip(this);
    }

private:
    int m_maxWidth = 10;
    int m_reserved = 0;
    HWND m_wnd = nullptr;
    WLRect m_rect{0, 0, 1, 1};
    int m_supportNextLine = 0;
    CImObT<IImWStr> m_tipName;
    CImObT<IImRef> m_popup;
    CImObj m_userData;
};

class CWSToolTipPopup : public IWSToolTipPopup, public IPellowEvent {
    IM_CLASS(CWSToolTipPopup, IWSToolTipPopup, "KELDRA")

    void PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs, HWND parent) override;
    void PopupToolTip(CWSToolTipEvent* source, int x, int y, const char* text, int delayMs, HWND parent) override {
        PopupToolTipW(source, x, y, g_strHelp->Widen(text).c_str(), delayMs, parent);
    }
    void CloseToolTip(CWSToolTipEvent* source) override;
    CImObj UnbindTip(CImObj userData, const wchar_t* tipName) override;
    int BindTip(CWSToolTipEvent* source) override;
    int IsTipUnbound() override { return static_cast<bool>(m_unbound); }
    void _Uninit() override { CloseToolTip(nullptr); }

    void OnWndDestroy(const CImObj& wnd) override {
        if (wnd == m_tip)
            m_tip.Clear();
    }
    int GetShadowSize() override { return kShadowSize; }
    int GetShadowDarkness() override { return kShadowDarkness; }

private:
    CImObT<CWSToolTip> m_tip;
    TWSWeak<CWSToolTipUnbind> m_unbound;
};

void CWSToolTipPopup::PopupToolTipW(CWSToolTipEvent* source, int x, int y, const wchar_t* text, int delayMs,
                                    HWND parent) {
    if (m_unbound || _IsNull())
        return;

    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const std::wstring copy = g_strHelp->NotNull(text);
    const wnd_lib::WLHeld<CImObT<CWSToolTip>> tip(New<CWSToolTip>());
    tip->SetSource(source);
    CloseToolTip(nullptr);
    tip->SetWndEvent(this);
    if (!tip->CreateWnd(parent ? parent : ::GetDesktopWindow(), kTipKey, WS_POPUP, WS_EX_TOPMOST)) {
        IM_LOG_FAILED("!pDlg->CreateWnd( hParent , \"CWSToolTip\", WS_POPUP, WS_EX_TOPMOST )");
        return;
    }
    m_tip = tip;
    tip->LayoutText(x, y, copy.c_str());
    tip->StartShow(delayMs);
}

void CWSToolTipPopup::CloseToolTip(CWSToolTipEvent* source) {
    if (source && source == m_unbound.Get())
        m_unbound = {};
    if (m_tip.IsNull() || (source && source != m_tip->GetSource()))
        return;

    // The windows that close may reach a host's code, which may let go of this popup meanwhile.
    const wnd_lib::WLHeld<CImObj> keepAlive(_ThisObj());
    const wnd_lib::WLHeld<CImObT<CWSToolTip>> tip(std::move(m_tip));
    tip->SetWndEvent(nullptr);
    // Every tooltip of the process has this key, and they all go: there is only one cursor.
    g_wndLib->GetWndMgr()->CloseWnd(kTipKey);
}

CImObj CWSToolTipPopup::UnbindTip(CImObj userData, const wchar_t* tipName) {
    CWSToolTipEvent* source = m_tip.IsNull() ? nullptr : m_tip->GetSource();
    if (m_unbound || !source || g_strHelp->IsEmpty(tipName) || source->GetTipName()->View() != tipName)
        return {};

    const CImObT<CWSToolTipUnbind> unbound = New<CWSToolTipUnbind>();
    unbound->CopyFromSource(*source, _ThisObj(), userData);
    m_tip->SetSource(unbound.Get());
    m_unbound = unbound.Get();
    return unbound;
}

int CWSToolTipPopup::BindTip(CWSToolTipEvent* source) {
    if (m_unbound && !source)
        CloseToolTip(m_unbound.Get());
    if (!source || !m_unbound || !m_unbound->Matches(*source))
        return 0;

    if (m_tip.IsNotNull() && m_tip->GetSource() == m_unbound.Get())
        m_tip->SetSource(source);
    m_unbound = {};
    return 1;
}

CImObT<IWSToolTipPopup> CWSToolTipLib::NewToolTipPopup() {
    return New<CWSToolTipPopup>();
}

CWSToolTipLib* CWSToolTipLib::GetInstance() {
    static CWSToolTipLib instance;
    return &instance;
}
