/*
 * Builds a toolkit dialog from a template and turns its input into messages for the owning
 * CDialog. The constructor fixes the font, the units, the window style and then the controls, each
 * step relying on the one before. Afterwards clicks and the Enter, Escape and F1 keys become
 * WM_COMMAND, while close, paint and right-button events become their own messages, so the
 * decisions stay with the owner. The control list, kept in template order, serves lookup by id,
 * the tab order and the search for the default button.
 */
#include "dialog_widget.h"

#include "afx_app.h"
#include "afx_dialog.h"
#include "edit_widget.h"
#include "icon.h"
#include "static_text.h"
#include "system_menu.h"
#include "text_codec.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace afx {

DialogWidget::DialogWidget(CDialog& owner, const DLGTEMPLATE& dialogTemplate, QWidget* parent)
    : QDialog(parent), m_owner(owner)
{
    // The font comes first: the units are measured from it, and ApplyWindowStyle needs those units
    // to size the window. That call also sets m_style, which is read right after it.
    setFont(QFont(QString::fromLatin1(dialogTemplate.fontName), dialogTemplate.pointSize));
    m_units = MeasureBaseUnits(font());
    ApplyWindowStyle(dialogTemplate);
    if (m_style & WS_SYSMENU) {
        m_systemMenu = std::make_unique<CMenu>();
        AppendStandardSystemItems(*m_systemMenu, m_style);
    }
    InstallSystemMenuKeys(*this, [this](UINT command, LPARAM param) {
        m_owner.SendMessage(WM_SYSCOMMAND, command, param);
    });
    // Adds one entry per template item, in template order. ControlAt relies on this, as its index
    // is the item's position in the template.
    for (int i = 0; i < dialogTemplate.itemCount; ++i) {
        const DLGITEMTEMPLATE& item = dialogTemplate.items[i];
        QWidget* widget = CreateControl(item);
        widget->setGeometry(TemplateRect(item.x, item.y, item.cx, item.cy));
        // Set only after the geometry, because SetStaticText compares the text with the label's
        // current width. Icon labels are left out, since setting text would replace their picture.
        if (item.cls == EControlClass::Static && (item.style & 0x1F) != SS_ICON)
            SetStaticText(*static_cast<QLabel*>(widget), BytesToDisplay(item.text ? item.text : ""));
        widget->setVisible((item.style & WS_VISIBLE) != 0);
        // Keeps a pointer into the template, so the template's items must outlive this widget.
        m_controls.push_back({&item, widget});
    }
    // The platform window exists from here on, so paint requests can be watched.
    winId();
    windowHandle()->installEventFilter(this);
}

DialogWidget::~DialogWidget() = default;

QRect DialogWidget::TemplateRect(int x, int y, int cx, int cy) const
{
    return DialogUnitsToPixels(m_units, x, y, cx, cy);
}

void DialogWidget::ApplyWindowStyle(const DLGTEMPLATE& t)
{
    // Kept beyond this call, because the system menu is rebuilt from it on a revert.
    m_style = t.style;
    Qt::WindowFlags flags = (t.exStyle & WS_EX_APPWINDOW) ? Qt::Window : Qt::Dialog;
    // The customise hint switches off the toolkit's default title bar buttons, so the ones shown
    // are those the template asks for below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (t.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (t.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (t.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    if (t.style & DS_SYSMODAL)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    setWindowTitle(BytesToDisplay(t.caption ? t.caption : ""));
    m_templateSize = TemplateRect(0, 0, t.cx, t.cy).size();
    // A frame without a sizing border: fixed, unless it can be maximised.
    m_resizable = (t.style & WS_MAXIMIZEBOX) != 0;
    if (m_resizable) {
        // The template size is the lower limit, which still leaves room to maximise.
        setMinimumSize(m_templateSize);
        resize(m_templateSize);
    } else {
        setFixedSize(m_templateSize);
    }
}

