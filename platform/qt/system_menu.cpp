#include "system_menu.h"

#include "afx_menu.h"
#include "afx_msg.h"
#include "afx_resource.h"
#include "text_codec.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace afx {

void AppendStandardSystemItems(CMenu& menu, DWORD style)
{
    const bool boxes = (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) != 0;
    if (boxes)
        menu.AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    menu.AppendMenu(MF_STRING, SC_MOVE, "&Move");
    if (boxes) {
        menu.AppendMenu(MF_STRING, SC_SIZE, "&Size");
        menu.AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
        menu.AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
        menu.AppendMenu(MF_SEPARATOR);
    }
    menu.AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

void UpdateStandardSystemItems(CMenu& menu, const QWidget& window)
{
    const bool minimized = window.isMinimized();
    const bool maximized = window.isMaximized();
    const Qt::WindowFlags flags = window.windowFlags();
    const auto enable = [&menu](UINT id, bool enabled) { menu.EnableMenuItem(id, enabled ? MF_ENABLED : MF_GRAYED); };
    enable(SC_RESTORE, minimized || maximized);
    enable(SC_MOVE, !maximized);
    // No template has a sizing border: maximising is the only change of size.
    enable(SC_SIZE, false);
    enable(SC_MINIMIZE, flags.testFlag(Qt::WindowMinimizeButtonHint) && !minimized);
    enable(SC_MAXIMIZE, flags.testFlag(Qt::WindowMaximizeButtonHint) && !maximized);
}

void PopUpSystemMenu(QMenu& popup, const CMenu& menu, QWidget& window, const std::function<void(UINT)>& choose)
{
    popup.clear();
    QAction* firstEnabled = nullptr;
    for (const CMenu::Item& item : menu.Items()) {
        if (item.flags & MF_SEPARATOR) {
            popup.addSeparator();
            continue;
        }
        // QMenu reads "&" as the access key and shows what follows a tab as
        // the shortcut, as the old platform's menus did.
        QAction* action = popup.addAction(BytesToDisplay(item.text.view()));
        action->setEnabled((item.flags & (MF_GRAYED | MF_DISABLED)) == 0);
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, &popup, [choose, id] { choose(id); });
        if (id == SC_CLOSE)
            popup.setDefaultAction(action);
        if (!firstEnabled && action->isEnabled())
            firstEnabled = action;
    }
    popup.popup(window.mapToGlobal(QPoint(0, 0)));
    // Opened from the keyboard, so the keyboard can go on at once.
    if (firstEnabled)
        popup.setActiveAction(firstEnabled);
}

void InstallSystemMenuKeys(QWidget& window, const std::function<void(UINT, LPARAM)>& send)
{
    struct Binding {
        QKeyCombination key;
        UINT command;
        LPARAM param;
    };
    const Binding bindings[] = {
        {Qt::ALT | Qt::Key_Space, SC_KEYMENU, ' '},
        // Some desktops keep Alt+Space for their own window menu.
        {Qt::SHIFT | Qt::Key_F10, SC_KEYMENU, ' '},
        // The menu's Close promises Alt+F4, also where no window manager is.
        {Qt::ALT | Qt::Key_F4, SC_CLOSE, 0},
    };
    for (const Binding& binding : bindings) {
        auto* shortcut = new QShortcut(QKeySequence(binding.key), &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [send, binding] { send(binding.command, binding.param); });
    }
}

}  // namespace afx
