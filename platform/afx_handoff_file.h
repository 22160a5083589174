#pragma once
// A small file through which one part of the program hands a text to
// another. The name is relative to the working directory and fixed, so
// anybody who can write there may have put something under it first: every
// operation here acts on the directory entry itself and never follows a
// symbolic link, and none of them opens anything but a regular file.
//
// Nothing is reported to the user; each call says whether it did its work.

#include "afx_types.h"

#include <cstddef>
#include <string>
#include <string_view>

// Makes `name` a new regular file that holds exactly `bytes`. The file is
// written under a private name beside it and renamed over the entry, so a
// link, a pipe or a file with other names that stood there is replaced, not
// written through. Refuses a directory. On failure nothing is left behind
// and what stood under `name` is untouched.
BOOL AfxWriteHandoffFile(LPCTSTR name, std::string_view bytes);

// The first line of the regular file `name`, without its line feed, and at
// most `maxBytes` bytes of it. Empty when there is no such file or when the
// entry is a link or anything but a regular file.
std::string AfxReadHandoffLine(LPCTSTR name, std::size_t maxBytes);

// Removes the entry `name` itself, as it is spelt; a link goes, its target
// stays. A directory is left alone.
BOOL AfxRemoveHandoffFile(LPCTSTR name);
