// The Go To Page dialog and the main dialog's jump: which typed texts select
// a page, what the hand-off file holds, and that nothing planted under its
// name is written through.

#include "goto_page_dlg.h"
#include "goto_page_file.h"
#include "page_cycle.h"
#include "qt/dialog_widget.h"
#include "reminder_app.h"
#include "reminder_dlg.h"
#include "reminder_file.h"
#include "reminder_list.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest/QtTest>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const QString kMainCaption = QStringLiteral("Tovalen 1.1");
const QString kGoToCaption = QStringLiteral("Go To Page");
constexpr int kStartPage = 5;

// The five ways to leave the Go To Page dialog.
enum class EClose { GoButton, Enter, CancelButton, Escape, CloseBox };

QString Text(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return QString::fromStdString(text.bytes());
}

QPushButton* Button(QWidget* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// Runs `act` from inside the modal loop of the dialog with this caption once
// it is up. Whatever `act` does, that dialog is closed afterwards, so that a
// failed check cannot leave a modal loop running.
void WhenModal(const QString& caption, std::function<void(QDialog*)> act)
{
    QTimer::singleShot(0, [caption, act] {
        QDialog* found = nullptr;
        const bool up = QTest::qWaitFor([&] {
            found = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return found && found->windowTitle() == caption && found->isVisible();
        });
        QPointer<QDialog> dialog(found);
        if (up && QTest::qWaitForWindowExposed(dialog.data())) {
            act(dialog);
        } else {
            QTest::qFail(qPrintable(caption + " did not come up"), __FILE__, __LINE__);
            // Something else runs a loop that nobody would end.
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* other = qobject_cast<QDialog*>(widget); other && other->isVisible())
                    other->done(IDCANCEL);
            }
        }
        if (dialog && dialog->isVisible())
            dialog->done(IDCANCEL);
    });
}

// Like keyClicks, but for any character, not only Latin-1 ones.
void TypeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Types `text` into the focused control of the Go To Page dialog and leaves
// it the way given.
void TypeAndClose(QDialog* dialog, const QString& text, EClose how)
{
    QWidget* edit = dialog->focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(edit));
    TypeText(edit, text);
    switch (how) {
    case EClose::GoButton: QTest::mouseClick(Button(dialog, "Go"), Qt::LeftButton); break;
    case EClose::Enter: QTest::keyClick(edit, Qt::Key_Return); break;
    case EClose::CancelButton: QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton); break;
    case EClose::Escape: QTest::keyClick(edit, Qt::Key_Escape); break;
    case EClose::CloseBox: {
        // What the window system's close request becomes. Not sendEvent:
        // that marks every event as the program's own.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QApplication::instance()->notify(dialog, &close);
        break;
    }
    }
    QTRY_VERIFY(!dialog->isVisible());
}

// Runs the main dialog on page kStartPage, calls `drive` once it is shown,
// then ends it without saving.
void RunMainDialog(const std::function<void(CReminderDlg&)>& drive)
{
    CReminderDlg dlg;
    theApp.m_pMainWnd = &dlg;
    WhenModal(kMainCaption, [&](QDialog*) { drive(dlg); });
    dlg.DoModal();
    theApp.m_pMainWnd = nullptr;
}

// Clicks "Go To Page..." and leaves the small dialog as given.
void GoToPage(CReminderDlg& dlg, const QString& typed, EClose how)
{
    WhenModal(kGoToCaption, [typed, how](QDialog* dialog) { TypeAndClose(dialog, typed, how); });
    QTest::mouseClick(dlg.ControlWidget(IDC_GOTO_PAGE), Qt::LeftButton);
}

QByteArray FileBytes(const QString& name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

bool EntryExists(const QString& name)
{
    // Also a link whose target is missing.
    return QFileInfo(name).exists() || QFileInfo(name).isSymLink();
}

}  // namespace

Q_DECLARE_METATYPE(EClose)

class GoToPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectsPageOfTypedText_data();
    void selectsPageOfTypedText();
    void writesHandOffFile_data();
    void writesHandOffFile();
    void opensAboveBlockedButPaintedMainDialog();
    void leavesPlantedEntriesUntouched_data();
    void leavesPlantedEntriesUntouched();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previousDir;
};

