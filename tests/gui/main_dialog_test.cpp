// The main dialog as a user meets it: the page cycle on real paint requests,
// paging, the keys, and the three ways out with their effect on the file.

#include "gui_test_support.h"
#include "page_cycle.h"
#include "qt/dialog_widget.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Null while no window of the program has the keyboard focus.
QWidget* Focused() { return QApplication::focusWidget(); }

// Keys go to whichever widget has the focus, not to a chosen one, so the tests see where focus has
// really moved. Some widget must have it.
void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(Focused(), static_cast<Qt::Key>(key), modifiers);
}

// A list with a recognisable text in every field of slots 0..367.
CReminderList NumberedList()
{
    CReminderList list;
    for (int i = 0; i < kStoredSlotCount; ++i) {
        // Months run through 1 to 12 and days through 1 to 28, so every pair is a real date. Slot
        // 13, for example, gets month 2, day 14 and "entry 13".
        list.m_month[i] = CString(std::to_string(i % 12 + 1));
        list.m_day[i] = CString(std::to_string(i % 28 + 1));
        list.m_message[i] = CString("entry " + std::to_string(i));
    }
    return list;
}

// Counts the paint requests that reach the dialog.
class CCountingDlg : public CReminderDlg {
public:
    int m_nPaints = 0;

protected:
    // Counts first and then passes every message on; without the base call the dialog would never
    // run its page cycle.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT)
            ++m_nPaints;
        return CReminderDlg::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

// Most scripts act through clicks and keys and then look in three places: the fields, the global
// list g_reminders, and the bytes of REMIND.TVL. Checks inside a script leave only the script, so
// those after RunMainDialog still run when one of them fails.
class MainDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetProgram(); }
    // Runs after a failed test as well, so an open window is reported by the test that left it.
    void cleanup()
    {
        QVERIFY2(NoWindowLeftOpen(), "a window was left open");
    }

    void firstPaintShowsPageOneOfTheFile();
    void paintRequestCapturesTypedText();
    void typicalEditReachesTheFile();
    void pagingWrapsAndKeepsEdits();
    void noRepaintLoop();
    void keyRules_data();
    void keyRules();
    void tabOrderFollowsTheTemplate();
    void geometryFollowsTheTemplate();
    void monthAndDayStopAtTheVisibleWidth();
    void programTextIsNeverCut();
    void exitPaths_data();
    void exitPaths();
    void failedSaveKeepsTheDialogOpen_data();
    void failedSaveKeepsTheDialogOpen();
    void bytesSurviveTheFields();
    void menuKeyPressesNothingInAMessageBox();
};

void MainDialogTest::firstPaintShowsPageOneOfTheFile()
{
    ScratchDir dir;
    const CReminderList list = NumberedList();
    WriteFileBytes("REMIND.TVL", ExpectedFile(list, true));
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        QCOMPARE(PageLabel(dlg), QStringLiteral("1"));
        // Page 1 shows slots 0 to 7, so row 1 is slot 0.
        for (int row = 1; row <= 8; ++row) {
            QCOMPARE(MonthEdit(dlg, row)->text().toStdString(), list.m_month[row - 1].bytes());
            QCOMPARE(DayEdit(dlg, row)->text().toStdString(), list.m_day[row - 1].bytes());
            QCOMPARE(MessageEdit(dlg, row)->text().toStdString(), list.m_message[row - 1].bytes());
        }
        // The slots behind the stored ones have no record in the file and must be empty after
        // loading.
        for (int i = 0; i < kSlotCount; ++i)
            QCOMPARE(g_reminders.m_message[i].bytes(), i < kStoredSlotCount ? list.m_message[i].bytes() : "");
        dlg.EndDialog(IDCANCEL);
    });
}

