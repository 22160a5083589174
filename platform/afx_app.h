#pragma once
// CWinApp: the application object. The entry point builds the toolkit's
// application, calls InitInstance, and ends the process when it returns FALSE.

#include "afx_gdi.h"
#include "afx_msg.h"
#include "afx_string.h"

class CWnd;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();

    // The three-dimensional look is the toolkit's own here: nothing to turn on.
    BOOL Enable3dControls() { return TRUE; }
    HICON LoadIcon(UINT nIDResource) const;

    CWnd* m_pMainWnd = nullptr;
    LPCTSTR m_pszAppName;

    // The framework's help: a window that lists the program's keys.
    void OnHelp();

protected:
    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// Runs the application object; its result is the process exit code.
int AfxWinMain(int argc, char** argv);

inline constexpr UINT MB_OK = 0x0;
inline constexpr UINT MB_ICONSTOP = 0x10;
// Shows a modal message over the main window.
int AfxMessageBox(const CString& text, UINT nType = MB_OK);