// Every test starts in an empty working directory whose reminder file marks
// row 1 of each page with the page's number.
void GoToPageTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    CReminderList list;
    for (int page = 1; page <= kPageCount; ++page)
        list.m_message[SlotOfRow(page, 1)] = CString("page " + std::to_string(page));
    QVERIFY(WriteReminderFile(list, ERecordOrder::MonthFirst));
    g_reminders = CReminderList();
    ResetPageState();
    g_nCurrentPage = kStartPage;
}

void GoToPageTest::cleanup()
{
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable("left open: " + widget->windowTitle()));
}

void GoToPageTest::selectsPageOfTypedText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<EClose>("how");
    QTest::addColumn<int>("page");

    QTest::newRow("46, Go") << "46" << EClose::GoButton << 46;
    QTest::newRow("1, Go") << "1" << EClose::GoButton << 1;
    QTest::newRow("12, Enter") << "12" << EClose::Enter << 12;
    QTest::newRow("12, Cancel") << "12" << EClose::CancelButton << kStartPage;
    QTest::newRow("12, Escape") << "12" << EClose::Escape << kStartPage;
    QTest::newRow("12, close box") << "12" << EClose::CloseBox << kStartPage;
    QTest::newRow("0") << "0" << EClose::GoButton << kStartPage;
    QTest::newRow("47") << "47" << EClose::GoButton << kStartPage;
    QTest::newRow("-3") << "-3" << EClose::GoButton << kStartPage;
    QTest::newRow("07") << "07" << EClose::GoButton << kStartPage;
    QTest::newRow("046") << "046" << EClose::Enter << kStartPage;
    QTest::newRow("leading blank") << " 7" << EClose::GoButton << kStartPage;
    QTest::newRow("trailing blank") << "7 " << EClose::GoButton << kStartPage;
    QTest::newRow("word") << "twelve" << EClose::GoButton << kStartPage;
    QTest::newRow("20 characters") << "12345678901234567890" << EClose::GoButton << kStartPage;
    QTest::newRow("46 then 20 blanks") << "46" + QString(20, ' ') << EClose::Enter << kStartPage;
    QTest::newRow("empty, Go") << "" << EClose::GoButton << kStartPage;
    QTest::newRow("empty, Enter") << "" << EClose::Enter << kStartPage;
}

// Also: what was typed on the page before the jump is in the list, whether
// or not the page changed, and the hand-off file is gone afterwards.
void GoToPageTest::selectsPageOfTypedText()
{
    QFETCH(QString, typed);
    QFETCH(EClose, how);
    QFETCH(int, page);

    RunMainDialog([&](CReminderDlg& dlg) {
        QCOMPARE(Text(dlg.m_staticPage), QString::number(kStartPage));
        QTest::keyClicks(dlg.ControlWidget(IdcMessage(3)), "Dentist");
        GoToPage(dlg, typed, how);
        QCOMPARE(g_nCurrentPage, page);
        QCOMPARE(Text(dlg.m_staticPage), QString::number(page));
        QCOMPARE(Text(dlg.m_editMessage[0]), QString("page %1").arg(page));
        QCOMPARE(g_reminders.m_message[SlotOfRow(kStartPage, 3)], CString("Dentist"));
        QCOMPARE(Text(dlg.m_editMessage[2]), page == kStartPage ? QString("Dentist") : QString());
        QVERIFY(!EntryExists(kGoToPageFileName));
    });
}

void GoToPageTest::writesHandOffFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<EClose>("how");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("Go") << "12" << EClose::GoButton << QByteArray("12");
    QTest::newRow("Enter") << "46" << EClose::Enter << QByteArray("46");
    QTest::newRow("Go, not a page") << "Seite vier" << EClose::GoButton << QByteArray("Seite vier");
    QTest::newRow("Go, non-ASCII") << QString::fromUtf8("4\u00e9") << EClose::GoButton << QByteArray("4\xc3\xa9");
    QTest::newRow("Go, empty") << "" << EClose::GoButton << QByteArray();
    QTest::newRow("Cancel") << "12" << EClose::CancelButton << QByteArray();
    QTest::newRow("Escape") << "12" << EClose::Escape << QByteArray();
    QTest::newRow("close box") << "12" << EClose::CloseBox << QByteArray();
}

