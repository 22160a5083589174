#pragma once
// The framework's default help: a small window that lists the keys of the
// dialogs and what they do. No program here names a help file.

class QWidget;

namespace afx {

// Runs the help window modally over `parent` until it is closed.
void RunHelpWindow(QWidget* parent);

}  // namespace afx
