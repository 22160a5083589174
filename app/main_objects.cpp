// The program's static objects live in the app library; this unit makes the
// linker keep them. The reference has external linkage: an optimiser drops
// an unused internal one, and with it the application object.
#include "reminder_app.h"

extern CReminderApp* const g_pTheApp;
CReminderApp* const g_pTheApp = &theApp;
