#include "afx_dialog.h"

#include "afx_app.h"
#include "qt/dialog_widget.h"
#include "qt/system_commands.h"

#include <QGuiApplication>
#include <QWidget>

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    pDX->m_pDlgWnd->BindControl(nIDC, rControl);
}

void CDialog::BindControl(int nID, CWnd& control)
{
    control.Attach(ControlWidget(nID));
    for (CWnd* bound : m_boundControls) {
        if (bound == &control)
            return;
    }
    m_boundControls.push_back(&control);
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

QWidget* CDialog::ControlWidget(int nID) const
{
    return m_pDialog ? m_pDialog->Control(nID) : nullptr;
}

INT_PTR CDialog::DoModal()
{
    const DLGTEMPLATE* dialogTemplate = AfxFindDialogTemplate(m_nIDTemplate);
    if (!dialogTemplate)
        return -1;
    CWnd* owner = m_pParentWnd;
    if (!owner && AfxGetMainWnd() != this)
        owner = AfxGetMainWnd();
    m_pDialog = std::make_unique<afx::DialogWidget>(*this, *dialogTemplate, owner ? owner->Widget() : nullptr);
    Attach(m_pDialog.get());
    if (OnInitDialog())
        m_pDialog->FocusFirstTabStop();
    m_pDialog->CentreOverOwner();
    m_pDialog->setWindowModality(Qt::ApplicationModal);
    m_pDialog->show();
    // Without a window manager nothing activates a new window; the old
    // platform gave every new dialog the keyboard focus.
    m_pDialog->activateWindow();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        m_pDialog->raise();
    const int result = m_pDialog->exec();
    // The old platform gave the keyboard back to the owner when a dialog
    // ended. Without a window manager nothing does, and keys would go to
    // whichever control lies under the mouse pointer.
    if (QWidget* ownerWidget = m_pDialog->parentWidget())
        ownerWidget->window()->activateWindow();
    // The controls go with the window; the wrappers must not outlive them.
    for (CWnd* bound : m_boundControls)
        bound->Detach();
    m_boundControls.clear();
    Detach();
    m_pDialog.reset();
    return result;
}

void CDialog::EndDialog(int nResult)
{
    if (m_pDialog)
        m_pDialog->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // Commands the dialog does not handle go to the application, as Help does.
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_SYSCOMMAND:
        return afx::DefaultSysCommand(*this, static_cast<UINT>(wParam & 0xFFF0), lParam);
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
