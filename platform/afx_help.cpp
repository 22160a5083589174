#include "afx_app.h"
#include "afx_wnd.h"
#include "qt/help_window.h"

#include <QApplication>

// The framework's help: the program names no help file, so show its keys.
void CWinApp::OnHelp()
{
    // Over the window in front, which may be a dialog over the main window.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) {
        CWnd* mainWnd = AfxGetMainWnd();
        parent = mainWnd && mainWnd->Widget() ? mainWnd->Widget() : QApplication::activeWindow();
    }
    afx::RunHelpWindow(parent);
}
