// The main dialog's system menu, the About box, the program icon and the
// help window, driven from the keyboard as a user would.

#include "gui_test_support.h"
#include "menu_keys.h"
#include "page_cycle.h"
#include "qt/dialog_widget.h"
#include "qt/icon.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Reads the text boxes of the page on show into one flat list, row by row, with month, day and
// message in turn. Rows count from 1, so the message of row 3 is at index (3 - 1) * 3 + 2 = 8. Two
// calls give equal lists only when the page shows the same text both times.
QStringList FieldTexts(CReminderDlg& dlg)
{
    QStringList texts;
    for (int row = 1; row <= kRowsPerPage; ++row)
        texts << MonthEdit(dlg, row)->text() << DayEdit(dlg, row)->text() << MessageEdit(dlg, row)->text();
    return texts;
}

// Hidden entries count too, so a temporary file whose name starts with a dot would show up as a
// difference.
QStringList DirectoryEntries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Fills every stored slot with text that tells it apart: the message carries the slot number,
// while month and day cycle. Slot 30 gets month 30 % 12 + 1 = 7, day 30 % 28 + 1 = 3 and "entry
// 30". Days stop at 28, so each one exists in every month.
CReminderList NumberedList()
{
    CReminderList list;
    for (int i = 0; i < kStoredSlotCount; ++i) {
        list.m_month[i] = CString(std::to_string(i % 12 + 1));
        list.m_day[i] = CString(std::to_string(i % 28 + 1));
        list.m_message[i] = CString("entry " + std::to_string(i));
    }
    return list;
}

// The order counts, because the whole list is compared with the open menu. A "-" stands for a
// separator, and the part after the tab is the shortcut shown beside the item.
const QStringList kMainMenuNormal = {
    "&Restore (grey)", "&Move", "&Size (grey)", "Mi&nimize", "Ma&ximize", "-", "&Close\tAlt+F4", "-",
    "&About Tovalen...",
};

// Records every system command that reaches the main dialog's handler.
class CRecordingDlg : public CReminderDlg {
public:
    std::vector<UINT> m_commands;

protected:
    // The command is noted before it is passed on, since the base handler may run a whole About
    // box before it returns. Passing it on is needed for the command to take effect; without that
    // the menu would not even open.
    void OnSysCommand(UINT nID, LPARAM lParam)
    {
        m_commands.push_back(nID);
        CReminderDlg::OnSysCommand(nID, lParam);
    }

    DECLARE_MESSAGE_MAP()
};

// The map is what routes the message to the recording handler, as in MFC, where OnSysCommand is
// not virtual. Naming CReminderDlg as the base leaves its other messages to its own map.
BEGIN_MESSAGE_MAP(CRecordingDlg, CReminderDlg)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

// As WhenModalAppears; the window and any menu over it are closed
// afterwards even when a check in `action` failed, so no test hangs.
void WhenModalAppearsThenClose(QWidget* except, const std::function<void(QWidget*)>& action)
{
    // The action is captured by value, because the window may come up after this function has
    // returned and the caller's temporary is gone.
    WhenModalAppears(except, [action](QWidget* modal) {
        // The action may close and destroy the window, so the pointer has to turn null by itself
        // before it is looked at again below.
        const QPointer<QWidget> guard(modal);
        if (WaitUntilActive(modal))
            action(modal);
        else
            QFAIL("the new window did not become active");
        // A failed check inside the action returns from the action only, so control still gets
        // here. The menu goes first because it lies over the dialog; the dialog is then rejected
        // only if it still exists and is visible.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (auto* dialog = qobject_cast<QDialog*>(guard.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Closes every About box that comes up over the main dialog and counts them.
struct AboutWatch {
    int seen = 0;
    QString title;
};

// Counts whatever modal window comes up over the main one, without checking that it is the About
// box; the title is kept so that a test can check that itself. The counts are shared because a
// watch that never fires can outlive the test function that set it.
void WatchForAbout(QWidget* mainWindow, const std::shared_ptr<AboutWatch>& watch)
{
    WhenModalAppears(mainWindow, [mainWindow, watch](QWidget* modal) {
        ++watch->seen;
        // The title is read before Escape is sent, as the window may be gone afterwards.
        watch->title = modal->windowTitle();
        QTest::keyClick(modal, Qt::Key_Escape);
        // Sets the watch again from inside the handler, so that a second box would be closed and
        // counted instead of blocking the test.
        WatchForAbout(mainWindow, watch);
    });
}

}  // namespace

// Qt Test runs the private slots as tests and calls init and cleanup around each data row, not
// just each function. A slot ending in _data supplies the rows for the slot of the same name
// without that ending.
class AboutMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetProgram(); }
    void cleanup()
    {
        QVERIFY2(NoWindowLeftOpen(), "a window was left open");
    }

    void menuItems_data();
    void menuItems();
    void menuKeysPressNothing_data();
    void menuKeysPressNothing();
    void menuCommandsReachTheHandler_data();
    void menuCommandsReachTheHandler();
    void aboutCommandIgnoresTheLowBits_data();
    void aboutCommandIgnoresTheLowBits();
    void aboutBox();
    void aboutLeavesEverythingUnchanged_data();
    void aboutLeavesEverythingUnchanged();
    void closeFromTheMenuSavesDayFirst_data();
    void closeFromTheMenuSavesDayFirst();
    void programIcon();
    void helpWindowListsTheKeys();
};

