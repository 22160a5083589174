#pragma once
// Dialog units: a quarter of the font's average character width across and
// an eighth of its height down, measured from the font actually used.

#include <QFont>
#include <QRect>

namespace afx {

struct BaseUnits {
    int x = 0;  // average character width, pixels
    int y = 0;  // character height, pixels
};

BaseUnits MeasureBaseUnits(const QFont& font);
QRect DialogUnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy);
// Rounds like the old platform's MulDiv.
int MulDiv(int number, int numerator, int denominator);

}  // namespace afx
