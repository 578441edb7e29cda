#pragma once

#include <vector>

#include "wskinlib/WSkinEvent.h"

/// Makes radio buttons or check boxes one choice, and lets the arrow keys move the focus among them, over any radio
/// that has gone since it was placed.
///
/// The set becomes the listener of its radios, so it must outlive them, unless they get another one. Its own listener
/// hears `OnRadioSetClick` and nothing else.
class QUILLET_API CWSkinRadioSet : public CWSkinEvent, public CWSLifetime {
public:
    /// Forgets the radios and the listener.
    void Destroy();

    /// Starts afresh with that many empty places. Answers 1.
    int SetSize(int count);
    /// The radio starts unchecked.
    void SetAt(int index, CWSCtrl radio);
    CWSCtrl GetAt(int index) const;
    /// -1 for a control that is not in the set, and for a null handle, which never matches a radio that has gone.
    int FindCtrl(CWSCtrl radio) const;
    /// The radio on which the Tab order enters the set: the checked one, else the first that is still there; a null
    /// handle when none is left.
    CWSCtrl GetEntryRadio() const;

    /// Lets the user check up to `limit` radios; -1 stands for all.
    void SetMultiSelect(int multiple, int limit);
    /// Checks that radio, and in single selection unchecks the others.
    void SetSel(int index);
    /// Checks these and unchecks none. Stops and answers 0 at an index outside the set or one more than the limit.
    int SetSel(std::vector<int> indices);
    /// The first checked radio, or -1.
    int GetSel() const;
    /// Appends all the checked ones.
    void GetSel(std::vector<int>& indices) const;
    int GetSelectedNum() const;
    int IsSelected(int index) const;

    /// The listener is not owned. The getter never answers null.
    void SetSkinEvent(CWSkinEvent* listener) { m_listener = listener; }
    CWSkinEvent* GetSkinEvent() const;

    void OnBtnClickUp(CWSCtrl radio) override;
    void OnBtnKeyDown(CWSCtrl radio, unsigned key, LPARAM lParam, int& handled) override;

private:
    static constexpr int kNoLimit = -1;

    int GetCount() const { return static_cast<int>(m_radios.size()); }
    bool IsIndex(int index) const { return index >= 0 && index < GetCount(); }
    int GetLimit() const;
    /// The first index after `from`, going by `step`, whose radio is still there; -1 when there is none.
    int FindLive(int from, int step) const;
    void CheckOnly(const CWSCtrl& radio);
    void Toggle(const CWSCtrl& radio);

    CWSkinEvent* m_listener = nullptr;
    std::vector<CWSCtrl> m_radios;
    bool m_multiple = false;
    int m_limit = kNoLimit;
};
