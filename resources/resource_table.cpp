// Finds the program's resources by identifier.

#include "dialog_templates.h"
#include "icons.h"
#include "resource.h"

const DLGTEMPLATE* AfxFindDialogTemplate(UINT id)
{
    for (const DLGTEMPLATE* t : {&g_dlgAbout, &g_dlgReminder, &g_dlgGoToPage}) {
        if (t->id == id)
            return t;
    }
    return nullptr;
}

const char* AfxFindString(UINT id)
{
    switch (id) {
    case IDS_ABOUTBOX: return "&About Tovalen...";
    case AFX_IDS_DESKTOP_ID: return TOVALEN_APP_ID;
    default: return nullptr;
    }
}

const ICONRESOURCE* AfxFindIcon(UINT id)
{
    return id == g_iconMainFrame.id ? &g_iconMainFrame : nullptr;
}
