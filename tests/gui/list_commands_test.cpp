// Put Dates In Order and Remove Blank Spaces from the main dialog: the page's
// unsaved edits take part, the file is rewritten, and page 1 is shown.

#include "gui_test_support.h"
#include "page_cycle.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Needs page 1 to be showing: eleven clicks on Next lead from 1 to 12.
void GoToPage12(CReminderDlg& dlg)
{
    for (int i = 1; i < 12; ++i)
        QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
}

void Retype(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    // The first key replaces the selected text. With an empty text no key is sent and the
    // selection stays, so Delete has to clear it.
    QTest::keyClicks(edit, text);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
}

// Slot 0 is dated 5/5; page 12 (slots 88..95) gets its edits in the test.
CReminderList StartingList()
{
    CReminderList list;
    list.m_month[0] = "5", list.m_day[0] = "5", list.m_message[0] = "fifth of May";
    // Slot 90 is row 3 of page 12, since 11 full pages of 8 rows come before it: 11 * 8 + 2 = 90.
    list.m_month[90] = "9", list.m_day[90] = "9", list.m_message[90] = "ninth of September";
    return list;
}

}  // namespace

// The tests press a command button while page 12 still holds edits that no page change has
// captured, so the command must take them in itself. Afterwards the whole file is compared with a
// list built by hand, which also shows a stray change in any other stored slot.
class ListCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetProgram(); }

    void sortTakesInTheEditsSavesAndShowsPageOne();
    void removeBlanksTakesInTheEditsSavesAndShowsPageOne();
    void failedSaveIsReportedAndTheListStaysRearranged_data();
    void failedSaveIsReportedAndTheListStaysRearranged();
};

// Three entries lie apart in slots 0, 88 and 90, dated 5/5, 1/2 and 9/9. Sorted, they must fill
// slots 0 to 2 as 1/2, 5/5, 9/9, with no gap between them.
void ListCommandsTest::sortTakesInTheEditsSavesAndShowsPageOne()
{
    ScratchDir dir;
    WriteFileBytes("REMIND.TVL", ExpectedFile(StartingList(), true));
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        GoToPage12(dlg);
        // Row 1 of page 12 is slot 88: unsaved, and earliest in the year.
        Retype(MonthEdit(dlg, 1), "1");
        Retype(DayEdit(dlg, 1), "2");
        Retype(MessageEdit(dlg, 1), "typed on page 12");
        QTest::mouseClick(Button(dlg, IDC_SORT_DATES), Qt::LeftButton);
        QCOMPARE(qobject_cast<QLabel*>(dlg.m_staticPage.Widget())->text(), QStringLiteral("1"));
        QCOMPARE(MessageEdit(dlg, 1)->text(), QStringLiteral("typed on page 12"));
        QCOMPARE(MessageEdit(dlg, 2)->text(), QStringLiteral("fifth of May"));
        QCOMPARE(MessageEdit(dlg, 3)->text(), QStringLiteral("ninth of September"));
        // The dialog ends without its OK button, so the file compared below is the one the sort
        // wrote.
        dlg.EndDialog(IDCANCEL);
    });
    CReminderList expected;
    expected.m_month[0] = "1", expected.m_day[0] = "2", expected.m_message[0] = "typed on page 12";
    expected.m_month[1] = "5", expected.m_day[1] = "5", expected.m_message[1] = "fifth of May";
    expected.m_month[2] = "9", expected.m_day[2] = "9", expected.m_message[2] = "ninth of September";
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));
}

// Slot 90 loses only its month and keeps its day and message, yet the whole entry must go. Slot 95
// then moves up to slot 1, right behind the untouched slot 0.
void ListCommandsTest::removeBlanksTakesInTheEditsSavesAndShowsPageOne()
{
    ScratchDir dir;
    WriteFileBytes("REMIND.TVL", ExpectedFile(StartingList(), true));
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        GoToPage12(dlg);
        // Clearing the month of slot 90 drops it; slot 95 gets a whole entry.
        Retype(MonthEdit(dlg, 3), "");
        // A single blank is a text, not an empty field, so this entry counts as having a month and
        // is kept.
        Retype(MonthEdit(dlg, 8), " ");
        Retype(DayEdit(dlg, 8), "31");
        QTest::mouseClick(Button(dlg, IDC_REMOVE_BLANKS), Qt::LeftButton);
        QCOMPARE(qobject_cast<QLabel*>(dlg.m_staticPage.Widget())->text(), QStringLiteral("1"));
        QCOMPARE(MessageEdit(dlg, 1)->text(), QStringLiteral("fifth of May"));
        QCOMPARE(DayEdit(dlg, 2)->text(), QStringLiteral("31"));
        // Had slot 90 been kept, its day would stand in this row or the one above.
        QVERIFY(DayEdit(dlg, 3)->text().isEmpty());
        dlg.EndDialog(IDCANCEL);
    });
    CReminderList expected;
    expected.m_month[0] = "5", expected.m_day[0] = "5", expected.m_message[0] = "fifth of May";
    expected.m_month[1] = " ", expected.m_day[1] = "31";
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));
}

void ListCommandsTest::failedSaveIsReportedAndTheListStaysRearranged_data()
{
    QTest::addColumn<int>("buttonId");
    QTest::newRow("Put Dates In Order") << IDC_SORT_DATES;
    QTest::newRow("Remove Blank Spaces") << IDC_REMOVE_BLANKS;
}

// Slot 89 holds the only entry, so sorting and closing the gaps both bring it to slot 0, and one
// expectation serves both buttons.
void ListCommandsTest::failedSaveIsReportedAndTheListStaysRearranged()
{
    QFETCH(int, buttonId);
    ScratchDir dir;
    // A directory where the file should be: no save can replace it.
    QVERIFY(QDir().mkdir("REMIND.TVL"));
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        GoToPage12(dlg);
        Retype(MonthEdit(dlg, 2), "3");
        Retype(DayEdit(dlg, 2), "4");
        const QString shown =
            MessageShownBy(dlg.Widget(), [&] { QTest::mouseClick(Button(dlg, buttonId), Qt::LeftButton); });
        // A failed check leaves only this lambda; RunMainDialog then ends the dialog after its
        // waiting time.
        QVERIFY2(shown.contains("\"REMIND.TVL\""), qPrintable(shown));
        // The command rearranges the list in memory even though the file could not be written.
        QCOMPARE(g_reminders.m_month[0].bytes(), std::string("3"));
        QCOMPARE(DayEdit(dlg, 1)->text(), QStringLiteral("4"));
        // The next save tries again, and succeeds once it can.
        QVERIFY(QDir().rmdir("REMIND.TVL"));
        // OK saves the list as it now stands and also ends the dialog.
        QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
    });
    CReminderList expected;
    expected.m_month[0] = "3", expected.m_day[0] = "4";
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));
}

// The test class is declared in this source file, so its moc output is included after it, at the
// very end.
QTEST_MAIN(ListCommandsTest)
#include "list_commands_test.moc"
