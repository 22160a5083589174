#pragma once
// The toolkit window behind a CDialog: builds the controls of a template and
// applies the dialog manager's rules. Key presses, close requests and paint
// requests become messages to the CDialog.

#include "afx_gdi.h"
#include "afx_menu.h"
#include "afx_resource.h"
#include "dialog_units.h"

#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

class CDialog;
class QMenu;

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

    // The window's own system menu, or null without WS_SYSMENU. Reverting
    // puts back the standard items and gives null.
    CMenu* SystemMenu(bool revert);
    // Shows the system menu; the chosen item comes back as WM_SYSCOMMAND.
    void OpenSystemMenu();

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
    DWORD m_style = 0;
    std::unique_ptr<CMenu> m_systemMenu;
    QPointer<QMenu> m_systemMenuPopup;
};

}  // namespace afx
