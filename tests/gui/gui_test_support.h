#pragma once
// Shared fixtures for the in-process window tests.

#include "reminder_app.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QWidget;
class CReminderDlg;
class CReminderList;

// A fresh working directory for one test, left again on destruction.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    QString Path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Whether every top-level window is closed again, as each test must leave it.
bool NoWindowLeftOpen();

// Back to the state of a freshly started program.
void ResetProgram();

// Runs dlg.DoModal() as the main window; `script` runs once the dialog is
// shown and must end it. Returns DoModal's result.
int RunMainDialog(CReminderDlg& dlg, const std::function<void()>& script);

// Calls `action` once a new modal window (not `except`) is up.
void WhenModalAppears(QWidget* except, const std::function<void(QWidget*)>& action);

// Runs `trigger`, which must bring up a message box over `over`; answers it
// with Enter and returns its text (empty when none came up).
QString MessageShownBy(QWidget* over, const std::function<void()>& trigger);

// The main dialog's push button with this id, and its page label's text.
QPushButton* Button(CReminderDlg& dlg, int id);
QString PageLabel(CReminderDlg& dlg);
// Types at the end of an edit, as a user who clicked into it would.
void TypeInto(QLineEdit* edit, const QString& text);

QLineEdit* MonthEdit(CReminderDlg& dlg, int row);
QLineEdit* DayEdit(CReminderDlg& dlg, int row);
QLineEdit* MessageEdit(CReminderDlg& dlg, int row);

std::string ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const std::string& bytes);

// The reminder file's bytes for a list, as the program writes it.
std::string ExpectedFile(const CReminderList& list, bool monthFirst);

// Sends the window-system close request (close box, Alt+F4).
void SendWindowClose(QWidget* window);
