#include "afx_app.h"
#include "afx_wnd.h"
#include "qt/help_window.h"

#include <QApplication>

// The framework's help: the program names no help file, so show its keys.
void CWinApp::OnHelp()
{
    CWnd* mainWnd = AfxGetMainWnd();
    afx::RunHelpWindow(mainWnd && mainWnd->Widget() ? mainWnd->Widget() : QApplication::activeWindow());
}