void MainDialogTest::paintRequestCapturesTypedText()
{
    ScratchDir dir;
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
        TypeInto(MessageEdit(dlg, 3), "typed");
        // Typing alone changes just the edit. Row 3 of page 2 is slot 10 (8 + 2), and it stays
        // empty until the next page cycle.
        QVERIFY(g_reminders.m_message[10].IsEmpty());
        // Minimising and restoring makes the window system ask for a paint.
        dlg.Widget()->showMinimized();
        dlg.Widget()->showNormal();
        // The paint request arrives through the event loop some time after showNormal, so the
        // check is repeated until it has been handled.
        QTRY_COMPARE(g_reminders.m_message[10].bytes(), std::string("typed"));
        QCOMPARE(MessageEdit(dlg, 3)->text(), QStringLiteral("typed"));
        dlg.EndDialog(IDCANCEL);
    });
}

// Follows one text from the field to the list, to the file and back into a second dialog.
void MainDialogTest::typicalEditReachesTheFile()
{
    ScratchDir dir;
    {
        CReminderDlg dlg;
        const int result = RunMainDialog(dlg, [&] {
            QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
            TypeInto(MessageEdit(dlg, 3), "Dentist");
            QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
            // Leaving page 2 has captured its fields, before anything is saved.
            QCOMPARE(g_reminders.m_message[10].bytes(), std::string("Dentist"));
            QCOMPARE(PageLabel(dlg), QStringLiteral("3"));
            // Row 3 of page 3 is another slot, so the text from page 2 must not remain in the
            // field.
            QVERIFY(MessageEdit(dlg, 3)->text().isEmpty());
            QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
        });
        QCOMPARE(result, IDOK);
    }
    CReminderList expected;
    expected.m_message[10] = "Dentist";
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));

    // Empties the list in memory, so that "Dentist" can reach the second dialog only through the
    // file.
    ResetProgram();
    CReminderDlg again;
    RunMainDialog(again, [&] {
        QTest::mouseClick(Button(again, IDC_NEXT), Qt::LeftButton);
        QCOMPARE(MessageEdit(again, 3)->text(), QStringLiteral("Dentist"));
        again.EndDialog(IDCANCEL);
    });
}

void MainDialogTest::pagingWrapsAndKeepsEdits()
{
    ScratchDir dir;
    WriteFileBytes("REMIND.TVL", ExpectedFile(CReminderList(), true));
    const std::string before = ReadFileBytes("REMIND.TVL");
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        QTest::mouseClick(Button(dlg, IDC_PREVIOUS), Qt::LeftButton);
        QCOMPARE(PageLabel(dlg), QStringLiteral("46"));
        QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
        QCOMPARE(PageLabel(dlg), QStringLiteral("1"));
        // Type on every page, then go round once more and find each text.
        for (int page = 1; page <= 46; ++page) {
            // The row changes with the page, so a text that landed on a wrong page would be
            // noticed: page 1 uses row 2, page 8 row 1, page 46 row 7 (46 % 8 + 1).
            TypeInto(DayEdit(dlg, page % 8 + 1), QString::number(page));
            QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
        }
        QCOMPARE(PageLabel(dlg), QStringLiteral("1"));
        // Page 1 is showing, so the first click on Previous wraps to 46 and the loop counts down
        // from there.
        for (int page = 46; page >= 1; --page) {
            QTest::mouseClick(Button(dlg, IDC_PREVIOUS), Qt::LeftButton);
            QCOMPARE(PageLabel(dlg), QString::number(page));
            QCOMPARE(DayEdit(dlg, page % 8 + 1)->text(), QString::number(page));
            QCOMPARE(g_reminders.m_day[SlotOfRow(page, page % 8 + 1)].bytes(), std::to_string(page));
        }
        // Paging keeps the edits in memory and leaves the file alone.
        QCOMPARE(ReadFileBytes("REMIND.TVL"), before);
        dlg.EndDialog(IDCANCEL);
    });
}

