/*
 * Carries out system commands on a window's toolkit widget. Unknown commands, and windows without
 * a widget, are ignored; the result is 0 either way.
 */
#include "system_commands.h"

#include "afx_msg.h"
#include "afx_wnd.h"
#include "dialog_widget.h"

#include <QWidget>
#include <QWindow>

namespace afx {

LRESULT DefaultSysCommand(CWnd& window, UINT command, LPARAM)
{
    QWidget* widget = window.Widget();
    if (!widget)
        return 0;
    switch (command) {
    case SC_CLOSE:
        // Sent as a message, not done on the widget, so the window's own close handling decides.
        window.SendMessage(WM_CLOSE);
        break;
    case SC_MINIMIZE:
        widget->showMinimized();
        break;
    case SC_MAXIMIZE:
        widget->showMaximized();
        break;
    case SC_RESTORE:
        widget->showNormal();
        break;
    case SC_MOVE:
        // The window system runs the drag, which needs a platform window; without one nothing
        // happens.
        if (QWindow* handle = widget->windowHandle())
            handle->startSystemMove();
        break;
    case SC_SIZE:
        if (QWindow* handle = widget->windowHandle())
            handle->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        break;
    case SC_KEYMENU:
        // The only menu a window has here is its system menu.
        if (auto* dialog = qobject_cast<DialogWidget*>(widget))
            dialog->OpenSystemMenu();
        break;
    default:
        break;
    }
    return 0;
}

}  // namespace afx
