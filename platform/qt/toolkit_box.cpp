/*
 * Keyboard and activation helpers for small boxes.
 */
#include "toolkit_box.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace afx {

void SwallowMenuKey(QWidget& box)
{
    // Nothing is connected: the shortcut only consumes the key, and box owns it.
    new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), &box);
}

void ShowActivated(QWidget& box)
{
    box.show();
    box.activateWindow();
}

void ReturnKeyboardTo(QWidget* parent)
{
    if (parent && parent->isVisible())
        parent->activateWindow();
}

}  // namespace afx
