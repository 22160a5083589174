#include "static_text.h"

#include <QLabel>

namespace afx {

void SetStaticText(QLabel& label, const QString& text)
{
    label.setText(text);
    const int needed = label.fontMetrics().horizontalAdvance(text) + label.contentsMargins().left() +
                       label.contentsMargins().right() + 2 * label.margin();
    // Never narrower than the template made it, so the text never jumps.
    if (needed > label.width())
        label.resize(needed, label.height());
}

}  // namespace afx
