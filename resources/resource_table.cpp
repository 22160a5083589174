// Finds the program's dialog templates and icons by identifier. The string
// table has a unit of its own, so that a test can bring its own strings.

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

const ICONRESOURCE* AfxFindIcon(UINT id)
{
    return id == g_iconMainFrame.id ? &g_iconMainFrame : nullptr;
}
