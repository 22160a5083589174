#include "reminder_list.h"

#include "reminder_file.h"

CReminderList g_reminders;

CSaveResult CReminderList::Save() const
{
    return WriteReminderFile(*this, ERecordOrder::MonthFirst);
}
