/*
 * Shows a modal window with a fixed table of keys and their effects. Each table row becomes a bold
 * key label beside its description, and RunHelpWindow puts these above an OK button and blocks
 * until the window is closed.
 */
#include "help_window.h"

#include "toolkit_box.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace afx {

namespace {

struct KeyHelp {
    const char* keys;
    const char* action;
};

// Display text only: no key is bound here, so a change to the dialogs' key handling needs a
// matching change in this table.
constexpr KeyHelp kKeys[] = {
    {"Enter, OK", "Save and quit"},
    {"Alt+F4, Close", "Save and quit"},
    {"Escape", "Quit without saving"},
    {"Tab, Shift+Tab", "Move between the fields and buttons"},
    {"Alt+Space, Shift+F10", "Open the window menu"},
    {"F1", "Show this help"},
};

QLayout* KeyTable(QWidget* parent)
{
    // Has no parent yet; the caller's addLayout takes ownership. The labels belong to the parent
    // widget from the start.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const KeyHelp& key : kKeys) {
        auto* keys = new QLabel(QString::fromLatin1(key.keys), parent);
        QFont bold = keys->font();
        bold.setBold(true);
        keys->setFont(bold);
        grid->addWidget(keys, row, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(key.action), parent), row, 1);
        ++row;
    }
    return grid;
}

}  // namespace

void RunHelpWindow(QWidget* parent)
{
    // Lives on the stack, so its labels, layouts and buttons are destroyed with it on return.
    QDialog window(parent);
    window.setObjectName(QStringLiteral("afxHelpWindow"));
    window.setWindowTitle(QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Keys"), &window));
    layout->addLayout(KeyTable(&window));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &window);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    layout->addWidget(buttons);
    SwallowMenuKey(window);
    // Comes after the content is added, because the size hint is computed from it.
    window.setFixedSize(window.sizeHint());
    window.setWindowModality(Qt::ApplicationModal);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    ShowActivated(window);
    window.exec();
    ReturnKeyboardTo(parent);
}

}  // namespace afx
