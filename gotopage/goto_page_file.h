#pragma once
// "TEMP.TVL": how the Go To Page dialog hands the typed text back to the
// main dialog. It exists from the moment the dialog closes until the main
// dialog has read it.

#include "afx_string.h"

inline constexpr char kGoToPageFileName[] = "TEMP.TVL";
// The reader's buffer holds 20 characters with room for the terminating zero.
inline constexpr int kMaxPageTextLength = 19;

// The file then holds exactly these bytes, with no line end.
void WriteGoToPageFile(const CString& text);
// At most the first 19 bytes of the file's first line; empty without a file.
CString ReadGoToPageFile();
void DeleteGoToPageFile();
