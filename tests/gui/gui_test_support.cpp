#include "gui_test_support.h"

#include "page_cycle.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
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
    QDir::setCurrent(m_previous);
}

void ResetProgram()
{
    ResetPageState();
    g_reminders = CReminderList();
    theApp.m_pMainWnd = nullptr;
}

int RunMainDialog(CReminderDlg& dlg, const std::function<void()>& script)
{
    theApp.m_pMainWnd = &dlg;
    QTimer::singleShot(0, [&dlg, script] {
        // Run once the dialog is up; a script that fails must still end it.
        auto runWhenShown = std::make_shared<std::function<void()>>();
        *runWhenShown = [&dlg, script, runWhenShown] {
            QWidget* w = dlg.Widget();
            if (!w || !w->isVisible() || g_bFirstPaint) {
                QTimer::singleShot(5, *runWhenShown);
                return;
            }
            script();
            // Posted commands (a close request's IDCANCEL) still have to arrive.
            [[maybe_unused]] const bool closed = QTest::qWaitFor([&dlg] { return !dlg.Widget() || !dlg.Widget()->isVisible(); }, 2000);
            if (dlg.Widget() && dlg.Widget()->isVisible())
                dlg.EndDialog(-2);
        };
        (*runWhenShown)();
    });
    const int result = static_cast<int>(dlg.DoModal());
    theApp.m_pMainWnd = nullptr;
    return result;
}

void WhenModalAppears(QWidget* except, const std::function<void(QWidget*)>& action)
{
    auto poll = std::make_shared<std::function<void()>>();
    QPointer<QWidget> owner(except);
    // Stops once the window it waits over is gone, so no test's action runs
    // in a later test.
    *poll = [owner, except, action, poll] {
        if (!owner)
            return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != except && modal->isVisible()) {
            action(modal);
            return;
        }
        QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

namespace {

QLineEdit* Edit(CWnd& wnd)
{
    return qobject_cast<QLineEdit*>(wnd.Widget());
}

}  // namespace

QLineEdit* MonthEdit(CReminderDlg& dlg, int row) { return Edit(dlg.m_editMonth[row - 1]); }
QLineEdit* DayEdit(CReminderDlg& dlg, int row) { return Edit(dlg.m_editDay[row - 1]); }
QLineEdit* MessageEdit(CReminderDlg& dlg, int row) { return Edit(dlg.m_editMessage[row - 1]); }

std::string ReadFileBytes(const QString& path)
{
    QFile file(path);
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
    for (int i = 0; i < kStoredSlotCount; ++i) {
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
