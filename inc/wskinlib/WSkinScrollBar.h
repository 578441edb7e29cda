#pragma once

#include "wskinlib/IWLScrollBar.h"
#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinCtrl.h"

/// Puts a `wnd_lib::_IWLScrollBar` into the control tree and passes its requests on to the listener.
class QUILLET_API CWSkinScrollBarX : public CWSkinCtrl,
                                     public TWSkinIntf<IWSkinScrollBar>,
                                     public wnd_lib::WLScrollBarOwner {
public:
    /// Takes a bar whose owner is this control. Without one the control does nothing; a copy has none.
    void AttachBar(CImObT<wnd_lib::_IWLScrollBar> bar);

    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSkinScrollBar* QueryScrollBar() override { return this; }
    void SetVisible(int visible) override;
    void OnLButtonDblClk(int x, int y, unsigned flags) override { OnLButtonDown(x, y, flags); }

    void _OnPaint(wnd_lib::WLDC& dc) override { m_bar->Paint(dc, 0, 0); }
    void _ResetState() override { m_bar->ResetTrack(); }
    void _OnCtrlRectChange() override { m_bar->OnRectChange(); }
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _OnLButtonUp(int x, int y, unsigned flags) override;
    void _OnMouseMove(int x, int y, unsigned flags) override;

    /// The control has a position too: ask for the one or the other through a handle or through `QueryScrollBar`.
    using CWSkinCtrl::GetPos;
    using CWSkinCtrl::SetPos;

    int GetState() override { return m_bar->GetState(); }
    void SetCellHeight(int height) override { m_bar->SetCellHeight(height); }
    int GetCellHeight() override { return m_bar->GetCellHeight(); }
    void SetCellWidth(int width) override { m_bar->SetCellWidth(width); }
    int GetCellWidth() override { return m_bar->GetCellWidth(); }
    int GetPage() override { return m_bar->GetPage(); }
    void SetPage(int page) override { m_bar->SetPage(page); }
    int GetPos() override { return m_bar->GetPos(); }
    void SetPos(int pos) override { m_bar->SetPos(pos); }
    int GetMin() override { return m_bar->GetMin(); }
    void SetMin(int min) override { m_bar->SetMin(min); }
    int GetMax() override { return m_bar->GetMax(); }
    void SetMax(int max) override { m_bar->SetMax(max); }
    void BeginThumbDrag() override { m_bar->BeginThumbDrag(); }
    void SetGrabOffset(int offset) override { m_bar->SetGrabOffset(offset); }
    int GetGrabOffset() override { return m_bar->GetGrabOffset(); }
    void SetTopMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override {
        m_bar->SetTopMostImages(normal, hover, pressed, update);
    }
    void SetBottomMostImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override {
        m_bar->SetBottomMostImages(normal, hover, pressed, update);
    }
    void SetLineUpImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override {
        m_bar->SetLineUpImages(normal, hover, pressed, update);
    }
    void SetLineDownImages(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, int update) override {
        m_bar->SetLineDownImages(normal, hover, pressed, update);
    }
    void SetThumbImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover, int capFirst,
                        int capLast) override {
        m_bar->SetThumbImages(normal, pressed, hover, capFirst, capLast);
    }
    void SetGripImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) override {
        m_bar->SetGripImages(normal, pressed, hover);
    }
    void SetTrackImages(const wchar_t* normal, const wchar_t* pressed, const wchar_t* hover) override {
        m_bar->SetTrackImages(normal, pressed, hover);
    }
    void SetTrackParam(int capFirst, int capLast) override { m_bar->SetTrackParam(capFirst, capLast); }
    void SetTag(int tag) override { m_bar->SetTag(tag); }
    int GetTag() override { return m_bar->GetTag(); }
    void UpdateCellSizeFromImages() override { m_bar->UpdateCellSizeFromImages(); }
    void SetLockLoadOnDrag(int lock) override { m_bar->SetLockLoadOnDrag(lock); }
    int GetLockLoadOnDrag() override { return m_bar->GetLockLoadOnDrag(); }
    void SetHoverAll(int all) override { m_bar->SetHoverAll(all); }
    int GetHoverAll() override { return m_bar->GetHoverAll(); }
    void SetShowMostButtons(int show) override { m_bar->SetShowMostButtons(show); }
    int GetShowMostButtons() override { return m_bar->GetShowMostButtons(); }
    void SetFillEmptyTrack(int fill) override { m_bar->SetFillEmptyTrack(fill); }
    void GetThumbRect(RECT* out, const RECT* bar) override { m_bar->GetThumbRect(out, bar); }

    int OnLineUp() override;
    int OnLineDown() override;
    int OnPageUp() override;
    int OnPageDown() override;
    int OnScrollPos(int pos) override;
    int OnScrollTrack(int pos) override;
    void InvalidateBar(int changed) override { Invalidate(); }
    void GetBarRect(RECT* out) override { GetRect(out); }
    void SetBarCapture() override { SetCtrlCapture(); }
    void ReleaseBarCapture() override { ClearCtrlCapture(); }
    void OnTopMostClickDown() override;
    void OnTopClickDown() override;
    void OnBottomMostClickDown() override;
    void OnBottomClickDown() override;
    void ScreenToOwner(POINT* point) override;

private:
    TWSUncopied<CImObT<wnd_lib::_IWLScrollBar>> m_bar;
};