void AboutMenuTest::menuItems_data()
{
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("normal window") << false << kMainMenuNormal;
    // Maximizing makes Restore available and greys Move, Size and Maximize; Minimize, Close and
    // About can be chosen in both states.
    QTest::newRow("maximized window") << true
                                      << QStringList{"&Restore", "&Move (grey)", "&Size (grey)", "Mi&nimize",
                                                     "Ma&ximize (grey)", "-", "&Close\tAlt+F4", "-",
                                                     "&About Tovalen..."};
}

void AboutMenuTest::menuItems()
{
    QFETCH(bool, maximized);
    QFETCH(QStringList, lines);
    ScratchDir dir;
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        if (maximized) {
            dlg.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
            // The window system may change the state some time after the command, and the menu's
            // grey items depend on it, so the menu must not be opened before this holds.
            QTRY_VERIFY(dlg.Widget()->isMaximized());
        }
        // Remembered before the menu opens, so that the check after Escape can tell whether the
        // keyboard went back to the same control.
        QWidget* focus = QApplication::focusWidget();
        Press(Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = ShownMenu();
        QVERIFY(menu);
        QCOMPARE(MenuLines(menu), lines);
        QVERIFY(menu->defaultAction());
        QCOMPARE(menu->defaultAction()->text(), QStringLiteral("&Close\tAlt+F4"));
        // Escape closes the menu only; the dialog stays, with its focus.
        Press(Qt::Key_Escape);
        QTRY_VERIFY(!OpenMenu());
        QVERIFY(dlg.Widget()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        Press(Qt::Key_Escape);
    });
}

void AboutMenuTest::menuKeysPressNothing_data()
{
    QTest::addColumn<int>("focusId");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    const struct {
        const char* name;
        int id;
    } targets[] = {
        {"OK", IDOK},
        {"Next", IDC_NEXT},
        {"Previous", IDC_PREVIOUS},
        {"Go To Page", IDC_GOTO_PAGE},
        {"Put Dates In Order", IDC_SORT_DATES},
        {"Remove Blank Spaces", IDC_REMOVE_BLANKS},
        {"Month 1", IdcMonth(1)},
        {"Message 8", IdcMessage(8)},
    };
    // Eight controls with two key combinations each give 16 rows. Buttons are there because Space
    // would press them, and edits because Space would type into them.
    for (const auto& t : targets) {
        QTest::newRow(QByteArray("Alt+Space on ") + t.name) << t.id << int(Qt::AltModifier) << int(Qt::Key_Space);
        QTest::newRow(QByteArray("Shift+F10 on ") + t.name) << t.id << int(Qt::ShiftModifier) << int(Qt::Key_F10);
    }
}