QWidget* DialogWidget::CreateControl(const DLGITEMTEMPLATE& item)
{
    switch (item.cls) {
    case EControlClass::Edit: {
        auto* edit = new EditWidget((item.style & ES_AUTOHSCROLL) != 0, this);
        edit->setFrame((item.style & WS_BORDER) != 0);
        // Without WS_TABSTOP the edit can still be focused with the mouse, but TabStops leaves it
        // out.
        edit->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
        return edit;
    }
    case EControlClass::Button: return CreateButton(item);
    case EControlClass::Static: break;
    }
    return CreateStatic(item);
}

QWidget* DialogWidget::CreateButton(const DLGITEMTEMPLATE& item)
{
    auto* button = new QPushButton(BytesToDisplay(item.text ? item.text : ""), this);
    // Enter is the dialog manager's business, never the toolkit's auto-default.
    button->setAutoDefault(false);
    // The low four bits of the style hold the button's kind; the rest are flags.
    button->setDefault((item.style & 0x0F) == BS_DEFPUSHBUTTON);
    button->setFocusPolicy((item.style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    // Copied, so the click handler holds the id itself and no reference to the item.
    const int id = item.id;
    connect(button, &QPushButton::clicked, this, [this, id] { SendCommand(id); });
    return button;
}

QWidget* DialogWidget::CreateStatic(const DLGITEMTEMPLATE& item)
{
    auto* label = new QLabel(this);
    label->setFocusPolicy(Qt::NoFocus);
    if ((item.style & 0x1F) == SS_ICON) {
        // With no application object or no such icon the label stays empty, but it is still
        // returned, so the positions in the control list stay right.
        HICON icon = AfxGetApp() ? AfxGetApp()->LoadIcon(item.iconId) : nullptr;
        if (icon)
            label->setPixmap(icon->icon.pixmap(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The text comes once the label has its template geometry.
    return label;
}

QWidget* DialogWidget::Control(int id) const
{
    // If several controls share an id, the first in the template is found.
    for (const ControlEntry& c : m_controls) {
        if (c.item->id == id)
            return c.widget;
    }
    return nullptr;
}

std::vector<QWidget*> DialogWidget::TabStops() const
{
    std::vector<QWidget*> stops;
    for (const ControlEntry& c : m_controls) {
        // Worked out anew on each call, as controls may be disabled or hidden at run time. The
        // test is isHidden, not isVisible, because controls do not count as visible until the
        // dialog itself is shown.
        if ((c.item->style & WS_TABSTOP) && c.widget->isEnabled() && !c.widget->isHidden())
            stops.push_back(c.widget);
    }
    return stops;
}

void DialogWidget::FocusFirstTabStop()
{
    const std::vector<QWidget*> stops = TabStops();
    // With the Tab reason a line edit selects its text, just as when the user tabs into it.
    if (!stops.empty())
        stops.front()->setFocus(Qt::TabFocusReason);
}

void DialogWidget::CentreOverOwner()
{
    QRect area;
    if (parentWidget())
        area = parentWidget()->window()->frameGeometry();
    else if (QScreen* s = screen())
        area = s->availableGeometry();
    // Half the dialog's size is taken off the centre: for a centre of (500, 400) and a dialog of
    // 300 by 200, the corner goes to (350, 300).
    if (area.isValid())
        move(area.center() - QPoint(width() / 2, height() / 2));
}

int DialogWidget::DefaultButtonId() const
{
    for (const ControlEntry& c : m_controls) {
        if (c.item->cls == EControlClass::Button && (c.item->style & 0x0F) == BS_DEFPUSHBUTTON)
            return c.item->id;
    }
    // 0 means that the template has no default button; Enter then sends IDOK.
    return 0;
}

void DialogWidget::SendCommand(int id)
{
    // Clicks and keys share this one form, so the owner's command handlers need not tell them
    // apart.
    m_owner.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED), 0);
}

void DialogWidget::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A focused push button takes Enter ahead of the default button. It is clicked rather than
        // sent as a command, so a disabled one does nothing.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
        } else {
            const int defaultId = DefaultButtonId();
            SendCommand(defaultId ? defaultId : IDOK);
        }
        return;
    case Qt::Key_Escape:
        // Sent whether or not the template has a Cancel button.
        SendCommand(IDCANCEL);
        return;
    case Qt::Key_F1:
        SendCommand(static_cast<int>(ID_HELP));
        return;
    default:
        // Not QDialog's handler: it has Enter and Escape rules of its own.
        QWidget::keyPressEvent(event);
    }
}

