// What a screen reader hears: the names read back through Qt's accessibility
// interface, the same one the AT-SPI bridge serves to Orca.

#include "dialog_templates.h"
#include "one_control_dialog.h"
#include "page_cycle.h"
#include "qt/dialog_widget.h"
#include "reminder_app.h"
#include "reminder_dlg.h"
#include "resource.h"

#include <QAccessible>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <iterator>
#include <set>

namespace {

// The interface pointer is null when Qt has none for the object. The name then reads as empty, so
// a name check fails with a message instead of crashing.
QString AccessibleName(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Falls back to NoRole in the same way, which equals none of the roles the tests expect.
QAccessible::Role AccessibleRole(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

// Runs check while the main dialog is up, then leaves it as Escape does,
// which saves nothing.
template <class Check>
void WhileMainDialogIsUp(Check check)
{
    // Comes before the dialog is made: the page rows count their presses from "Page 1", so no page
    // may carry over from an earlier case.
    ResetPageState();
    CReminderDlg dlg;
    bool exposed = false;
    // Queued before DoModal, which does not return until the dialog ends, so the zero timer fires
    // inside the dialog's own event loop. The captured locals outlive it because DoModal runs in
    // this same frame.
    QTimer::singleShot(0, [&] {
        // The destructor ends the dialog on every way out of the lambda, a timed-out wait
        // included. Without it DoModal would go on waiting and the test would hang.
        struct Leave {
            CReminderDlg& dialog;
            ~Leave() { dialog.EndDialog(IDCANCEL); }
        } leave{dlg};
        exposed = QTest::qWaitForWindowExposed(dlg.Widget());
        if (exposed)
            check(dlg);
    });
    dlg.DoModal();
    // A failed wait means check never ran, and the case would pass without testing a thing. This
    // stands outside the lambda because a QVERIFY returns only from the function it is written in.
    QVERIFY2(exposed, "the main dialog never showed");
}

// The name Qt derives from a caption: "&x" is a mnemonic, "&&" a plain "&".
QString WithoutMnemonic(const char* caption)
{
    QString name;
    const QString text = QString::fromUtf8(caption);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skips the marker and appends whatever follows it: "&Save" gives "Save", and in "Fish &&
        // Chips" the second "&" is kept as text. A lone "&" at the very end has nothing after it
        // and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        name.append(text[i]);
    }
    return name;
}

}  // namespace

// Each slot with a _data partner runs once per row, and each row that needs the main dialog opens
// and closes a fresh one through WhileMainDialogIsUp. The expected names are spelled out or worked
// out from the templates, then compared with what QAccessible reports.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's own application object, and with it its reminder list.
        QCOMPARE(AfxGetApp(), static_cast<CWinApp*>(&theApp));
        // The dialog reads REMIND.TVL from the working directory.
        QVERIFY(m_home.isValid());
        // The working directory belongs to the whole process, so every dialog opened later starts
        // from this fresh, empty folder and not from a user's reminders.
        QVERIFY(QDir::setCurrent(m_home.path()));
    }

    // Runs after every row. Widgets may still exist at that point, but one still visible would
    // mean that a case left its window open.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty() || AllHidden()); }

    void editsAreNamedByColumnAndRow_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // Rows count from 1 both in the control ids and in the spoken names, so the second line's
        // day edit must read "Day, row 2".
        for (int row = 1; row <= kRowsPerPage; ++row) {
            const QString r = QString::number(row);
            QTest::addRow("month %d", row) << IdcMonth(row) << QStringLiteral("Month, row ") + r;
            QTest::addRow("day %d", row) << IdcDay(row) << QStringLiteral("Day, row ") + r;
            QTest::addRow("message %d", row) << IdcMessage(row) << QStringLiteral("Message, row ") + r;
        }
    }
    void editsAreNamedByColumnAndRow()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        WhileMainDialogIsUp([&](CReminderDlg& dlg) {
            QWidget* edit = dlg.ControlWidget(id);
            QVERIFY(edit);
            QCOMPARE(AccessibleRole(edit), QAccessible::EditableText);
            QCOMPARE(AccessibleName(edit), name);
        });
    }

    // Whatever edits the dialog grows, a screen reader must tell them apart.
    void everyEditHasItsOwnName()
    {
        WhileMainDialogIsUp([](CReminderDlg& dlg) {
            std::set<QString> names;
            // The search goes through all levels of children, so an edit nested inside another
            // widget is checked too.
            const QList<QLineEdit*> edits = dlg.Widget()->findChildren<QLineEdit*>();
            QVERIFY(!edits.isEmpty());
            for (QLineEdit* edit : edits) {
                const QString name = AccessibleName(edit);
                QVERIFY2(!name.isEmpty(), "an edit without a name");
                // insert reports false in second when the name is already in the set, which is how
                // a duplicate shows up.
                QVERIFY2(names.insert(name).second, qPrintable(QStringLiteral("two edits named ") + name));
            }
        });
    }

    void pageLabelIsAnnouncedWithItsPage_data()
    {
        QTest::addColumn<int>("steps");  // Next presses, or Previous presses when negative
        QTest::addColumn<QString>("name");
        QTest::newRow("first page") << 0 << QStringLiteral("Page 1");
        QTest::newRow("after Next") << 1 << QStringLiteral("Page 2");
        QTest::newRow("after Next twice") << 2 << QStringLiteral("Page 3");
        // Going back from page 1 wraps round to the last page, 46.
        QTest::newRow("Previous from the first page") << -1 << QStringLiteral("Page 46");
    }
    void pageLabelIsAnnouncedWithItsPage()
    {
        QFETCH(int, steps);
        QFETCH(QString, name);
        WhileMainDialogIsUp([&](CReminderDlg& dlg) {
            QWidget* label = dlg.ControlWidget(IDC_PAGE);
            QVERIFY(label);
            // The sign of steps picks the button and its size the number of clicks. With 0 the
            // Next button is looked up but never pressed.
            QWidget* button = dlg.ControlWidget(steps < 0 ? IDC_PREVIOUS : IDC_NEXT);
            for (int i = 0; i < std::abs(steps); ++i)
                QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(AccessibleRole(label), QAccessible::StaticText);
            QCOMPARE(AccessibleName(label), name);
        });
    }

    void buttonsAreNamedByTheirCaptions_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        // Rows come from the dialog template itself, so a button added there is covered without a
        // change here.
        for (int i = 0; i < g_dlgReminder.itemCount; ++i) {
            const DLGITEMTEMPLATE& item = g_dlgReminder.items[i];
            if (item.cls == EControlClass::Button)
                QTest::newRow(item.text) << item.id << WithoutMnemonic(item.text);
        }
    }
    void buttonsAreNamedByTheirCaptions()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        WhileMainDialogIsUp([&](CReminderDlg& dlg) {
            QWidget* button = dlg.ControlWidget(id);
            QVERIFY(button);
            QCOMPARE(AccessibleRole(button), QAccessible::Button);
            QCOMPARE(AccessibleName(button), name);
        });
    }

    // A caption's mnemonic marker is not read out; a doubled one is an "&".
    void captionMnemonicsAreNotReadOut_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("mnemonic") << QStringLiteral("&Save") << QStringLiteral("Save");
        QTest::newRow("doubled ampersand") << QStringLiteral("Fish && Chips") << QStringLiteral("Fish & Chips");
        QTest::newRow("ellipsis") << QStringLiteral("Go To Page...") << QStringLiteral("Go To Page...");
    }
    void captionMnemonicsAreNotReadOut()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        // The dialog is never shown; the name can be read from the widget as soon as it exists.
        COneControlDialog dialog(EControlClass::Button, caption, WS_TABSTOP, 60, 14, 80, 30);
        QCOMPARE(AccessibleName(dialog.Control()), name);
    }

private:
    // topLevelWidgets also lists hidden windows, hence the look at each one.
    static bool AllHidden()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                return false;
        }
        return true;
    }

    // A member, so that the folder lasts as long as the tests that run in it; it is removed with
    // the test object.
    QTemporaryDir m_home;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
