#pragma once

#include "pellow/imshadow.h"
#include "popup/WSMenuRows.h"
#include "tavlon/imtimer.h"
#include "tavlon/wlwnd.h"
#include "wskinlib/WSkin.h"
#include "wskinlib/WSkinDraw.h"
#include "wskinlib/WSkinEvent.h"

/// One level of a popup menu. A menu is a chain of them: the root, and at most one open sub-level below each.
///
/// A level gets its settings, then `Open` builds and places it. Showing or destroying a window runs the host's
/// handlers, which may end the menu; so every entry holds the level's `CWSMenuObj` until it returns.
class CWSMenu final : public wnd_lib::WLWnd, public CWSkinEvent, public WLTimerEvent {
public:
    /// Ends the menu with the id in `wParam`.
    static constexpr UINT kEndMessage = WM_USER + 10;
    static constexpr int kNoChoice = -1;

    explicit CWSMenu(CImOQuery& holder);
    CWSMenu(const CWSMenu&) = delete;
    CWSMenu& operator=(const CWSMenu&) = delete;

    void SetMenuDesc(CImObT<IWSMenuDesc> desc) { m_desc = std::move(desc); }
    /// The caller's background, for this level alone.
    void SetMenuDraw(CImObT<CWSkinDraw> draw) { m_draw = std::move(draw); }
    /// Asks for the standard frame, in the body colour of this drawer.
    void SetAlphaSrc(CImObT<IWSkinDrawBackImageAlpha> source) { m_look.alphaSrc = std::move(source); }
    /// Keyed by `WSMENU_PARAM`.
    void SetMenuParam(const CImObT<IImIMap>& params);
    /// `anchor` is in screen coordinates; the others are `WSMENU_FLAG` and `WSMENU_PLACE` bits.
    void SetPlace(const RECT& anchor, unsigned flags, unsigned placeMode);

    /// Creates the window, and shows and activates it.
    void Open(const char* className, HWND owner);
    /// Destroys the windows of this level and of those below it, the deepest first.
    void Close();
    int GetResult() const { return m_nResult; }
    CWSMenu* FindChildByWnd(HWND wnd) const;
    /// Whether the items of this level, or of an open level below it, are no longer those that its rows were made
    /// from. Such a menu can only end as cancelled.
    bool ItemsChanged() const;

private:
    /// The margins around the item area.
    struct Insets {
        static constexpr int kUnset = -1;

        int left = kUnset;
        int top = kUnset;
        int right = kUnset;
        int bottom = kUnset;
    };

    /// What a sub-level inherits.
    struct Look {
        MenuRowStyle rows;
        Insets insets;
        COLORREF rgnKey = kMagentaKey;
        bool shadow = true;
        CImObT<IWSkinDrawBackImageAlpha> alphaSrc;
        CImObT<IWSkinDrawCallBack> drawCallBack;
    };

    LRESULT ProcessMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnBtnClickUp(CWSCtrl btn) override;
    void OnMouseEnter(CWSCtrl ctrl) override;
    void OnSkinPaintBegin(IWSkin* skin, wnd_lib::WLDC& dc) override;
    void OnInfoTipBtnClickUp(CWSCtrl btn) override;
    void OnTimer(WLTimer* timer) override;

    void OnCreate();
    /// Answers the insets that go with the background.
    Insets SetBackground();
    void Place(wnd_lib::WLSize size);
    void OnDestroy();

    bool OnKeyDown(WPARAM key, LPARAM lParam);
    void OnMnemonic(wchar_t letter);
    void OnDeactivate(HWND successor);
    bool IsCursorOnItem();
    bool IsInfoTipWnd(HWND wnd) const;
    void PostEnd(int id);
    void EndMenu(int id);

    void OnItemHover(const CWSCtrl& ctrl);
    void SetItemHighlight(bool on) const;
    void StartOpenTimer(const CWSCtrl& itemCtrl);
    void StartCloseTimer();
    void StopAllTimers();
    void OpenSubMenu(const CWSCtrl& itemCtrl);
    void CloseSubMenu();

    CWSMenu* GetRootMenu();
    CWSMenu* GetChild() const;
    CWSMenu* FindParentByWnd(HWND wnd) const;

    CImOQuery& m_holder;
    CImObT<IWSMenuDesc> m_desc;
    CImObT<CWSkinDraw> m_draw;
    Look m_look;
    wnd_lib::WLRect m_rcAnchor;
    unsigned m_uFlags = 0;
    unsigned m_nPlaceMode = 0;
    bool m_bFlip = true;

    CWSkinObj m_skin;
    CImObT<IImShadowWnd> m_shadow;
    CWSCtrl m_itemArea;
    std::vector<CWSCtrl> m_senders;
    ImStlVector m_shownItems;  ///< what the rows were made from

    CWSMenu* m_pParent = nullptr;  ///< cleared when either level's window goes
    CImObj m_child;                ///< the `CWSMenuObj` of the sub-level, whose window Esc may have closed
    CWSCtrl m_curItem;             ///< the row that opened the sub-level
    CWSCtrl m_pendingItem;         ///< the row that the opening timer is for
    CImTimer m_openTimer;
    CImTimer m_closeTimer;
    int m_nResult = kNoChoice;
    bool m_closing = false;
};

/// Keeps one level alive.
class CWSMenuObj : public CImOQuery {
    IM_CLASS(CWSMenuObj, CImOQuery, "WSMENU")

    /// Null for an empty value.
    static CWSMenu* MenuOf(const CImObj& holder) {
        CWSMenuObj* object = CImObT<CWSMenuObj>(holder).Get();
        return object ? &object->m_menu : nullptr;
    }

    void _Uninit() override {
        m_menu.Close();
        CImOQuery::_Uninit();
    }

private:
    CWSMenu m_menu{*this};
};