bool DialogWidget::focusNextPrevChild(bool next)
{
    const std::vector<QWidget*> stops = TabStops();
    if (stops.empty())
        return false;
    const auto n = static_cast<int>(stops.size());
    int index = -1;
    for (int i = 0; i < n; ++i) {
        if (stops[static_cast<std::size_t>(i)] == focusWidget())
            index = i;
    }
    // Adding n - 1 steps back without going negative: with three stops, back from 0 gives 2, and
    // forward from 2 gives 0. If the focus is on none of the stops, forward starts at the first
    // and backward at the last.
    const int target = index < 0 ? (next ? 0 : n - 1) : (index + (next ? 1 : n - 1)) % n;
    stops[static_cast<std::size_t>(target)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void DialogWidget::closeEvent(QCloseEvent* event)
{
    // Only the window system's close requests are WM_CLOSE; the toolkit's own
    // (at quit) must go through, or the process could not end.
    if (event->spontaneous()) {
        // Ignoring the event keeps the toolkit from closing the window; whether it closes is up to
        // the owner's handling of WM_CLOSE.
        event->ignore();
        m_owner.SendMessage(WM_CLOSE);
        return;
    }
    QDialog::closeEvent(event);
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // Expose events also arrive when a window stops being shown, and those are no paint
        // request. A minimised window is let through so that the owner can still draw its icon.
        if (windowHandle()->isExposed() || isMinimized())
            m_owner.SendMessage(WM_PAINT);
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const QPoint p = event->position().toPoint();
        // The position is relative to this dialog, with x in the low word and y in the high word.
        m_owner.SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x(), p.y()));
        return;
    }
    QDialog::mousePressEvent(event);
}

void DialogWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only maximising changes the size; a drag on the border springs back.
    if (m_resizable && windowState() == Qt::WindowNoState && size() != m_templateSize)
        QTimer::singleShot(0, this, [this] {
            // Tested again because this runs from the event loop, after the resize is over, and
            // the window may have been maximised or minimised in between.
            if (windowState() == Qt::WindowNoState)
                resize(m_templateSize);
        });
}

void DialogWidget::RecordIconicPaint(const IconicPaint& paint)
{
    m_iconicPaint = paint;
    // Only schedules a repaint; the icon is drawn in paintEvent.
    update();
}

CMenu* DialogWidget::SystemMenu(bool revert)
{
    if (!m_systemMenu || !revert)
        return m_systemMenu.get();
    // The same menu object is refilled, so a pointer handed out by an earlier call still points to
    // it.
    m_systemMenu->RemoveAll();
    AppendStandardSystemItems(*m_systemMenu, m_style);
    return nullptr;
}

void DialogWidget::OpenSystemMenu()
{
    if (!m_systemMenu)
        return;
    UpdateStandardSystemItems(*m_systemMenu, *this);
    // Created at the first opening and reused; as a child of the dialog it is destroyed with it.
    if (!m_systemMenuPopup) {
        m_systemMenuPopup = new QMenu(this);
        m_systemMenuPopup->setObjectName(QStringLiteral("afxSystemMenu"));
    }
    // Posted, so that the command runs after the menu has closed.
    PopUpSystemMenu(*m_systemMenuPopup, *m_systemMenu, *this,
                    [this](UINT id) { m_owner.PostMessage(WM_SYSCOMMAND, id, 0); });
}

void DialogWidget::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Drawn over the normal background, and only while minimised: the record outlives a restore
    // but is then not painted.
    if (isMinimized() && m_iconicPaint && m_iconicPaint->icon) {
        QPainter painter(this);
        const QSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
        painter.drawPixmap(m_iconicPaint->position, m_iconicPaint->icon->icon.pixmap(size));
    }
}

}  // namespace afx