// The menu opens, and the focused control never sees the key: no button is
// pressed and no space is typed.
void AboutMenuTest::menuKeysPressNothing()
{
    QFETCH(int, focusId);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    ScratchDir dir;
    WriteFileBytes("REMIND.TVL", ExpectedFile(NumberedList(), true));
    const std::string before = ReadFileBytes("REMIND.TVL");
    CReminderDlg dlg;
    const int result = RunMainDialog(dlg, [&] {
        // The spies listen for pressed, not clicked, so a key that only pushes a button down is
        // caught as well. They are held by pointer because a QSignalSpy, being a QObject, can be
        // neither copied nor moved.
        std::vector<std::unique_ptr<QSignalSpy>> presses;
        for (QPushButton* button : dlg.Widget()->findChildren<QPushButton*>())
            presses.push_back(std::make_unique<QSignalSpy>(button, &QPushButton::pressed));
        QWidget* focus = dlg.ControlWidget(focusId);
        focus->setFocus();
        // With the cursor at the end and nothing selected, a space that slipped through would be
        // added to the text and not replace it.
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            edit->end(false);
        const QStringList fields = FieldTexts(dlg);

        Press(key, Qt::KeyboardModifiers(modifiers));
        for (const auto& spy : presses)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(FieldTexts(dlg), fields);
        QVERIFY(ShownMenu());
        Press(Qt::Key_Escape);
        QTRY_VERIFY(!OpenMenu());

        // Next, Previous and Go To Page are among the targets, so an unchanged page number backs
        // up the spies.
        QCOMPARE(PageLabel(dlg), QStringLiteral("1"));
        QVERIFY(dlg.Widget()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), focus);
        Press(Qt::Key_Escape);
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(ReadFileBytes("REMIND.TVL"), before);
}

void AboutMenuTest::menuCommandsReachTheHandler_data()
{
    QTest::addColumn<QString>("accessKeys");  // one menu opening per key
    QTest::addColumn<QList<uint>>("commands");
    QTest::addColumn<QString>("outcome");
    // Opening the menu is itself a system command, so SC_KEYMENU comes before each choice. The
    // last SC_RESTORE in this row is not from the menu: the test sends it to bring the minimized
    // window back.
    QTest::newRow("Minimize") << "n" << QList<uint>{SC_KEYMENU, SC_MINIMIZE, SC_RESTORE} << "minimized";
    QTest::newRow("Maximize, then Restore")
        << "xr" << QList<uint>{SC_KEYMENU, SC_MAXIMIZE, SC_KEYMENU, SC_RESTORE} << "normal";
    QTest::newRow("Move") << "m" << QList<uint>{SC_KEYMENU, SC_MOVE} << "normal";
    // A grey item sends nothing, so only the opening of the menu is recorded.
    QTest::newRow("Size is greyed") << "s" << QList<uint>{SC_KEYMENU} << "normal";
    QTest::newRow("About") << "a" << QList<uint>{SC_KEYMENU, IDM_ABOUTBOX} << "about";
    QTest::newRow("Close") << "c" << QList<uint>{SC_KEYMENU, SC_CLOSE} << "closed";
}

// Every item goes to the dialog's OnSysCommand with its own identifier, and
// the standard ones then do what they say.
void AboutMenuTest::menuCommandsReachTheHandler()
{
    QFETCH(QString, accessKeys);
    QFETCH(QList<uint>, commands);
    QFETCH(QString, outcome);
    ScratchDir dir;
    CRecordingDlg dlg;
    auto about = std::make_shared<AboutWatch>();
    const int result = RunMainDialog(dlg, [&] {
        WatchForAbout(dlg.Widget(), about);
        for (const QChar key : accessKeys) {
            Press(Qt::Key_Space, Qt::AltModifier);
            QVERIFY(ShownMenu());
            QTest::keyClick(OpenMenu(), key.toLatin1());
            // A greyed item cannot be chosen: the menu stays open.
            if (OpenMenu())
                Press(Qt::Key_Escape);
            QTRY_VERIFY(!OpenMenu());
            // The chosen command is posted; let it arrive.
            QCoreApplication::processEvents();
            // The dialog has ended by now, so the checks on its window state and the EndDialog
            // call below must not run.
            if (outcome == "closed")
                return;
            // The second key of "xr" is Restore, which is grey until the window really is
            // maximized. Opening the menu too early would make that choice fail.
            if (key == 'x')
                QTRY_VERIFY(dlg.Widget()->isMaximized());
        }
        if (outcome == "minimized") {
            QTRY_VERIFY(dlg.Widget()->isMinimized());
            dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        }
        QTRY_VERIFY(!dlg.Widget()->isMinimized() && !dlg.Widget()->isMaximized());
        // Ends the dialog directly, which adds no system command to the recorded list.
        dlg.EndDialog(IDCANCEL);
    });
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(QList<uint>(dlg.m_commands.begin(), dlg.m_commands.end()), commands);
    // The watch was set for every row, so a command that wrongly opens the About box fails here
    // too.
    QCOMPARE(about->seen, outcome == "about" ? 1 : 0);
    // IDCANCEL is the result for the other rows as well, so it does not show that Close saved
    // anything; the file does.
    if (outcome == "closed")
        QVERIFY(QFile::exists("REMIND.TVL"));
}

void AboutMenuTest::aboutCommandIgnoresTheLowBits_data()
{
    QTest::addColumn<uint>("command");
    QTest::addColumn<bool>("opensAbout");
    // The command opens the box when its value with the low four bits cleared is 0x0010: 0x001F &
    // 0xFFF0 gives 0x0010, so all sixteen values from 0x0010 to 0x001F match.
    for (uint id = 0x0010; id <= 0x001F; ++id)
        QTest::newRow(qPrintable(QString("0x%1").arg(id, 4, 16, QChar('0')))) << id << true;
    // 0x000F and 0x0020 lie just outside the range. 0x0110 and 0x1010 differ from 0x0010 only in
    // higher bits, so they catch a mask that drops too much: 0x0110 & 0x00F0 would give 0x0010.
    for (uint id : {0x0000u, 0x000Fu, 0x0020u, 0x0110u, 0x1010u})
        QTest::newRow(qPrintable(QString("0x%1").arg(id, 4, 16, QChar('0')))) << id << false;
}

void AboutMenuTest::aboutCommandIgnoresTheLowBits()
{
    QFETCH(uint, command);
    QFETCH(bool, opensAbout);
    ScratchDir dir;
    CReminderDlg dlg;
    auto about = std::make_shared<AboutWatch>();
    RunMainDialog(dlg, [&] {
        // The watch has to be in place before the message is sent, because SendMessage does not
        // return until something closes the box.
        WatchForAbout(dlg.Widget(), about);
        // The About box runs inside the handler, so it has come and gone when
        // SendMessage returns.
        dlg.SendMessage(WM_SYSCOMMAND, command, 0);
        QVERIFY(dlg.Widget()->isVisible());
        Press(Qt::Key_Escape);
    });
    QCOMPARE(about->seen, opensAbout ? 1 : 0);
    if (opensAbout)
        QCOMPARE(about->title, QStringLiteral("About Tovalen"));
}

void AboutMenuTest::aboutBox()
{
    ScratchDir dir;
    CReminderDlg dlg;
    // Set only when the checks inside the box have run to their end. A failed check leaves just
    // the inner function, and a box that never appears would run none of them.
    bool checked = false;
    RunMainDialog(dlg, [&] {
        QWidget* mainWindow = dlg.Widget();
        WhenModalAppearsThenClose(mainWindow, [&](QWidget* box) {
            QCOMPARE(box->windowTitle(), QStringLiteral("About Tovalen"));
            QCOMPARE(box->parentWidget(), mainWindow);
            // Centred before it is shown, when its frame is not known yet:
            // off by at most half the frame.
            const QPoint offset = box->frameGeometry().center() - mainWindow->frameGeometry().center();
            // The frame's share is what frameGeometry has beyond geometry. With a frame 8 pixels
            // wide in total, the box may be off by 8 / 2 + 1 = 5 pixels; the extra one allows for
            // rounding.
            const QSize frame = box->frameGeometry().size() - box->geometry().size();
            QVERIFY2(qAbs(offset.x()) <= frame.width() / 2 + 1 && qAbs(offset.y()) <= frame.height() / 2 + 1,
                     qPrintable(QString("off centre by %1, %2; box %3 main %4").arg(offset.x()).arg(offset.y())
                     .arg(QDebug::toString(box->frameGeometry()), QDebug::toString(mainWindow->frameGeometry()))));

            QStringList texts;
            QLabel* iconLabel = nullptr;
            // The label with a picture is taken as the icon and the others as text, so the test
            // does not depend on where the icon comes among the labels.
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (!label->pixmap().isNull())
                    iconLabel = label;
                else
                    texts << label->text();
            }
            QVERIFY(iconLabel);
            QCOMPARE(iconLabel->pixmap().size(), QSize(32, 32));
            QCOMPARE(texts.size(), 2);
            QCOMPARE(texts.at(0), QStringLiteral("Tovalen Version 1.0"));
            QVERIFY(!texts.at(1).trimmed().isEmpty());

            auto* ok = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QVERIFY(ok);
            QCOMPARE(ok->text(), QStringLiteral("OK"));
            QVERIFY(ok->isDefault());

            // The main dialog takes no input while the box is up.
            QTest::keyClick(mainWindow->windowHandle(), Qt::Key_Escape);
            // The key went to the window handle and not to the widget, because modality blocks
            // input at window level; a key sent straight to the widget would bypass that. Had it
            // got through, Escape would have closed the main dialog.
            QCoreApplication::processEvents();
            QVERIFY(mainWindow->isVisible());
            QVERIFY(box->isVisible());

            // Alt+Space opens the box's own menu and does not press OK.
            Press(Qt::Key_Space, Qt::AltModifier);
            QVERIFY(ShownMenu());
            QCOMPARE(MenuLines(ShownMenu()), (QStringList{"&Move", "&Close\tAlt+F4"}));
            Press(Qt::Key_Escape);
            QTRY_VERIFY(!OpenMenu());
            QVERIFY(box->isVisible());

            // F1 here: help opens over the box and gives the keyboard back to it.
            QString helpOwner;
            // Must be set before F1 is pressed. The owner's title is compared right after the key
            // press with no wait, so help is expected to open and close within it.
            WhenModalAppearsThenClose(box, [&](QWidget* help) {
                helpOwner = help->parentWidget() ? help->parentWidget()->windowTitle() : QString();
                Press(Qt::Key_Escape);
            });
            Press(Qt::Key_F1);
            QCOMPARE(helpOwner, QStringLiteral("About Tovalen"));
            QVERIFY(WaitUntilActive(box));
            QCOMPARE(QApplication::focusWidget(), ok);

            checked = true;
            Press(Qt::Key_Return);
            QTRY_VERIFY(!box->isVisible());
        });
        Press(Qt::Key_Space, Qt::AltModifier);
        QVERIFY(ShownMenu());
        QTest::keyClick(OpenMenu(), 'a');
        QTRY_VERIFY(checked);
        // The main dialog has to be the active modal window again before Escape is pressed, as
        // that key is meant for it and not for the box.
        QTRY_VERIFY(QApplication::activeModalWidget() == dlg.Widget());
        QVERIFY(dlg.Widget()->isVisible());
        Press(Qt::Key_Escape);
    });
    QVERIFY(checked);
}

