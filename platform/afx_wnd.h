#pragma once
// CWnd: a window as the program sees it. Messages arrive through
// WindowProc, are routed through the message maps, and fall back to the
// window's default processing.

#include "afx_gdi.h"
#include "afx_msg.h"
#include "afx_string.h"

class CMenu;
class QWidget;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void GetWindowText(CString& text) const;
    void SetWindowText(const CString& text);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Queues a message; it is dropped if the window is gone by then.
    void PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    BOOL IsIconic() const;
    void GetClientRect(CRect* rect) const;
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    void SetFocus();
    // The window's own system menu, which the program may append to; null
    // for a window without one. bRevert puts back the standard items.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    // What a screen reader says for this window, e.g. "Month, row 3".
    void SetAccessibleName(const CString& name);

    // The widget behind this window, for the platform layer only.
    QWidget* Widget() const { return m_pWidget; }
    void Attach(QWidget* widget) { m_pWidget = widget; }
    void Detach() { m_pWidget = nullptr; }

protected:
    friend class CDialog;

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled.
    LRESULT Default();

    DECLARE_MESSAGE_MAP()

    QWidget* m_pWidget = nullptr;
    HICON m_hBigIcon = nullptr;
    HICON m_hSmallIcon = nullptr;
};

// The control wrappers: typed names for what the dialog templates create.
class CEdit : public CWnd {};
class CButton : public CWnd {};
class CStatic : public CWnd {};
