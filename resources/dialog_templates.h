/*
 * Declares the three dialog templates that AfxFindDialogTemplate searches by identifier.
 */
#pragma once
// The program's dialog templates.

#include "afx_msg.h"
#include "afx_resource.h"

#include <iterator>

extern const DLGTEMPLATE g_dlgAbout;
extern const DLGTEMPLATE g_dlgReminder;
extern const DLGTEMPLATE g_dlgGoToPage;