void AboutMenuTest::aboutLeavesEverythingUnchanged_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close box";
    QTest::newRow("its menu's Close") << "menu close";
    QTest::newRow("Alt+F4") << "alt+f4";
}

// However the About box is closed, the main dialog is as it was: same page,
// same unsaved text, and no file written.
void AboutMenuTest::aboutLeavesEverythingUnchanged()
{
    QFETCH(QString, how);
    ScratchDir dir;
    WriteFileBytes("REMIND.TVL", ExpectedFile(NumberedList(), true));
    const std::string before = ReadFileBytes("REMIND.TVL");
    // Listed after REMIND.TVL is written, so the file belongs to the expected entries and anything
    // added or removed later shows.
    const QStringList entries = DirectoryEntries();
    CReminderDlg dlg;
    bool closed = false;
    const int result = RunMainDialog(dlg, [&] {
        // Moving to page 2 and typing unsaved text gives the dialog a state that a reload or a
        // reset would visibly lose.
        QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
        QLineEdit* message = MessageEdit(dlg, 3);
        message->setFocus();
        message->clear();
        QTest::keyClicks(message, "Dentist");
        const QStringList fields = FieldTexts(dlg);

        WhenModalAppearsThenClose(dlg.Widget(), [&](QWidget* box) {
            // The words must match the data rows exactly. The last branch, Alt+F4, takes whatever
            // is left, so a new way of closing needs a branch of its own.
            if (how == "ok")
                QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
            else if (how == "enter")
                Press(Qt::Key_Return);
            else if (how == "escape")
                Press(Qt::Key_Escape);
            else if (how == "close box")
                SendWindowClose(box);
            else if (how == "menu close") {
                Press(Qt::Key_Space, Qt::AltModifier);
                QVERIFY(ShownMenu());
                QTest::keyClick(OpenMenu(), 'c');
            } else
                Press(Qt::Key_F4, Qt::AltModifier);
            QTRY_VERIFY(!box->isVisible());
            closed = true;
        });
        Press(Qt::Key_Space, Qt::AltModifier);
        QVERIFY(ShownMenu());
        QTest::keyClick(OpenMenu(), 'a');
        QTRY_VERIFY(closed);

        QVERIFY(dlg.Widget()->isVisible());
        QCOMPARE(PageLabel(dlg), QStringLiteral("2"));
        QCOMPARE(FieldTexts(dlg), fields);
        QCOMPARE(message->text(), QStringLiteral("Dentist"));
        // Checked while the dialog is still open, so that a write made by the About box is told
        // apart from one made on leaving; the file is read again after the dialog has ended.
        QCOMPARE(ReadFileBytes("REMIND.TVL"), before);
        QCOMPARE(DirectoryEntries(), entries);
        QTRY_COMPARE(QApplication::focusWidget(), message);
        Press(Qt::Key_Escape);
    });
    QVERIFY(closed);
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(ReadFileBytes("REMIND.TVL"), before);
}

