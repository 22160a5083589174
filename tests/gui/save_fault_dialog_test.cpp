// The main dialog when a step of the save fails inside the file system (the
// fault injection of tests/faults): OK shows the message with the system's
// reason, the dialog stays open with what was typed, REMIND.TVL is
// byte-identical and no temporary file is left; once the fault is gone, OK
// saves.

#include "fault_injection.h"
#include "gui_test_support.h"
#include "reminder_dlg.h"
#include "reminder_list.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <cstring>

Q_DECLARE_METATYPE(ESysCall)

namespace {

CReminderList OldList()
{
    CReminderList list;
    list.m_month[0] = "12", list.m_day[0] = "25", list.m_message[0] = "Party";
    list.m_month[367] = "1", list.m_day[367] = "1", list.m_message[367] = "last";
    return list;
}

}  // namespace

class SaveFaultDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ResetProgram(); }
    void cleanup()
    {
        DisarmFaults();
        QVERIFY2(NoWindowLeftOpen(), "a window was left open");
    }

    void failedStepKeepsTheDialogOpen_data();
    void failedStepKeepsTheDialogOpen();
};

void SaveFaultDialogTest::failedStepKeepsTheDialogOpen_data()
{
    QTest::addColumn<ESysCall>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("viaClose");
    const struct {
        const char* m_szStep;
        ESysCall m_call;
    } steps[] = {{"create", ESysCall::Open}, {"write", ESysCall::Write}, {"fsync", ESysCall::Fsync},
                 {"rename", ESysCall::Rename}};
    const struct {
        const char* m_szName;
        int m_nError;
    } errors[] = {{"ENOSPC", ENOSPC}, {"EACCES", EACCES}, {"EROFS", EROFS}, {"EIO", EIO}};
    for (const auto& step : steps)
        for (const auto& error : errors)
            QTest::newRow(QByteArray("OK, ") + step.m_szStep + " fails with " + error.m_szName)
                << step.m_call << error.m_nError << false;
    QTest::newRow("close request, write fails with ENOSPC") << ESysCall::Write << ENOSPC << true;
}

void SaveFaultDialogTest::failedStepKeepsTheDialogOpen()
{
    QFETCH(ESysCall, call);
    QFETCH(int, error);
    QFETCH(bool, viaClose);
    ScratchDir dir;
    const CReminderList old = OldList();
    WriteFileBytes("REMIND.TVL", ExpectedFile(old, true));
    const std::string before = ReadFileBytes("REMIND.TVL");
    // Only the calls on the scratch directory count, whatever else the
    // process does meanwhile; the first of the step's kind is the one to fail.
    SFault fault{call, 1, error};
    fault.m_strUnder = QDir(QDir::currentPath()).canonicalPath().toStdString();
    fault.m_bWritingOpensOnly = true;

    CReminderDlg dlg;
    QString shown;
    const int result = RunMainDialog(dlg, [&] {
        TypeInto(MessageEdit(dlg, 1), " at eight");
        WhenModalAppears(dlg.Widget(), [&](QWidget* box) {
            DisarmFaults();
            shown = qobject_cast<QMessageBox*>(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        ArmFaults({fault});
        if (viaClose)
            SendWindowClose(dlg.Widget());
        else
            QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
        DisarmFaults();
        const QString reason = QString::fromLocal8Bit(std::strerror(error));
        QVERIFY2(shown.startsWith(QString("Cannot save \"REMIND.TVL\": %1.").arg(reason)), qPrintable(shown));
        QVERIFY(dlg.Widget()->isVisible());
        QCOMPARE(MessageEdit(dlg, 1)->text(), QStringLiteral("Party at eight"));
        QVERIFY(ReadFileBytes("REMIND.TVL") == before);
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"REMIND.TVL"});
        QTest::mouseClick(Button(dlg, IDOK), Qt::LeftButton);
    });
    QCOMPARE(result, IDOK);
    CReminderList expected = old;
    expected.m_message[0] = "Party at eight";
    QVERIFY(ReadFileBytes("REMIND.TVL") == ExpectedFile(expected, true));
}

QTEST_MAIN(SaveFaultDialogTest)
#include "save_fault_dialog_test.moc"
