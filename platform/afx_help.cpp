#include "afx_app.h"
#include "afx_wnd.h"

#include <QApplication>
#include <QMessageBox>

// The framework's help: the program names no help file, so show its keys.
void CWinApp::OnHelp()
{
    CWnd* mainWnd = AfxGetMainWnd();
    QWidget* parent = mainWnd ? mainWnd->Widget() : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Help"),
                    QStringLiteral("Keys\n\n"
                                   "Enter or OK\tsave and quit\n"
                                   "Alt+F4 or Close\tsave and quit\n"
                                   "Escape\tquit without saving\n"
                                   "Tab, Shift+Tab\tmove between fields and buttons\n"
                                   "Alt+Space\topen the window menu\n"
                                   "F1\tthis help"),
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("afxHelpWindow"));
    box.exec();
}