void AboutMenuTest::closeFromTheMenuSavesDayFirst_data()
{
    // The keys of a row are pressed in order and must close the dialog by themselves. In the row
    // with arrows, the three Downs go from Move to Minimize, Maximize and Close, as separators are
    // passed over too.
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::newRow("Alt+Space, C") << QList<QKeyCombination>{Qt::ALT | Qt::Key_Space, QKeyCombination(Qt::Key_C)};
    QTest::newRow("Shift+F10, C") << QList<QKeyCombination>{Qt::SHIFT | Qt::Key_F10, QKeyCombination(Qt::Key_C)};
    // The keyboard starts on Move; Size is greyed and skipped.
    QTest::newRow("Alt+Space, arrows, Enter")
        << QList<QKeyCombination>{Qt::ALT | Qt::Key_Space, QKeyCombination(Qt::Key_Down),
                                  QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_Down),
                                  QKeyCombination(Qt::Key_Return)};
    QTest::newRow("Alt+F4") << QList<QKeyCombination>{Qt::ALT | Qt::Key_F4};
}

// The file starts in the form ExpectedFile gives for true and must end in the form for false, with
// one message changed. This shows both that the unsaved text was stored and that the whole file
// was written anew.
void AboutMenuTest::closeFromTheMenuSavesDayFirst()
{
    QFETCH(QList<QKeyCombination>, keys);
    ScratchDir dir;
    const CReminderList original = NumberedList();
    WriteFileBytes("REMIND.TVL", ExpectedFile(original, true));
    CReminderDlg dlg;
    const int result = RunMainDialog(dlg, [&] {
        QTest::mouseClick(Button(dlg, IDC_NEXT), Qt::LeftButton);
        MessageEdit(dlg, 1)->setFocus();
        MessageEdit(dlg, 1)->clear();
        QTest::keyClicks(MessageEdit(dlg, 1), "Party");
        for (const QKeyCombination key : keys)
            Press(key.key(), key.keyboardModifiers());
    });
    CReminderList expected = original;
    // The edit was made in row 1 of page 2, so the expected change belongs in the slot for that
    // page and row; the other slots must come back as they were.
    expected.m_message[SlotOfRow(2, 1)] = "Party";
    QCOMPARE(result, IDCANCEL);
    QCOMPARE(ReadFileBytes("REMIND.TVL"), ExpectedFile(expected, false));
}

