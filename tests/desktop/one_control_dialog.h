#pragma once
// A dialog with a single control, id 7 at (5, 5), built from a template
// made on the spot: for checking how the layer treats a text it is given.

#include "afx_dialog.h"
#include "qt/dialog_widget.h"

#include <QByteArray>
#include <QString>

class COneControlDialog {
public:
    static constexpr int kControlId = 7;

    COneControlDialog(EControlClass cls, const QString& text, DWORD style, short cx, short cy, short dialogCx,
                      short dialogCy)
        : m_text(text.toUtf8()),
          m_item{cls, kControlId, m_text.constData(), WS_CHILD | WS_VISIBLE | style, 5, 5, cx, cy},
          m_template{999, WS_POPUP | WS_CAPTION, 0, 0, 0, dialogCx, dialogCy, "One control", "MS Sans Serif", 8,
                     &m_item, 1},
          m_owner(999),
          m_dialog(m_owner, m_template, nullptr)
    {
    }

    afx::DialogWidget& Window() { return m_dialog; }
    QWidget* Control() const { return m_dialog.Control(kControlId); }

private:
    QByteArray m_text;
    DLGITEMTEMPLATE m_item;
    DLGTEMPLATE m_template;
    CDialog m_owner;
    afx::DialogWidget m_dialog;
};
