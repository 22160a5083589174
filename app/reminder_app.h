#pragma once
// CReminderApp: runs the main dialog once, then ends the program.

#include "afxwin.h"

class CReminderApp : public CWinApp {
public:
    CReminderApp() = default;
    ~CReminderApp() override = default;

    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CReminderApp theApp;
