#pragma once
// A single-line edit that keeps the exact bytes the program gave it and,
// without ES_AUTOHSCROLL, refuses text wider than its visible area.

#include <QLineEdit>

#include <string>

namespace afx {

class EditWidget : public QLineEdit {
    Q_OBJECT
public:
    EditWidget(bool autoHScroll, QWidget* parent);

    void SetBytes(const std::string& bytes);
    std::string Bytes() const;

    bool AutoHScroll() const { return m_autoHScroll; }
    // What the edit's text area can show without scrolling, in pixels.
    int VisibleTextWidth() const;
    int TextWidth(const QString& text) const;
    bool Accepts(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PasteWhatFits();

    bool m_autoHScroll;
    std::string m_setBytes;   // what the program put in
    QString m_setText;        // how those bytes were shown
    int m_acceptedWidth = 0;  // width of the last accepted text
};

}  // namespace afx
