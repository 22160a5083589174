/*
 * Puts a message-driven window object in front of a toolkit widget. Text, icon, focus and size
 * calls act on the attached widget, and without one they have no widget to change and report empty
 * values. Sent and posted messages both end in WindowProc, which tries OnWndMsg and falls back to
 * DefWindowProc when nothing handled the message. A thread-local pointer to the message in
 * progress lets a handler ask for default processing without passing its arguments along.
 */
#include "afx_wnd.h"

#include "qt/dialog_widget.h"
#include "qt/edit_widget.h"
#include "qt/icon.h"
#include "qt/static_text.h"
#include "qt/text_codec.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace {

struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The message that WindowProc is handling, for Default().
thread_local const CurrentMessage* t_pCurrentMessage = nullptr;

}  // namespace

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

void CWnd::GetWindowText(CString& text) const
{
    // Cleared first, so a window without a widget yields empty text rather than the caller's old
    // value.
    text.Empty();
    // An edit returns the program's own bytes as long as its text is unchanged; the other widgets
    // are converted back from what they display.
    if (auto* edit = qobject_cast<afx::EditWidget*>(m_pWidget))
        text = CString(edit->Bytes());
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget))
        text = CString(afx::DisplayToBytes(label->text()));
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        text = CString(afx::DisplayToBytes(button->text()));
    else if (m_pWidget)
        text = CString(afx::DisplayToBytes(m_pWidget->windowTitle()));
}

void CWnd::SetWindowText(const CString& text)
{
    if (auto* edit = qobject_cast<afx::EditWidget*>(m_pWidget))
        edit->SetBytes(text.bytes());
    else if (auto* label = qobject_cast<QLabel*>(m_pWidget))
        afx::SetStaticText(*label, afx::BytesToDisplay(text.view()));
    else if (auto* button = qobject_cast<QAbstractButton*>(m_pWidget))
        button->setText(afx::BytesToDisplay(text.view()));
    else if (m_pWidget)
        m_pWidget->setWindowTitle(afx::BytesToDisplay(text.view()));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(message, wParam, lParam);
}

void CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QPointer<QWidget> alive(m_pWidget);
    // Queued on the application object, so the message is handled from the event loop after the
    // caller has returned.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive, message, wParam, lParam] {
            // The widget is tested first, so this object is not touched once its widget is
            // destroyed. The comparison also drops the message if the window was detached or given
            // another widget meanwhile.
            if (alive && alive == m_pWidget)
                SendMessage(message, wParam, lParam);
        },
        Qt::QueuedConnection);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CurrentMessage current{message, wParam, lParam};
    // Handlers may send further messages. Saving the outer record and restoring it below keeps
    // Default() right for the outer handler once the inner message is done; the record itself
    // lives only as long as this call.
    const CurrentMessage* previous = t_pCurrentMessage;
    t_pCurrentMessage = &current;
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    t_pCurrentMessage = previous;
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    *pResult = 0;
    // Commands are routed by id and notification code, not by message number. An unhandled one
    // returns FALSE and so reaches DefWindowProc; a handled one gives the result 0.
    if (message == WM_COMMAND)
        return OnCommand(wParam, lParam);
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, 0, 0);
    if (!entry)
        return FALSE;
    *pResult = entry->pfnInvoke(this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The low word is the command id and the high word the notification code, as
    // DialogWidget::SendCommand packs them.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM)
{
    return 0;
}

LRESULT CWnd::Default()
{
    if (!t_pCurrentMessage)
        return 0;
    // Goes through the virtual call, so a derived window's own default processing runs, with the
    // arguments the message arrived with.
    return DefWindowProc(t_pCurrentMessage->message, t_pCurrentMessage->wParam, t_pCurrentMessage->lParam);
}

BOOL CWnd::IsIconic() const
{
    // Asks the top-level window, so a control reports the state of the dialog it sits in.
    return m_pWidget && m_pWidget->window()->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const
{
    *rect = CRect{};
    if (m_pWidget) {
        // Right and bottom are the size itself: a widget 300 by 200 pixels gives 300 and 200.
        rect->right = m_pWidget->width();
        rect->bottom = m_pWidget->height();
    }
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    HICON& slot = bBigIcon ? m_hBigIcon : m_hSmallIcon;
    HICON previous = slot;
    slot = hIcon;
    // The toolkit window has one icon, so the last handle set is the one shown, big or small. A
    // null handle only empties its slot.
    if (m_pWidget && hIcon)
        m_pWidget->setWindowIcon(hIcon->icon);
    return previous;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return bBigIcon ? m_hBigIcon : m_hSmallIcon;
}

void CWnd::SetFocus()
{
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    auto* dialog = qobject_cast<afx::DialogWidget*>(m_pWidget);
    // Also null after a revert, because SystemMenu then refills the menu instead of handing it
    // out.
    return dialog ? dialog->SystemMenu(bRevert != FALSE) : nullptr;
}

// Every change is announced to assistive technology, so an unchanged name
// is not set again: the page label is renamed on every paint.
void CWnd::SetAccessibleName(const CString& name)
{
    const QString shown = afx::BytesToDisplay(name.view());
    if (m_pWidget && m_pWidget->accessibleName() != shown)
        m_pWidget->setAccessibleName(shown);
}
