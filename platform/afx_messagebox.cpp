#include "afx_app.h"
#include "afx_wnd.h"
#include "qt/text_codec.h"

#include <QApplication>
#include <QMessageBox>

int AfxMessageBox(const CString& text, UINT nType)
{
    CWnd* mainWnd = AfxGetMainWnd();
    QWidget* parent = mainWnd ? mainWnd->Widget() : QApplication::activeWindow();
    const QString caption = parent ? parent->windowTitle() : QApplication::applicationName();
    QMessageBox box((nType & MB_ICONSTOP) ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                    afx::BytesToDisplay(text.view()), QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return IDOK;
}
