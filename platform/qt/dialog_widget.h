#pragma once
// The toolkit window behind a CDialog: builds the controls of a template and
// applies the dialog manager's rules. Key presses, close requests and paint
// requests become messages to the CDialog.

#include "afx_gdi.h"
#include "afx_resource.h"
#include "dialog_units.h"

#include <QDialog>
#include <QPoint>

#include <optional>
#include <vector>

class CDialog;

namespace afx {

struct IconicPaint {
    QPoint position;
    HICON icon;
};

class DialogWidget : public QDialog {
    Q_OBJECT
public:
    DialogWidget(CDialog& owner, const DLGTEMPLATE& dialogTemplate, QWidget* parent);
    ~DialogWidget() override;

    QWidget* Control(int id) const;
    // The control made from the template's item at this position.
    QWidget* ControlAt(int index) const { return m_controls.at(static_cast<std::size_t>(index)).widget; }
    std::vector<QWidget*> TabStops() const;
    void FocusFirstTabStop();
    void CentreOverOwner();
    BaseUnits Units() const { return m_units; }
    QRect TemplateRect(int x, int y, int cx, int cy) const;

    // What the last paint while minimised drew.
    const std::optional<IconicPaint>& LastIconicPaint() const { return m_iconicPaint; }
    void RecordIconicPaint(const IconicPaint& paint);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct ControlEntry {
        const DLGITEMTEMPLATE* item;
        QWidget* widget;
    };

    void ApplyWindowStyle(const DLGTEMPLATE& dialogTemplate);
    QWidget* CreateControl(const DLGITEMTEMPLATE& item);
    QWidget* CreateButton(const DLGITEMTEMPLATE& item);
    QWidget* CreateStatic(const DLGITEMTEMPLATE& item);
    void SendCommand(int id);
    int DefaultButtonId() const;

    CDialog& m_owner;
    BaseUnits m_units;
    QSize m_templateSize;
    bool m_resizable = false;
    std::vector<ControlEntry> m_controls;
    std::optional<IconicPaint> m_iconicPaint;
};

}  // namespace afx
