#pragma once
// The text of a static control. A left-aligned static grows to the right to
// show its whole text, where the old platform clipped it: the template gives
// a width for the font it was drawn with, and the font here may be wider.

#include <QString>

class QLabel;

namespace afx {

void SetStaticText(QLabel& label, const QString& text);

}  // namespace afx
