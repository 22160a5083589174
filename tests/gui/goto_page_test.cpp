// Go To Page from the main dialog: which typed texts select a page, what the
// hand-off file holds, the dialog's modality, and that nothing planted under
// the file's name is written, read or created through.

#include "goto_page_dlg.h"
#include "goto_page_file.h"
#include "gui_test_support.h"
#include "page_cycle.h"
#include "qt/dialog_widget.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <string>

namespace {

constexpr int kStartPage = 5;

// The five ways to leave the Go To Page dialog.
enum class EClose { GoButton, Enter, CancelButton, Escape, CloseBox };

QPushButton* Button(QWidget* dialog, const QString& caption)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    return nullptr;
}

// Row 1 of every page names its page; the test starts on kStartPage.
void StartOnPage5()
{
    CReminderList list;
    for (int page = 1; page <= kPageCount; ++page)
        list.m_message[SlotOfRow(page, 1)] = CString("page " + std::to_string(page));
    WriteFileBytes("REMIND.TVL", ExpectedFile(list, true));
    g_nCurrentPage = kStartPage;
}

// Like keyClicks, but for any character, not only Latin-1 ones.
void TypeText(QWidget* widget, const QString& text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// Types into the control that has the focus, and leaves the dialog as given.
void TypeAndClose(QWidget* dialog, const QString& text, EClose how)
{
    QWidget* edit = dialog->focusWidget();
    QVERIFY(qobject_cast<QLineEdit*>(edit));
    TypeText(edit, text);
    switch (how) {
    case EClose::GoButton: QTest::mouseClick(Button(dialog, "Go"), Qt::LeftButton); break;
    case EClose::Enter: QTest::keyClick(edit, Qt::Key_Return); break;
    case EClose::CancelButton: QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton); break;
    case EClose::Escape: QTest::keyClick(edit, Qt::Key_Escape); break;
    case EClose::CloseBox: SendWindowClose(dialog); break;
    }
    QTRY_VERIFY(!dialog->isVisible());
}

// Runs `action` on the next modal window over the main dialog. That window
// is closed afterwards in any case, so that a failed check cannot leave its
// modal loop running.
void WhenDialogOpens(CReminderDlg& dlg, std::function<void(QWidget*)> action)
{
    WhenModalAppears(dlg.Widget(), [action](QWidget* modal) {
        QPointer<QWidget> window(modal);
        if (QTest::qWaitForWindowExposed(modal))
            action(modal);
        if (auto* dialog = qobject_cast<QDialog*>(window.data()); dialog && dialog->isVisible())
            dialog->done(IDCANCEL);
    });
}

// Clicks "Go To Page..." and leaves the small dialog as given.
void GoToPage(CReminderDlg& dlg, const QString& typed, EClose how)
{
    WhenDialogOpens(dlg, [typed, how](QWidget* dialog) { TypeAndClose(dialog, typed, how); });
    QTest::mouseClick(dlg.ControlWidget(IDC_GOTO_PAGE), Qt::LeftButton);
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
    void init() { ResetProgram(); }
    void cleanup();

    void selectsThePageOfTheTypedText_data();
    void selectsThePageOfTheTypedText();
    void leavesTheTypedTextInTheFile_data();
    void leavesTheTypedTextInTheFile();
    void staysAboveAndBlocksTheMainDialogWhichStillPaints();
    void leavesPlantedEntriesUntouched_data();
    void leavesPlantedEntriesUntouched();
};

void GoToPageTest::cleanup()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable("left open: " + widget->windowTitle()));
}

void GoToPageTest::selectsThePageOfTheTypedText_data()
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
void GoToPageTest::selectsThePageOfTheTypedText()
{
    QFETCH(QString, typed);
    QFETCH(EClose, how);
    QFETCH(int, page);

    ScratchDir dir;
    StartOnPage5();
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        QCOMPARE(PageLabel(dlg), QString::number(kStartPage));
        QTest::keyClicks(MessageEdit(dlg, 3), "Dentist");
        GoToPage(dlg, typed, how);
        QCOMPARE(g_nCurrentPage, page);
        QCOMPARE(PageLabel(dlg), QString::number(page));
        QCOMPARE(MessageEdit(dlg, 1)->text(), QString("page %1").arg(page));
        QCOMPARE(g_reminders.m_message[SlotOfRow(kStartPage, 3)], CString("Dentist"));
        QCOMPARE(MessageEdit(dlg, 3)->text(), page == kStartPage ? QString("Dentist") : QString());
        QVERIFY(!EntryExists(kGoToPageFileName));
        dlg.EndDialog(IDCANCEL);
    });
}

