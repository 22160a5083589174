#pragma once
// The system menu that the platform layer shows itself. X window managers
// do not let a program add items to their window menu, so a dialog's own
// menu opens from the keyboard inside the dialog.

#include "afx_types.h"

#include <functional>

class CMenu;
class QMenu;
class QWidget;

namespace afx {

// The standard items for a window of this template style: the full set with
// a minimise or maximise box, otherwise Move and Close.
void AppendStandardSystemItems(CMenu& menu, DWORD style);

// Greys the standard items that cannot act in the window's present state.
void UpdateStandardSystemItems(CMenu& menu, const QWidget& window);

// Fills `popup` from `menu` and shows it at the window's top-left corner.
// The chosen item's identifier goes to `choose`.
void PopUpSystemMenu(QMenu& popup, const CMenu& menu, QWidget& window, const std::function<void(UINT)>& choose);

// Alt+Space and Shift+F10 send SC_KEYMENU, Alt+F4 sends SC_CLOSE. They are
// caught before the focused control sees them, so Alt+Space never presses a
// button or types a space.
void InstallSystemMenuKeys(QWidget& window, const std::function<void(UINT command, LPARAM param)>& send);

}  // namespace afx
