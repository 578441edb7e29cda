#pragma once

#include "Dice.h"
#include "wskinlib/quillet.h"

// Rows and nodes whose hooks all reach the `Host`.

/// Adds one or more rows of the right kind to a list, table, tree or combo box; leaves any other control alone.
void AddRow(Dice& dice, const CWSCtrl& ctrl);
/// Appends a row whose callables draw it, and answers the object that a script holds it by.
CImObj AddScriptRow(const CWSCtrl& list);
/// A node of the tree, the root included; empty for any other control.
CImObT<CWSTreeItem> PickNode(Dice& dice, const CWSCtrl& tree);
/// A row for an owner-drawn combo box.
CImObj NewComboRow(const CImObj& parent);

const wchar_t* PickText(Dice& dice);
/// The path of a stock picture.
inline constexpr wchar_t kPicture[] = L"image\\ZQ.ico";
