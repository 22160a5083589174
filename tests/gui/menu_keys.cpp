/*
 * Finds the window that a user's next key would reach, a popup menu before a modal window, by
 * asking QApplication afresh at each call, and sends test keys there.
 */
#include "menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QtTest>

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QMenu* ShownMenu()
{
    QMenu* menu = OpenMenu();
    // With no menu open, && stops before the wait, so null comes back at once.
    return menu && QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

bool WaitUntilActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void Press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = ShownMenu();
    if (!target) {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed QVERIFY returns from Press alone: no key is sent, but the calling test goes on.
        QVERIFY(modal);
        QVERIFY(WaitUntilActive(modal));
        target = QApplication::focusWidget();
    }
    QVERIFY(target);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

QStringList MenuLines(const QMenu* menu)
{
    QStringList lines;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else
            lines << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (grey)"));
    }
    return lines;
}