void AboutMenuTest::programIcon()
{
    ScratchDir dir;
    CReminderDlg dlg;
    HICON programIcon = theApp.LoadIcon(IDR_MAINFRAME);
    QVERIFY(programIcon);
    // Handles are compared, not pictures, so this relies on LoadIcon giving the same handle each
    // time for the same identifier.
    QCOMPARE(dlg.m_hIcon, programIcon);
    RunMainDialog(dlg, [&] {
        QCOMPARE(dlg.GetIcon(TRUE), programIcon);
        QCOMPARE(dlg.GetIcon(FALSE), programIcon);
        QCOMPARE(reinterpret_cast<HICON>(dlg.SendMessage(WM_QUERYDRAGICON)), programIcon);

        const QIcon windowIcon = dlg.Widget()->windowIcon();
        // Both sizes must be present in the icon itself; otherwise pixmap would scale another size
        // and the colour count below would say little.
        const QList<QSize> sizes = windowIcon.availableSizes();
        QVERIFY(sizes.contains(QSize(32, 32)));
        QVERIFY(sizes.contains(QSize(16, 16)));
        for (const QSize size : {QSize(32, 32), QSize(16, 16)}) {
            const QImage image = windowIcon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            QSet<QRgb> colours;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) != 0)
                        colours.insert(image.pixel(x, y));
                }
            }
            // Counts the distinct colours of pixels that are not fully transparent. Three or more
            // rules out an empty or single-colour picture, and more than 16 would suggest blended
            // pixels from scaling.
            QVERIFY2(colours.size() > 2 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
        }

        // Minimised, a paint draws the icon centred, rounding as the old platform did.
        dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
        QTRY_VERIFY(dlg.Widget()->isMinimized());
        // Sent by hand, so the test does not depend on the window system asking a minimized window
        // to paint.
        dlg.SendMessage(WM_PAINT);
        const auto& paint = dlg.DialogWindow()->LastIconicPaint();
        QVERIFY(paint.has_value());
        QCOMPARE(paint->icon, programIcon);
        CRect client;
        dlg.GetClientRect(&client);
        // The 1 rounds an odd remainder up: a client width of 301 gives (301 - 32 + 1) / 2 = 135,
        // where plain halving would give 134. For a width of 300 both give 134.
        QCOMPARE(paint->position, QPoint((client.Width() - 32 + 1) / 2, (client.Height() - 32 + 1) / 2));
        dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        QTRY_VERIFY(!dlg.Widget()->isMinimized());
        Press(Qt::Key_Escape);
    });
}

