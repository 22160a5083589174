#include "edit_widget.h"

#include "text_codec.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>

#include <limits>

namespace afx {
namespace {

// Refuses any change whose result the edit could only show by scrolling.
class FitValidator : public QValidator {
public:
    explicit FitValidator(EditWidget* edit) : QValidator(edit), m_edit(edit) {}
    State validate(QString& input, int&) const override
    {
        return m_edit->Accepts(input) ? Acceptable : Invalid;
    }

private:
    EditWidget* m_edit;
};

// QLineEdit's own horizontal margin inside the contents rectangle.
constexpr int kLineEditHorizontalMargin = 2;

}  // namespace

EditWidget::EditWidget(bool autoHScroll, QWidget* parent) : QLineEdit(parent), m_autoHScroll(autoHScroll)
{
    // The program sets no length limit on any field.
    setMaxLength(std::numeric_limits<int>::max());
    if (!m_autoHScroll) {
        setValidator(new FitValidator(this));
        connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_acceptedWidth = TextWidth(text); });
    }
}

void EditWidget::SetBytes(const std::string& bytes)
{
    const QString shown = BytesToDisplay(bytes);
    m_setBytes = bytes;
    m_setText = shown;
    // Rewriting a field with its own text keeps the caret where the user left it.
    if (text() == shown)
        return;
    setText(shown);
    setCursorPosition(0);
}

std::string EditWidget::Bytes() const
{
    if (text() == m_setText)
        return m_setBytes;
    return DisplayToBytes(text());
}

int EditWidget::VisibleTextWidth() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    r = r.marginsRemoved(textMargins());
    return r.width() - 2 * kLineEditHorizontalMargin;
}

int EditWidget::TextWidth(const QString& text) const
{
    QTextLayout layout(text, font());
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid())
        line.setLineWidth(std::numeric_limits<int>::max() / 256);
    layout.endLayout();
    return line.isValid() ? qRound(line.naturalTextWidth()) : 0;
}

bool EditWidget::Accepts(const QString& text) const
{
    if (m_autoHScroll)
        return true;
    const int width = TextWidth(text);
    return width + 1 <= VisibleTextWidth() || width <= m_acceptedWidth;
}

void EditWidget::keyPressEvent(QKeyEvent* event)
{
    // Alt with a key is a command for the dialog, never text.
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    if (!m_autoHScroll && event->matches(QKeySequence::Paste)) {
        PasteWhatFits();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// As the old platform did, a paste into a full field inserts as much of the
// clipboard as fits, not all or nothing.
void EditWidget::PasteWhatFits()
{
    QString clip = QApplication::clipboard()->text();
    clip.replace(QLatin1Char('\r'), QString()).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString current = text();
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int removed = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    auto fits = [&](qsizetype n) {
        QString candidate = current;
        candidate.replace(start, removed, clip.left(n));
        return Accepts(candidate);
    };
    // Wider prefixes never fit where a narrower one did not: search by halves.
    qsizetype low = 0, high = clip.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(mid))
            low = mid;
        else
            high = mid - 1;
    }
    const qsizetype fit = low;
    if (fit > 0 || removed > 0)
        insert(clip.left(fit));
}

}  // namespace afx
