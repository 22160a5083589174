#pragma once
// Blank-entry removal.

class CReminderList;

// Drops every slot of 0..368 of list whose month or day is the empty text;
// the others close up towards slot 0 in their order, and the slots freed at
// the end become empty. A field of blanks is not empty. Slots 369..374 are
// untouched.
void DropBlankSlots(CReminderList& list);