void MainDialogTest::noRepaintLoop()
{
    ScratchDir dir;
    CCountingDlg dlg;
    RunMainDialog(dlg, [&] {
        TypeInto(MessageEdit(dlg, 1), "children repaint, the dialog is not asked to");
        // Taken after the typing, so a paint request that the typing caused at once is already
        // counted.
        const int settled = dlg.m_nPaints;
        QTest::qWait(300);
        QCOMPARE(dlg.m_nPaints, settled);
        // At least one, because the script starts only after the first paint; a dialog that asked
        // for its own repaint would go far beyond two.
        QVERIFY(settled >= 1 && settled <= 2);
        dlg.EndDialog(IDCANCEL);
    });
}

// Return and keypad Enter press the focused button, and in an edit they press OK. Escape cancels
// from everywhere. The outcome is a word that keyRules turns into the expected page, result and
// file.
void MainDialogTest::keyRules_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    const struct {
        const char* name;
        int focusId;
    } focuses[] = {{"month edit", IdcMonth(1)}, {"message edit", IdcMessage(4)}, {"Next", IDC_NEXT},
                   {"Previous", IDC_PREVIOUS}, {"OK", IDOK}};
    for (const auto& f : focuses) {
        // This relies on the ids of the edits being lower than IDC_NEXT; OK has a low id too and
        // is named separately.
        const bool onButton = f.focusId >= IDC_NEXT || f.focusId == IDOK;
        const QString enterOutcome = !onButton ? "ok" : f.focusId == IDC_NEXT ? "next" : f.focusId == IDC_PREVIOUS ? "previous" : "ok";
        QTest::newRow(QByteArray(f.name) + ", Return") << f.focusId << int(Qt::Key_Return) << enterOutcome;
        QTest::newRow(QByteArray(f.name) + ", keypad Enter") << f.focusId << int(Qt::Key_Enter) << enterOutcome;
        QTest::newRow(QByteArray(f.name) + ", Escape") << f.focusId << int(Qt::Key_Escape) << QString("cancel");
        // In an edit, Space would type a blank, so only the buttons get this row.
        if (onButton)
            QTest::newRow(QByteArray(f.name) + ", Space") << f.focusId << int(Qt::Key_Space) << enterOutcome;
    }
}

void MainDialogTest::keyRules()
{
    QFETCH(int, focusId);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    ScratchDir dir;
    CReminderDlg dlg;
    const int result = RunMainDialog(dlg, [&] {
        // This text in slot 1 shows later whether the key captured or saved the page.
        TypeInto(MonthEdit(dlg, 2), "5");
        dlg.ControlWidget(focusId)->setFocus();
        QCOMPARE(Focused(), dlg.ControlWidget(focusId));
        Press(key);
        // Paging leaves the dialog open, so the script has to end it. For "ok" and "cancel" the
        // key itself must do so; otherwise the result is -2 and the comparison below fails.
        if (outcome == "next" || outcome == "previous") {
            QCOMPARE(PageLabel(dlg), outcome == "next" ? QStringLiteral("2") : QStringLiteral("46"));
            QCOMPARE(g_reminders.m_month[1].bytes(), std::string("5"));
            dlg.EndDialog(IDCANCEL);
        }
    });
    // The directory starts empty, so the file exists only if this run saved it. The paging
    // outcomes end with IDCANCEL and must not save either.
    const bool saved = QFile::exists("REMIND.TVL");
    if (outcome == "ok") {
        QCOMPARE(result, IDOK);
        CReminderList expected;
        expected.m_month[1] = "5";
        QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));
    } else {
        QCOMPARE(result, IDCANCEL);
        QVERIFY(!saved);
    }
}

