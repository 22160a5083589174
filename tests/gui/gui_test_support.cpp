/*
 * Runs test scripts inside the dialogs' own modal loops: DoModal blocks its caller, so a polling
 * timer started beforehand calls the script once the window is up. RunMainDialog does this for the
 * main dialog, and WhenModalAppears for a window that opens on top of it. The second must be armed
 * before the click that opens the window, because that click returns only when the window has
 * closed. The dialog works on global state and relative file names, so a test starts with
 * ResetProgram and keeps a ScratchDir alive while files are used.
 */
#include "gui_test_support.h"

#include <algorithm>

#include "page_cycle.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <QtTest/qtestspontaneevent.h>

ScratchDir::ScratchDir() : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
}

ScratchDir::~ScratchDir()
{
    // The destructor body runs before m_dir is destroyed, so the temporary directory is no longer
    // the current one when it is removed.
    QDir::setCurrent(m_previous);
}

bool NoWindowLeftOpen()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

void ResetProgram()
{
    ResetPageState();
    g_reminders = CReminderList();
    theApp.m_pMainWnd = nullptr;
}

namespace {

// Calls `check` every few milliseconds until it returns true. The timer is a
// child of `context`, so it ends with it and no test's check runs in a later
// test.
void PollUntil(QObject* context, const std::function<bool()>& check)
{
    auto* timer = new QTimer(context);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        if (check()) {
            timer->stop();
            // The timer is still inside its own timeout signal here, so it may only be deleted
            // later, from the event loop.
            timer->deleteLater();
        }
    });
    timer->start();
}

}  // namespace

int RunMainDialog(CReminderDlg& dlg, const std::function<void()>& script)
{
    theApp.m_pMainWnd = &dlg;
    auto* context = new QObject;
    PollUntil(context, [&dlg, script] {
        // Run once the dialog is up and painted.
        QWidget* w = dlg.Widget();
        // A visible dialog that has not painted yet has not been through its first page cycle, so
        // the script has to wait for both.
        if (!w || !w->isVisible() || g_bFirstPaint)
            return false;
        script();
        // Posted commands (a close request's IDCANCEL) still have to arrive;
        // a script that failed must still end the dialog.
        [[maybe_unused]] const bool closed =
            QTest::qWaitFor([&dlg] { return !dlg.Widget() || !dlg.Widget()->isVisible(); }, 2000);
        // -2 is neither IDOK nor IDCANCEL, so a test that compares the result notices that its
        // script did not end the dialog.
        if (dlg.Widget() && dlg.Widget()->isVisible())
            dlg.EndDialog(-2);
        return true;
    });
    const int result = static_cast<int>(dlg.DoModal());
    delete context;
    theApp.m_pMainWnd = nullptr;
    return result;
}

void WhenModalAppears(QWidget* except, const std::function<void(QWidget*)>& action)
{
    PollUntil(except, [except, action] {
        QWidget* modal = QApplication::activeModalWidget();
        // The main dialog is modal itself and is reported here until another modal window opens
        // above it.
        if (!modal || modal == except || !modal->isVisible())
            return false;
        action(modal);
        return true;
    });
}

QString MessageShownBy(QWidget* over, const std::function<void()>& trigger)
{
    QString shown;
    WhenModalAppears(over, [&shown](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            shown = message->text();
        // Return is sent to whichever modal window came up, so that `trigger` can return; the text
        // stays empty if it was not a message box.
        QTest::keyClick(box, Qt::Key_Return);
    });
    trigger();
    return shown;
}

namespace {

QLineEdit* Edit(CWnd& wnd)
{
    return qobject_cast<QLineEdit*>(wnd.Widget());
}

}  // namespace

QPushButton* Button(CReminderDlg& dlg, int id)
{
    return qobject_cast<QPushButton*>(dlg.ControlWidget(id));
}

QString PageLabel(CReminderDlg& dlg)
{
    return qobject_cast<QLabel*>(dlg.m_staticPage.Widget())->text();
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    // Drops any selection and moves the cursor behind the text, so that typing appends and
    // replaces nothing.
    edit->end(false);
    QTest::keyClicks(edit, text);
}

// Rows count from 1, the control arrays from 0.
QLineEdit* MonthEdit(CReminderDlg& dlg, int row) { return Edit(dlg.m_editMonth[row - 1]); }
QLineEdit* DayEdit(CReminderDlg& dlg, int row) { return Edit(dlg.m_editDay[row - 1]); }
QLineEdit* MessageEdit(CReminderDlg& dlg, int row) { return Edit(dlg.m_editMessage[row - 1]); }

std::string ReadFileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, just like an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteFileBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ExpectedFile(const CReminderList& list, bool monthFirst)
{
    std::string out;
    // Slots from kStoredSlotCount on are not part of the file.
    for (int i = 0; i < kStoredSlotCount; ++i) {
        // Each label brings its own line breaks, so a record has none at its end: 5/5 "x" becomes
        // \r\nMonth:\r\n5\r\nDay:\r\n5\r\nMessage:\r\nx.
        const std::string month = "\r\nMonth:\r\n" + list.m_month[i].bytes();
        const std::string day = "\r\nDay:\r\n" + list.m_day[i].bytes();
        out += monthFirst ? month + day : day + month;
        out += "\r\nMessage:\r\n" + list.m_message[i].bytes();
    }
    return out;
}

void SendWindowClose(QWidget* window)
{
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    // sendEvent would clear the flag; the window system delivers through notify.
    QApplication::instance()->notify(window, &event);
}
