#pragma once
// The reader's properties, checked on any input at all: what the fuzz target
// asserts and what the hostile-file tests assert.
//
//  - the reader gives what the format says (reader_model.h), slot for slot,
//    and never a slot outside 0..374;
//  - reading the bytes from a file, chunk by chunk, gives the same list as
//    reading them from memory;
//  - the list, saved in either record order (the bytes that a save writes)
//    and loaded again, is the same list in slots 0..367, which are all that
//    the file holds.

#include <string>
#include <string_view>

// An empty string when every property holds, else what broke. scratchFile is
// a path the check may overwrite; empty skips the reading from a file.
std::string CheckReader(std::string_view bytes, const std::string& scratchFile);