void AboutMenuTest::helpWindowListsTheKeys()
{
    ScratchDir dir;
    CReminderDlg dlg;
    QStringList rows;
    bool stayedOpen = false;
    RunMainDialog(dlg, [&] {
        WhenModalAppearsThenClose(dlg.Widget(), [&](QWidget* help) {
            auto* grid = help->findChild<QGridLayout*>();
            QVERIFY(grid);
            // Relies on every grid row having a label in both columns. The texts are copied into a
            // list outside, since the window is gone when they are compared.
            for (int row = 0; row < grid->rowCount(); ++row) {
                auto* keys = qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget());
                auto* action = qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
                rows << keys->text() + " = " + action->text();
            }
            // Alt+Space must not press its OK either.
            Press(Qt::Key_Space, Qt::AltModifier);
            // Gives a queued close the chance to arrive before visibility is read; otherwise a
            // window about to close would still count as open.
            QCoreApplication::processEvents();
            stayedOpen = help->isVisible();
            Press(Qt::Key_Escape);
            QTRY_VERIFY(!help->isVisible());
        });
        Press(Qt::Key_F1);
        QTRY_VERIFY(!rows.isEmpty());
        QVERIFY(dlg.Widget()->isVisible());
        Press(Qt::Key_Escape);
    });
    QVERIFY(stayedOpen);
    const struct {
        const char* key;
        const char* action;
    } expected[] = {
        {"Enter", "Save and quit"},        {"OK", "Save and quit"},     {"Alt+F4", "Save and quit"},
        {"Close", "Save and quit"},        {"Escape", "Quit without saving"}, {"Tab", "Move between"},
        {"Alt+Space", "Open the window menu"},
    };
    for (const auto& e : expected) {
        // The left side of a row may name several keys: "Enter, OK = Save and quit" would match
        // both Enter and OK. Whole key names are compared, so Tab is not found inside Shift+Tab,
        // while the action need only start with the expected words.
        const bool listed = std::any_of(rows.begin(), rows.end(), [&e](const QString& row) {
            const QStringList parts = row.split(" = ");
            return parts.at(0).split(", ").contains(e.key) && parts.at(1).startsWith(e.action);
        });
        QVERIFY2(listed, qPrintable(QString("%1 is not listed: %2").arg(e.key, rows.join("; "))));
    }
    // Opening help and leaving with Escape must not create the file.
    QVERIFY(!QFile::exists("REMIND.TVL"));
}

// Supplies main with a QApplication and runs the slots. The .moc file included below is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AboutMenuTest)
#include "about_menu_test.moc"