// 8 rows of 3 edits and 6 buttons make 30 stops. Focus goes round them once forwards and once
// backwards.
void MainDialogTest::tabOrderFollowsTheTemplate()
{
    ScratchDir dir;
    std::vector<int> expected;
    for (int row = 1; row <= 8; ++row)
        expected.insert(expected.end(), {IdcMonth(row), IdcDay(row), IdcMessage(row)});
    expected.insert(expected.end(), {IDOK, IDC_NEXT, IDC_PREVIOUS, IDC_SORT_DATES, IDC_REMOVE_BLANKS, IDC_GOTO_PAGE});
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        QCOMPARE(Focused(), dlg.ControlWidget(IdcMonth(1)));
        for (std::size_t i = 1; i <= expected.size(); ++i) {
            Press(Qt::Key_Tab);
            // The index wraps at the end: after 30 tabs it is 30 % 30 = 0, the first month edit
            // again.
            QCOMPARE(Focused(), dlg.ControlWidget(expected[i % expected.size()]));
        }
        // Focus is back on the first stop, so the first Backtab must reach the last one,
        // expected[29].
        for (std::size_t i = expected.size(); i >= 1; --i) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(Focused(), dlg.ControlWidget(expected[i - 1]));
        }
        dlg.EndDialog(IDCANCEL);
    });
}

// Works out the pixel rectangles from the dialog units and the font without using the dialog's own
// conversion, so that an error there cannot hide.
void MainDialogTest::geometryFollowsTheTemplate()
{
    ScratchDir dir;
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        afx::DialogWidget* window = dlg.DialogWindow();
        const QFontMetrics metrics(window->font());
        const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // The average width of the 52 letters, rounded to the nearest pixel: 364 gives (14 + 1) /
        // 2 = 7, and 390 gives (15 + 1) / 2 = 8 for an average of 7.5.
        const int unitX = (letters / 26 + 1) / 2;
        const int unitY = metrics.height();
        // A horizontal dialog unit is a quarter of unitX and a vertical one an eighth of unitY;
        // adding half the divisor rounds. With unitY 15, a height of 221 gives (3315 + 4) / 8 =
        // 414.
        auto px = [](int du, int unit, int per) { return (du * unit + per / 2) / per; };
        const DLGTEMPLATE* t = AfxFindDialogTemplate(IDD_REMINDER_DIALOG);
        QCOMPARE(t->itemCount, 35);
        QCOMPARE(window->size(), QSize(px(332, unitX, 4), px(221, unitY, 8)));
        for (int i = 0; i < t->itemCount; ++i) {
            const DLGITEMTEMPLATE& item = t->items[i];
            const QRect expected(px(item.x, unitX, 4), px(item.y, unitY, 8), px(item.cx, unitX, 4), px(item.cy, unitY, 8));
            QCOMPARE(window->ControlAt(i)->geometry(), expected);
        }
        // Maximising moves nothing.
        window->showMaximized();
        // Gives the window system time to deliver the new size before the positions are read.
        QTest::qWait(50);
        for (int i = 0; i < t->itemCount; ++i)
            QCOMPARE(window->ControlAt(i)->pos(), QPoint(px(t->items[i].x, unitX, 4), px(t->items[i].y, unitY, 8)));
        window->showNormal();
        dlg.EndDialog(IDCANCEL);
    });
}

void MainDialogTest::monthAndDayStopAtTheVisibleWidth()
{
    ScratchDir dir;
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        // W is a wide letter, so 40 of them go far beyond a month or day edit.
        const QString wide(40, QLatin1Char('W'));
        TypeInto(MonthEdit(dlg, 1), wide);
        TypeInto(MessageEdit(dlg, 1), wide);
        // How many fit depends on the font, so the number is measured here and reused for the day
        // edit below.
        const int typed = static_cast<int>(MonthEdit(dlg, 1)->text().size());
        QVERIFY2(typed > 0 && typed < 40, qPrintable(QString::number(typed)));
        // The message edit has no such limit and takes all 40.
        QCOMPARE(MessageEdit(dlg, 1)->text(), wide);

        // A paste stops at the same width, keeping what fits.
        QApplication::clipboard()->setText(wide);
        DayEdit(dlg, 1)->setFocus();
        QTest::keyClick(DayEdit(dlg, 1), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(DayEdit(dlg, 1)->text().size(), typed);
        QTest::keyClick(DayEdit(dlg, 1), Qt::Key_Backspace);
        QTest::keyClicks(DayEdit(dlg, 1), "iiii");
        // One letter removed and four typed give at most typed - 1 + 4 = typed + 3.
        QVERIFY(DayEdit(dlg, 1)->text().size() <= typed + 3);
        dlg.EndDialog(IDCANCEL);
    });
}

