#pragma once
// What the layer's own small modal boxes (help, messages) share with the
// template dialogs' keyboard rules.

class QWidget;

namespace afx {

// Alt+Space reaches a focused button as Space; in a box without a window
// menu it must press nothing.
void SwallowMenuKey(QWidget& box);

// Shows a box with the keyboard, as the old platform gave every new window;
// without a window manager nothing else would.
void ShowActivated(QWidget& box);

// Back to the window a box was opened from, which no window manager may do.
void ReturnKeyboardTo(QWidget* parent);

}  // namespace afx
