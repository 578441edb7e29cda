#pragma once

#include "wskinlib/IWSkinRange.h"
#include "wskinlib/WSkinCtrl.h"
#include "wskinlib/WSkinEvent.h"

/// The slider. Thumb and mark are image buttons among its children, and it listens to them.
///
/// Its own listener hears `OnSliderPosChange`, `OnSliderThumbUp`, `OnSliderThumbDown`, and `OnBtnClickDown` for a press
/// on the track. That press moves the thumb first; a listener that hides, disables, resets or removes the slider on
/// hearing of the move ends the press, and `OnBtnClickDown` does not follow.
class QUILLET_API CWSkinSlider : public CWSkinCtrl, public TWSkinIntf<IWSkinSlider>, public CWSkinEvent {
public:
    CWSkinSlider() = default;
    CWSkinSlider(const CWSkinSlider&) = default;
    CWSkinSlider& operator=(const CWSkinSlider&) = default;
    ~CWSkinSlider() override;

    int Create(IWSkin* owner, CWSCtrl parent) override;
    void Destroy() override;
    IWSkinSlider* QuerySlider() override { return this; }
    void _OnPaint(wnd_lib::WLDC& dc) override;
    void _OnLButtonDown(int x, int y, unsigned flags) override;
    void _ResetState() override;
    void OnCtrlRectChange() override;
    virtual int GetMin() { return m_min; }

    int GetValue() override { return m_value; }
    void SetValue(int value) override { m_value = value; }
    int GetMax() override { return m_max; }
    void SetMax(int max) override { m_max = max; }
    int GetThumbSize() override { return m_thumbSize; }
    void SetThumbSize(int size) override { m_thumbSize = size; }
    void UpdateThumb(int notify) override;
    CWSCtrl GetThumbCtrl() override { return m_thumb.Value(); }
    CWSCtrl GetMarkCtrl() override { return m_mark.Value(); }
    void SetTrackImage(const wchar_t* path) override { m_trackImage.SetW(path); }
    void SetFillImage(const wchar_t* path) override { m_fillImage.SetW(path); }
    void SetTrackRect(int left, int top, int right, int bottom) override { m_trackRect = {left, top, right, bottom}; }
    int GetVertical() override { return m_vertical; }
    void SetVertical(int vertical) override { m_vertical = vertical; }
    int GetThumbState() override;
    void SetMin(int min) override { m_min = min; }
    void SetShowValueTip(int show) override { m_showValueTip = show == 1; }
    int GetPressed() override { return m_pressed; }
    void SetMarkVisible(int visible) override;
    int GetMarkVisible() override { return m_markVisible; }
    int GetMarkValue() override { return m_markValue; }
    void SetMarkValue(int value) override { m_markValue = value; }

    void OnBtnClickDown(CWSCtrl btn) override;
    void OnBtnSliderClickUp(CWSCtrl btn) override;
    void OnSkinCtrlRectChange(CWSCtrl ctrl) override;

private:
    static constexpr int kDefaultMax = 10;
    static constexpr int kDefaultThumbSize = 5;

    /// How far the thumb can move, in pixels.
    int TravelLength();
    bool CanTravel() { return TravelLength() > 0 && m_max != m_min; }
    void PlaceButton(CWSCtrl btn, int value);
    /// Wherever the thumb is placed, and by whom, its tooltip says the value, unless the host has turned that off.
    void ShowValueTip();
    /// Takes the value from the thumb's place, as a move of the user's does, and tells of it; unless `always`, only
    /// when that changes it.
    void FollowThumb(bool always);
    void RememberValue();
    wnd_lib::WLRect TrackRect();
    void PaintFill(HDC dc, const wnd_lib::WLRect& track);

    TWSUncopied<CWSCtrl> m_thumb;
    TWSUncopied<CWSCtrl> m_mark;
    int m_value = 0;
    int m_markValue = 0;
    int m_max = kDefaultMax;
    int m_min = 0;
    int m_thumbSize = kDefaultThumbSize;
    int m_vertical = 0;
    int m_markVisible = 0;
    bool m_showValueTip = true;
    bool m_acceptMoves = true;
    bool m_pressed = false;
    /// The travel length as the thumb was taken hold of, placed or read, so that its release can tell whether the
    /// slider's length changed under it.
    int m_heldLength = 0;
    unsigned m_resets = 0;  ///< counts the resets, so that a press on the track sees whether its listener ended it
    CImg m_trackImage;
    CImg m_fillImage;
    wnd_lib::WLRect m_trackRect;
};
