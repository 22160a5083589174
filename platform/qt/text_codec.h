#pragma once
// Conversion between the program's byte texts and what widgets show. Valid
// UTF-8 shows as such; any other byte shows as its Windows-1252 character, so
// files written on the old platform stay legible.

#include <QString>

#include <string>
#include <string_view>

namespace afx {

QString BytesToDisplay(std::string_view bytes);
// Text that the user typed or changed: stored as UTF-8.
std::string DisplayToBytes(const QString& text);

}  // namespace afx