// The dialog on its own: the file it leaves, before anybody deletes it.
void GoToPageTest::writesHandOffFile()
{
    QFETCH(QString, typed);
    QFETCH(EClose, how);
    QFETCH(QByteArray, contents);

    // A file left from before is replaced whole, not appended to.
    QFile earlier(kGoToPageFileName);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier, longer text");
    earlier.close();
    CGoToPageDlg dlg(nullptr);
    WhenModal(kGoToCaption, [&](QDialog* dialog) { TypeAndClose(dialog, typed, how); });
    dlg.DoModal();
    QCOMPARE(FileBytes(kGoToPageFileName), contents);
}

// Stays above other windows and blocks the main dialog, which still runs its
// display cycle whenever it is exposed.
void GoToPageTest::opensAboveBlockedButPaintedMainDialog()
{
    RunMainDialog([&](CReminderDlg& dlg) {
        // Before: a key reaches the focused field, the first one.
        QWindow* mainWindow = dlg.Widget()->windowHandle();
        QTest::keyClick(mainWindow, Qt::Key_X);
        QCOMPARE(Text(dlg.m_editMonth[0]), QString("x"));
        WhenModal(kGoToCaption, [&](QDialog* dialog) {
            auto* goTo = qobject_cast<afx::DialogWidget*>(dialog);
            QVERIFY(goTo);
            QVERIFY(goTo->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(goTo->windowModality(), Qt::ApplicationModal);
            QCOMPARE(goTo->parentWidget(), dlg.Widget());
            QCOMPARE(goTo->size(), goTo->TemplateRect(0, 0, 157, 61).size());
            // Focus starts in the empty edit; Tab follows the template order.
            auto* edit = qobject_cast<QLineEdit*>(goTo->focusWidget());
            QVERIFY(edit);
            QCOMPARE(edit, goTo->Control(IDC_PAGE_NUMBER));
            QVERIFY(edit->text().isEmpty());
            QVERIFY(Button(goTo, "Go")->isDefault());
            for (int id : {IDOK, IDCANCEL, IDC_PAGE_NUMBER}) {
                QTest::keyClick(goTo->focusWidget(), Qt::Key_Tab);
                QCOMPARE(goTo->focusWidget(), goTo->Control(id));
            }

            // Keys that the window system brings to the main dialog go nowhere.
            QTest::keyClick(mainWindow, Qt::Key_Y);
            QCOMPARE(Text(dlg.m_editMonth[0]), QString("x"));
            // A text in a field when the main dialog is exposed reaches the list.
            qobject_cast<QLineEdit*>(dlg.ControlWidget(IdcDay(2)))->setText("31");
            dlg.Widget()->showMinimized();
            dlg.Widget()->showNormal();
            QTRY_COMPARE(g_reminders.m_day[SlotOfRow(kStartPage, 2)], CString("31"));
            TypeAndClose(dialog, "46", EClose::Enter);
        });
        QTest::mouseClick(dlg.ControlWidget(IDC_GOTO_PAGE), Qt::LeftButton);
        QCOMPARE(g_nCurrentPage, 46);
        // The keyboard is back with the main dialog.
        QTRY_COMPARE(QApplication::activeWindow(), dlg.Widget());
    });
}

void GoToPageTest::leavesPlantedEntriesUntouched_data()
{
    QTest::addColumn<QString>("linkTarget");
    QTest::addColumn<QString>("otherFile");

    QTest::newRow("link to a file") << "victim" << "victim";
    QTest::newRow("link to a missing file") << "created" << "created";
    QTest::newRow("same name in lower case") << "" << "temp.tvl";
}

// A link or file that somebody else put in the working directory keeps its
// contents, and nothing is created through it.
void GoToPageTest::leavesPlantedEntriesUntouched()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, otherFile);

    const bool otherExisted = otherFile != "created";
    if (otherExisted) {
        QFile other(otherFile);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("keep");
    }
    if (!linkTarget.isEmpty())
        QVERIFY(QFile::link(linkTarget, kGoToPageFileName));

    RunMainDialog([&](CReminderDlg& dlg) { GoToPage(dlg, "46", EClose::GoButton); });

    QCOMPARE(g_nCurrentPage, 46);
    QVERIFY(!EntryExists(kGoToPageFileName));
    QCOMPARE(FileBytes(otherFile), otherExisted ? QByteArray("keep") : QByteArray("<no file>"));
}

QTEST_MAIN(GoToPageTest)
#include "goto_page_test.moc"