void GoToPageTest::leavesTheTypedTextInTheFile_data()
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

// The dialog by itself: the file it leaves, before the main dialog reads and
// deletes it.
void GoToPageTest::leavesTheTypedTextInTheFile()
{
    QFETCH(QString, typed);
    QFETCH(EClose, how);
    QFETCH(QByteArray, contents);

    ScratchDir dir;
    // A file left from before is replaced whole, not appended to.
    WriteFileBytes(kGoToPageFileName, "an earlier, longer text");
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        CGoToPageDlg goTo(nullptr);
        WhenDialogOpens(dlg, [&](QWidget* dialog) { TypeAndClose(dialog, typed, how); });
        goTo.DoModal();
        dlg.EndDialog(IDCANCEL);
    });
    QCOMPARE(QByteArray::fromStdString(ReadFileBytes(kGoToPageFileName)), contents);
}

// Stays above other windows and blocks the main dialog, which still runs its
// display cycle whenever it is exposed, and gets the keyboard back after.
void GoToPageTest::staysAboveAndBlocksTheMainDialogWhichStillPaints()
{
    ScratchDir dir;
    StartOnPage5();
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        // Before: a key that the window system brings reaches the first field.
        QWindow* mainWindow = dlg.Widget()->windowHandle();
        QTest::keyClick(mainWindow, Qt::Key_X);
        QCOMPARE(MonthEdit(dlg, 1)->text(), QString("x"));
        WhenDialogOpens(dlg, [&](QWidget* dialog) {
            auto* goTo = qobject_cast<afx::DialogWidget*>(dialog);
            QVERIFY(goTo);
            QCOMPARE(goTo->windowTitle(), QString("Go To Page"));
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

            // While it is open, keys for the main dialog go nowhere...
            QTest::keyClick(mainWindow, Qt::Key_Y);
            QCOMPARE(MonthEdit(dlg, 1)->text(), QString("x"));
            // ...but exposing the main dialog runs a full cycle, which
            // captures what its fields hold.
            DayEdit(dlg, 2)->setText("31");
            dlg.Widget()->showMinimized();
            dlg.Widget()->showNormal();
            QTRY_COMPARE(g_reminders.m_day[SlotOfRow(kStartPage, 2)], CString("31"));
            TypeAndClose(dialog, "46", EClose::Enter);
        });
        QTest::mouseClick(dlg.ControlWidget(IDC_GOTO_PAGE), Qt::LeftButton);
        QCOMPARE(g_nCurrentPage, 46);
        QTRY_COMPARE(QApplication::activeWindow(), dlg.Widget());
        dlg.EndDialog(IDCANCEL);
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

// A link or a file that somebody else put in the working directory keeps its
// contents, nothing is created through a link, and the jump still works.
void GoToPageTest::leavesPlantedEntriesUntouched()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, otherFile);

    ScratchDir dir;
    StartOnPage5();
    const bool otherExists = otherFile != "created";
    if (otherExists)
        WriteFileBytes(otherFile, "keep");
    if (!linkTarget.isEmpty())
        QVERIFY(QFile::link(linkTarget, kGoToPageFileName));

    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        GoToPage(dlg, "46", EClose::GoButton);
        dlg.EndDialog(IDCANCEL);
    });

    QCOMPARE(g_nCurrentPage, 46);
    QVERIFY(!EntryExists(kGoToPageFileName));
    QCOMPARE(EntryExists(otherFile), otherExists);
    if (otherExists)
        QCOMPARE(ReadFileBytes(otherFile), std::string("keep"));
}

QTEST_MAIN(GoToPageTest)
#include "goto_page_test.moc"
