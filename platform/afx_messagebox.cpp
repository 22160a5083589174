/*
 * Shows a text in an application-modal box with a single OK button and blocks until it is closed.
 */
#include "afx_app.h"
#include "afx_wnd.h"
#include "qt/text_codec.h"
#include "qt/toolkit_box.h"

#include <QApplication>
#include <QMessageBox>

int AfxMessageBox(const CString& text, UINT nType)
{
    CWnd* mainWnd = AfxGetMainWnd();
    // A main window without a widget gives a null parent, and the caption is then the application
    // name.
    QWidget* parent = mainWnd ? mainWnd->Widget() : QApplication::activeWindow();
    const QString caption = parent ? parent->windowTitle() : QApplication::applicationName();
    QMessageBox box((nType & MB_ICONSTOP) ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                    afx::BytesToDisplay(text.view()), QMessageBox::Ok, parent);
    box.setWindowModality(Qt::ApplicationModal);
    afx::SwallowMenuKey(box);
    afx::ShowActivated(box);
    box.exec();
    afx::ReturnKeyboardTo(parent);
    return IDOK;
}
