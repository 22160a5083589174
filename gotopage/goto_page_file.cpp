#include "goto_page_file.h"

#include "afx_handoff_file.h"

// A failed write is not reported: the reader then finds no file and the
// page stays as it is.
void WriteGoToPageFile(const CString& text)
{
    AfxWriteHandoffFile(kGoToPageFileName, text.view());
}

CString ReadGoToPageFile()
{
    return CString(AfxReadHandoffLine(kGoToPageFileName, kMaxPageTextLength));
}

// The name is the one the file was written under: on a file system that
// tells case apart, any other spelling would name some other file.
void DeleteGoToPageFile()
{
    AfxRemoveHandoffFile(kGoToPageFileName);
}
