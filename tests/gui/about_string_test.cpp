// The About item's text comes from string 101. When that string is missing
// or empty, the system menu gets neither the separator nor the item. This
// program carries its own string table, so that each test can choose what
// string 101 holds.

#include "gui_test_support.h"
#include "menu_keys.h"
#include "reminder_dlg.h"
#include "resource.h"

#include <QApplication>
#include <QMenu>
#include <QtTest>

namespace {

const char* g_pszAboutString = nullptr;

}  // namespace

const char* AfxFindString(UINT id)
{
    return id == IDS_ABOUTBOX ? g_pszAboutString : nullptr;
}

class AboutStringTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetProgram(); }
    void cleanup()
    {
        g_pszAboutString = nullptr;
        QVERIFY2(NoWindowLeftOpen(), "a window was left open");
    }

    void menuFollowsString101_data();
    void menuFollowsString101();
};

void AboutStringTest::menuFollowsString101_data()
{
    const QStringList standard = {"&Restore (grey)", "&Move", "&Size (grey)", "Mi&nimize", "Ma&ximize", "-",
                                  "&Close\tAlt+F4"};
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("no string 101") << QByteArray() << false << standard;
    QTest::newRow("empty string 101") << QByteArray("") << true << standard;
    QTest::newRow("another text, kept as it is")
        << QByteArray("&Info && credits...") << true << (standard + QStringList{"-", "&Info && credits..."});
}

void AboutStringTest::menuFollowsString101()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, present);
    QFETCH(QStringList, lines);
    g_pszAboutString = present ? text.constData() : nullptr;
    ScratchDir dir;
    CReminderDlg dlg;
    RunMainDialog(dlg, [&] {
        Press(Qt::Key_Space, Qt::AltModifier);
        QMenu* menu = ShownMenu();
        QVERIFY(menu);
        QCOMPARE(MenuLines(menu), lines);
        Press(Qt::Key_Escape);
        QTRY_VERIFY(!OpenMenu());
        Press(Qt::Key_Escape);
    });
}

QTEST_MAIN(AboutStringTest)
#include "about_string_test.moc"
