// Nothing is clipped: every caption fits its control in each dialog, at the
// scale factor and font resolution the test runs with (see CMakeLists.txt),
// because dialog units follow the font actually used.

#include "afx_dialog.h"
#include "afx_wnd.h"
#include "dialog_templates.h"
#include "one_control_dialog.h"
#include "qt/dialog_widget.h"
#include "resource.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <iterator>
#include <string>

// Lets a template pointer travel in a QVariant, which addColumn and QFETCH need. It has to stand
// at global scope, ahead of their first use.
Q_DECLARE_METATYPE(const DLGTEMPLATE*)

namespace {

// Measures in the widget's own font, so the result follows the scale and font resolution of the
// run.
int TextWidth(const QWidget* widget, const QString& text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}

// The caption as drawn: a mnemonic marker takes no room.
QString Drawn(const QString& caption)
{
    QString text = caption;
    // The order matters. Doubled markers are parked as \x01 first, or removing the single ones
    // would take them too: "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Asks the style for the room left inside the button's frame and padding, since the widget's full
// size would let clipped captions pass.
QRect ButtonTextArea(QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

// An empty text means no fault, so CheckControl can return {} for a control that fits and callers
// can test the result like a bool.
struct Fault {
    QString what;
    explicit operator bool() const { return !what.isEmpty(); }
};

// Picks the check by widget type and reports the first fault with the room available and the room
// needed. A widget of some other type, or a label showing a picture, passes unchecked.
Fault CheckControl(QWidget* widget)
{
    // Only the edit's message uses this: an edit has no caption to name it by, so its class and
    // position must do.
    const QString id = widget->metaObject()->className() + QStringLiteral(" at ") +
                       QString::number(widget->x()) + QLatin1Char(',') + QString::number(widget->y());
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QRect area = ButtonTextArea(button);
        const QString text = Drawn(button->text());
        if (TextWidth(button, text) > area.width() || button->fontMetrics().height() > area.height())
            return {QStringLiteral("\"%1\" does not fit its button (%2x%3 for %4x%5)")
                        .arg(text).arg(area.width()).arg(area.height())
                        .arg(TextWidth(button, text)).arg(button->fontMetrics().height())};
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && label->pixmap().isNull()) {
        const QRect area = label->contentsRect();
        if (TextWidth(label, label->text()) > area.width() || label->fontMetrics().height() > area.height())
            return {QStringLiteral("\"%1\" does not fit its label (%2x%3 for %4x%5)")
                        .arg(label->text()).arg(area.width()).arg(area.height())
                        .arg(TextWidth(label, label->text())).arg(label->fontMetrics().height())};
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The frame takes its width at the top and again at the bottom: an edit 24 high with a
        // frame of 2 leaves 20 for the text. Only the height is checked, because an edit scrolls
        // text that is too long.
        const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
        const int textHeight = edit->height() - 2 * frame;
        if (edit->fontMetrics().height() > textHeight)
            return {id + QStringLiteral(": an edit too low for its font (%1 for %2)")
                             .arg(textHeight).arg(edit->fontMetrics().height())};
    }
    return {};
}

}  // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The byte arrays from qgetenv are temporaries that live until the whole call has
        // finished, so the pointers from constData stay valid while the line is printed.
        qInfo("scale %s, font DPI %s, base units measured per dialog",
              qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData(),
              qgetenv("QT_FONT_DPI").isEmpty() ? "default" : qgetenv("QT_FONT_DPI").constData());
    }

    void captionsFit_data()
    {
        QTest::addColumn<const DLGTEMPLATE*>("dialogTemplate");
        QTest::newRow("main dialog") << &g_dlgReminder;
        QTest::newRow("About box") << &g_dlgAbout;
        QTest::newRow("Go To Page") << &g_dlgGoToPage;
    }
    void captionsFit()
    {
        QFETCH(const DLGTEMPLATE*, dialogTemplate);
        // The widget is built straight from the template, without DoModal, so the layout is
        // measured without showing a window.
        CDialog owner(dialogTemplate->id);
        afx::DialogWidget dialog(owner, *dialogTemplate, nullptr);
        qInfo("base units %d x %d, dialog %d x %d", dialog.Units().x, dialog.Units().y, dialog.width(), dialog.height());
        // Direct children only: geometry() is relative to the parent, so comparing it with the
        // dialog's rect would mean nothing for a widget nested deeper.
        const QList<QWidget*> controls = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // With no controls the loop would pass without having checked one.
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls) {
            const Fault fault = CheckControl(control);
            QVERIFY2(!fault, qPrintable(fault.what));
            QVERIFY2(dialog.rect().contains(control->geometry()), "a control reaches past the dialog");
        }
    }

    // The page label is 8 dialog units wide and shows up to "46".
    void everyPageNumberFitsThePageLabel()
    {
        CDialog owner(IDD_REMINDER_DIALOG);
        afx::DialogWidget dialog(owner, g_dlgReminder, nullptr);
        auto* label = qobject_cast<QLabel*>(dialog.Control(IDC_PAGE));
        QVERIFY(label);
        // Texts go in through the layer's own CStatic rather than QLabel::setText, so the label is
        // tested the way a dialog changes it.
        CStatic pageLabel;
        pageLabel.Attach(label);
        // Tries each number, because digits need not be equally wide in every font and the widest
        // page number need not be the last.
        for (int page = 1; page <= 46; ++page) {
            pageLabel.SetWindowText(CString(std::to_string(page)));
            const Fault fault = CheckControl(label);
            QVERIFY2(!fault, qPrintable(fault.what));
        }
    }

    // A static too narrow for its text, in whatever font, widens to show it
    // all, and never gets narrower than its template.
    void staticsWidenToTheirText_data()
    {
        // The first text is set when the dialog is built and the second through SetWindowText, so
        // the rows put the wide text on either path, or on neither.
        QTest::addColumn<QString>("templateText");
        QTest::addColumn<QString>("laterText");
        QTest::newRow("template text too wide") << QStringLiteral("Page 46 of 46") << QStringLiteral("1");
        QTest::newRow("later text too wide") << QStringLiteral("1") << QStringLiteral("Page 46 of 46");
        QTest::newRow("both fit") << QStringLiteral("1") << QStringLiteral("2");
    }
    void staticsWidenToTheirText()
    {
        QFETCH(QString, templateText);
        QFETCH(QString, laterText);
        COneControlDialog one(EControlClass::Static, templateText, SS_LEFT, 8, 8, 120, 20);
        afx::DialogWidget& dialog = one.Window();
        auto* label = qobject_cast<QLabel*>(one.Control());
        QVERIFY(label);
        // Repeats the position (5, 5) that COneControlDialog gives its control and the 8 x 8 size
        // passed above; these must change together.
        const int templateWidth = dialog.TemplateRect(5, 5, 8, 8).width();
        Fault fault = CheckControl(label);
        QVERIFY2(!fault, qPrintable(fault.what));
        CStatic control;
        control.Attach(label);
        control.SetWindowText(CString(laterText.toStdString()));
        fault = CheckControl(label);
        QVERIFY2(!fault, qPrintable(fault.what));
        // In the first row the text shrinks from "Page 46 of 46" to "1", yet the label must keep
        // at least its template width.
        QVERIFY(label->width() >= templateWidth);
        // Widening may only move the right edge; the left one stays where the template put it.
        QCOMPARE(label->x(), dialog.TemplateRect(5, 5, 8, 8).x());
    }
};


QTEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
