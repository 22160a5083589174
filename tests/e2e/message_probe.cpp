// An LD_PRELOAD library for the end-to-end tests: it lets the installed
// program run as it is and appends the text of every message box it shows,
// on one line, to the file named by TOVALEN_MESSAGE_LOG. A message box's text
// cannot be read from outside the process under X.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QMessageBox>

#include <cstdlib>

namespace {

class MessageWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (event->type() == QEvent::Show && box) {
            QFile log(QFile::decodeName(std::getenv("TOVALEN_MESSAGE_LOG")));
            if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
                QString text = box->text();
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                log.write(text.toUtf8() + '\n');
            }
        }
        return false;
    }
};

void InstallWatcher()
{
    if (std::getenv("TOVALEN_MESSAGE_LOG"))
        QCoreApplication::instance()->installEventFilter(new MessageWatcher);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWatcher)
