// The floor: a plain Qt dialog with the same 35 widgets at the same places,
// showing the same texts as page 1 of the benchmark's full file: as little as
// a toolkit program can do to show that page.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Floor"));
    dialog.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const int ux = 7, uy = 13;
    auto place = [&](QWidget* w, int x, int y, int cx, int cy) { w->setGeometry(x * ux / 4, y * uy / 8, cx * ux / 4, cy * uy / 8); };
    const QString text(249, QLatin1Char('r'));
    for (int row = 0; row < 8; ++row) {
        for (const int x : {5, 50, 95}) {
            auto* edit = new QLineEdit(text, &dialog);
            edit->setCursorPosition(0);
            place(edit, x, 10 + 20 * row, x == 95 ? 230 : 40, 14);
        }
    }
    const struct { const char* text; int x, y, cx; } buttons[] = {
        {"OK", 275, 200, 50}, {"Next", 70, 200, 50}, {"Previous", 10, 200, 50},
        {"Put Dates In Order", 5, 170, 75}, {"Remove Blank Spaces", 247, 170, 78}, {"Go To Page...", 141, 200, 50}};
    for (const auto& b : buttons)
        place(new QPushButton(QString::fromLatin1(b.text), &dialog), b.x, b.y, b.cx, 14);
    const struct { const char* text; int x, y, cx; } labels[] = {
        {"Day:", 50, 0, 30}, {"Month:", 5, 0, 40}, {"Message:", 95, 0, 45}, {"Page:", 148, 176, 22}, {"1", 168, 176, 8}};
    for (const auto& l : labels)
        place(new QLabel(QString::fromLatin1(l.text), &dialog), l.x, l.y, l.cx, 8);
    dialog.setFixedSize(332 * ux / 4, 221 * uy / 8);
    return dialog.exec();
}