// The width limit holds for what the user enters. Text that the program loads from the file must
// be shown whole, or the next save would shorten the entry.
void MainDialogTest::programTextIsNeverCut()
{
    ScratchDir dir;
    CReminderList list;
    list.m_month[0] = CString(std::string(60, 'M'));
    list.m_message[0] = CString(std::string(100000, 'x'));
    WriteFileBytes("REMIND.TVL", ExpectedFile(list, true));
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        QCOMPARE(MonthEdit(dlg, 1)->text().size(), 60);
        QCOMPARE(MessageEdit(dlg, 1)->text().size(), 100000);
        // The cursor stands at the start, so the beginning of an over-long text is what shows.
        QCOMPARE(MonthEdit(dlg, 1)->cursorPosition(), 0);
        // The over-wide text can shrink but not grow.
        MonthEdit(dlg, 1)->setFocus();
        MonthEdit(dlg, 1)->end(false);
        QTest::keyClick(MonthEdit(dlg, 1), Qt::Key_Backspace);
        QTest::keyClicks(MonthEdit(dlg, 1), "MM");
        // 60 letters less one are 59; both new ones are refused because the text is still too
        // wide.
        QCOMPARE(MonthEdit(dlg, 1)->text().size(), 59);
        dlg.EndDialog(IDCANCEL);
    });
}

void MainDialogTest::exitPaths_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK saves month-first") << "ok";
    QTest::newRow("close request saves day-first") << "close";
    QTest::newRow("Escape saves nothing") << "escape";
}

// All three ways out start from the same unsaved edit on page 7, which six clicks on Next reach.
void MainDialogTest::exitPaths()
{
    QFETCH(QString, how);
    ScratchDir dir;
    const CReminderList original = NumberedList();
    WriteFileBytes("REMIND.TVL", ExpectedFile(original, true));
    const std::string before = ReadFileBytes("REMIND.TVL");
    CReminderDlg dlg;
    const int result = RunMainDialog(dlg, [&] {
        for (int i = 0; i < 6; ++i)
            QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
        QCOMPARE(PageLabel(dlg), QStringLiteral("7"));
        // TypeInto appends, so the loaded text "entry 49" has to go first.
        MessageEdit(dlg, 2)->clear();
        TypeInto(MessageEdit(dlg, 2), "typed on page 7");
        if (how == "ok")
            QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
        else if (how == "close")
            SendWindowClose(dlg.Widget());
        else
            Press(Qt::Key_Escape);
    });
    CReminderList expected = original;
    // Row 2 of page 7 is slot 6 * 8 + 1 = 49.
    expected.m_message[SlotOfRow(7, 2)] = "typed on page 7";
    if (how == "ok") {
        QCOMPARE(result, IDOK);
        QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));
    } else if (how == "close") {
        // A close request also ends with IDCANCEL although it saves, so the result alone does not
        // tell whether the file was written.
        QCOMPARE(result, IDCANCEL);
        QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, false));
    } else {
        QCOMPARE(result, IDCANCEL);
        QCOMPARE(ReadFileBytes("REMIND.TVL"), before);
    }
}

void MainDialogTest::failedSaveKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("viaClose");
    QTest::newRow("OK") << false;
    QTest::newRow("close request") << true;
}

