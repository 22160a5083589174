#pragma once
// Keys and menus as a user meets them in the window tests: wait for a window
// to be shown or active before typing into it.

#include <QStringList>
#include <Qt>

class QMenu;
class QWidget;

// The open popup menu, or null.
QMenu* OpenMenu();

// The open menu once the window system has shown it; null when none opened.
QMenu* ShownMenu();

// Waits until `window` is the one that gets the keys. Stricter than
// qWaitForWindowActive, which counts a dialog as active while its owner is.
bool WaitUntilActive(QWidget* window);

// A key to the open menu, else to the focus of the topmost modal window once
// that window is active.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// What a menu shows, one line per item: "-" for a separator, " (grey)" after
// an item that cannot be chosen.
QStringList MenuLines(const QMenu* menu);
