#pragma once

#include <iterator>
#include <optional>
#include <vector>

#include "tavlon/wlfaultundo.h"
#include "wskinlib/WSCtrl.h"

/// The children of a control in stacking order: a later child lies on top of an earlier one.
///
/// The set owns one `Release` of each live child. A child that is destroyed while listed stays as a null handle.
/// Coordinates are the owner window's client coordinates.
class QUILLET_API IWSCtrlSet : public CImOQuery {
    IM_CLASS(IWSCtrlSet, CImOQuery, "WSSKIN")

    /// A pass over the live children that stays valid whatever is inserted or removed meanwhile, and keeps the set
    /// alive: `for (const CWSCtrl& child : ctrl->GetChildren()->Walk())`. A fault that cuts a pass short ends it,
    /// whoever catches the fault.
    class QUILLET_API Walker {
    public:
        Walker(IWSCtrlSet& set, bool backwards);
        ~Walker();
        Walker(const Walker&) = delete;
        Walker& operator=(const Walker&) = delete;

        struct Iterator {
            const CWSCtrl& operator*() const { return *walker->m_current; }
            void operator++() { walker->Advance(); }
            bool operator==(std::default_sentinel_t) const { return walker->m_done; }

            Walker* walker;
        };

        Iterator begin() {
            Advance();
            return {this};
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class IWSCtrlSet;

        void Advance();

        IWSCtrlSet& m_set;
        CImObj m_keepAlive;
        Walker* m_outer;
        std::optional<CWSCtrl> m_current;
        int m_boundary;  ///< the index between the visited and the unvisited children
        bool m_backwards;
        bool m_done = false;
        /// Last, and by `Destroy<Walker>`: the set finds its passes under way by this step (`InnermostLiveWalker`).
        wnd_lib::WLFaultUndo m_undo{wnd_lib::WLFaultUndo::Destroy<Walker>, this};
    };

    Walker Walk() { return {*this, false}; }
    Walker WalkBackwards() { return {*this, true}; }
    bool IsBeingWalked() const { return InnermostLiveWalker() != nullptr; }
    /// The entries themselves, null handles included, for a pass that calls nothing out.
    const std::vector<CWSCtrl>& Children() const { return m_children; }
    /// Null handles included.
    int GetCount() const { return static_cast<int>(m_children.size()); }

    virtual void ShowCtrlWnd(int show) {}
    /// Answers whether `ctrl` is listed, and then its first index.
    virtual int Find(CWSCtrl ctrl, int& index) { return 0; }
    /// Takes the child out and releases it.
    virtual int Remove(CWSCtrl ctrl) { return 0; }
    virtual void RemoveAll() {}
    /// Takes over the caller's ownership. An index outside the set appends.
    virtual int Insert(CWSCtrl ctrl, int index) { return 0; }
    /// Moves or adds `ctrl`. Only `index` equal to the count reaches the last place.
    virtual int ChangeIndex(CWSCtrl ctrl, int index) { return 0; }
    /// Moves or adds `ctrl` so that it stands at `index`, which is below the count.
    virtual int MoveToIndex(CWSCtrl ctrl, int index) { return 0; }
    /// The lowest direct child that accepts the mouse at the point.
    virtual CWSCtrl FindMouseMsgCtrlByXY(int x, int y) { return {}; }
    /// The deepest, topmost descendant that processes the mouse at the point.
    virtual CWSCtrl FindProcessMouseMsgCtrlByXY(int x, int y) { return {}; }
    virtual void ModifyAllCtrlAlpha() {}
    virtual CWSCtrl GetAt(int index) { return {}; }
    /// `path` is control names joined by "/" or "\"; each may lie at any depth below the one before.
    virtual CWSCtrl FindByName(const wchar_t* path) { return {}; }
    /// Leaves the window's close, minimise, maximise and restore buttons as they are.
    virtual void SetEnable(int enable) {}
    virtual void OnPaint(wnd_lib::WLDC& dc) {}
    virtual void ResetState() {}
    virtual void OnParentCtrlRectChange() {}

    /// Each goes to every child under the point and to the capture control; the other children are reset.
    virtual void OnLButtonUp(int x, int y, unsigned flags) {}
    virtual void OnRButtonUp(int x, int y, unsigned flags) {}
    virtual void OnMButtonUp(int x, int y, unsigned flags) {}
    virtual void OnMouseMove(int x, int y, unsigned flags) {}
    virtual void OnMouseWheel(int x, int y, short delta, unsigned flags) {}

    virtual int GetCursor(int x, int y, HICON& cursor) { return 0; }
    virtual LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) { return 0; }

    /// Takes the entry out without releasing the child, which is the caller's from then on.
    void EraseAt(int index);

protected:
    void InsertAt(int index, CWSCtrl ctrl);
    std::vector<CWSCtrl> TakeAll();

private:
    Walker* InnermostLiveWalker(const Walker* besides = nullptr) const;
    /// Forgets a pass abandoned without unwinding that the set still names, and answers the innermost pass under way.
    Walker* RefreshWalkers() { return m_walkers = InnermostLiveWalker(); }

    std::vector<CWSCtrl> m_children;
    Walker* m_walkers = nullptr;  ///< the innermost pass under way, or one abandoned without unwinding
};

class QUILLET_API CWSkinCtrlSet : public IWSCtrlSet {
    IM_CLASS(CWSkinCtrlSet, IWSCtrlSet, "QUILLET")

    ~CWSkinCtrlSet() override;

    void ShowCtrlWnd(int show) override;
    int Find(CWSCtrl ctrl, int& index) override;
    int Remove(CWSCtrl ctrl) override;
    void RemoveAll() override;
    int Insert(CWSCtrl ctrl, int index) override;
    int ChangeIndex(CWSCtrl ctrl, int index) override;
    int MoveToIndex(CWSCtrl ctrl, int index) override;
    CWSCtrl FindMouseMsgCtrlByXY(int x, int y) override;
    CWSCtrl FindProcessMouseMsgCtrlByXY(int x, int y) override;
    void ModifyAllCtrlAlpha() override;
    CWSCtrl GetAt(int index) override;
    CWSCtrl FindByName(const wchar_t* path) override;
    void SetEnable(int enable) override;
    void OnPaint(wnd_lib::WLDC& dc) override;
    void ResetState() override;
    void OnParentCtrlRectChange() override;
    void OnLButtonUp(int x, int y, unsigned flags) override;
    void OnRButtonUp(int x, int y, unsigned flags) override;
    void OnMButtonUp(int x, int y, unsigned flags) override;
    void OnMouseMove(int x, int y, unsigned flags) override;
    void OnMouseWheel(int x, int y, short delta, unsigned flags) override;
    int GetCursor(int x, int y, HICON& cursor) override;
    LRESULT ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam, int& handled) override;

private:
    bool Unlist(const CWSCtrl& ctrl);
};