// A failed save must lose nothing: the dialog stays open, the field keeps its text, and the list
// already holds it.
void MainDialogTest::failedSaveKeepsTheDialogOpen()
{
    QFETCH(bool, viaClose);
    ScratchDir dir;
    // A directory where the file should be: no writer can replace it.
    QVERIFY(QDir().mkdir("REMIND.TVL"));
    CReminderDlg dlg;
    const int result = RunMainDialog(dlg, [&] {
        TypeInto(MessageEdit(dlg, 1), "keep me");
        // The click or close request returns only after the message box has been answered, so the
        // checks below see the dialog after the failed attempt.
        const QString shown = MessageShownBy(dlg.Widget(), [&] {
            if (viaClose)
                SendWindowClose(dlg.Widget());
            else
                QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
        });
        QVERIFY2(shown.contains("\"REMIND.TVL\""), qPrintable(shown));
        QVERIFY(dlg.Widget()->isVisible());
        QCOMPARE(MessageEdit(dlg, 1)->text(), QStringLiteral("keep me"));
        QCOMPARE(g_reminders.m_message[0].bytes(), std::string("keep me"));
        // Once the obstacle is gone, the next try saves.
        QVERIFY(QDir().rmdir("REMIND.TVL"));
        // Both rows finish with OK, whichever way the first attempt went, so the file is expected
        // month-first in both.
        QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
    });
    QCOMPARE(result, IDOK);
    CReminderList expected;
    expected.m_message[0] = "keep me";
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, true));
}

// Entries are bytes in the file but Unicode in the fields. Loading a page and saving it unedited
// must give back the same bytes, whatever encoding they were in.
void MainDialogTest::bytesSurviveTheFields()
{
    ScratchDir dir;
    CReminderList list;
    list.m_message[0] = CString(std::string("caf\xE9 \x80 5\xA3", 9));       // Windows-1252
    list.m_message[1] = CString(std::string("\xC3\xA9t\xC3\xA9", 5));         // UTF-8
    // The length is given explicitly because a plain C string would end at the NUL, after one byte
    // instead of five.
    list.m_message[2] = CString(std::string("a\0b\x81\xFF", 5));              // NUL and unassigned bytes
    WriteFileBytes("REMIND.TVL", ExpectedFile(list, true));
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        // A lone E9 is not valid UTF-8, so the text is read as Windows-1252, where 80 is the euro
        // sign and A3 the pound sign.
        QCOMPARE(MessageEdit(dlg, 1)->text(), QString::fromUtf8("caf\u00e9 \u20ac 5\u00a3"));
        // These bytes are valid UTF-8 and must be shown as three characters, not as five.
        QCOMPARE(MessageEdit(dlg, 2)->text(), QString::fromUtf8("\u00e9t\u00e9"));
        // OK captures the fields before saving, so all three texts make the way from bytes to
        // field and back.
        QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
    });
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(list, true));
}

void MainDialogTest::menuKeyPressesNothingInAMessageBox()
{
    ScratchDir dir;
    // The directory makes the save fail, which is what brings up the message box.
    QVERIFY(QDir().mkdir("REMIND.TVL"));
    CReminderDlg dlg;
    // Results are kept in flags and checked after the dialog has ended, when a failed check can no
    // longer leave the box unanswered.
    bool active = false;
    bool stillShown = false;
    RunMainDialog(dlg, [&] {
        WhenModalAppears(dlg.Widget(), [&](QWidget* box) {
            // No early return here: the box must be answered, or nothing ends.
            active = QTest::qWaitForWindowActive(box);
            // Alt+Space reaches the focused OK as Space unless something takes it.
            QTest::keyClick(box->focusWidget(), Qt::Key_Space, Qt::AltModifier);
            // Had Alt+Space pressed OK, the box would already be closed here.
            stillShown = box->isVisible();
            if (stillShown)
                QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
        // The failed save leaves the main dialog open, so the script ends it itself.
        dlg.EndDialog(IDCANCEL);
    });
    QVERIFY(active);
    QVERIFY(stillShown);
}

QTEST_MAIN(MainDialogTest)
#include "main_dialog_test.moc"
