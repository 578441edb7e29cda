#pragma once

#include "wskinlib/WSTreeItem.h"

/// A row of a drop-down list. An owner-drawn combo box derives from it and fills the row in `OnListItemAdd`.
class QUILLET_API CWSComboBoxItemBase : public CWSTreeItemEx {
    IM_CLASS(CWSComboBoxItemBase, CWSTreeItemEx, "QUILLET")

    /// What the list answers when the row is pressed; the list sets it.
    virtual void SetIndex(int index) { _SetObj(m_index, index); }
    virtual int GetIndex() { return m_index; }
    /// The pixels that the filled row needs; the list is as wide as its widest row.
    virtual int GetWidth() { return -1; }

private:
    int m_index = -1;
};
