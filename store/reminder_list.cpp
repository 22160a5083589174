/*
 * Saves the list through WriteReminderFile, with month before day.
 */
#include "reminder_list.h"

#include "reminder_file.h"

CSaveResult CReminderList::Save() const
{
    return WriteReminderFile(*this, ERecordOrder::MonthFirst);
}
