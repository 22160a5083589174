/*
 * Turns dialog template units into pixels for a given font.
 */
#include "dialog_units.h"

#include <QFontMetrics>

namespace afx {

int MulDiv(int number, int numerator, int denominator)
{
    // Widened before multiplying, so the product of two ints cannot overflow.
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    // Rounds halves away from zero: 5 * 6 / 4 gives 8, and -5 * 6 / 4 gives -8.
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

BaseUnits MeasureBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounded average over 52 letters: 350 pixels give (13 + 1) / 2 = 7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy)
{
    return QRect(MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4), MulDiv(cy, units.y, 8));
}

}  // namespace afx
