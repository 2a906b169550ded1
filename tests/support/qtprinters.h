#pragma once

// Every test source sees this header first (the test main's library puts it on their command
// line), so that GoogleTest prints Qt strings the same way in every test program.

#include <QString>
#include <iosfwd>

// Failure messages show a QString as its text in quotes, and lists of strings as lists of them.
void PrintTo(const QString &text, std::ostream *out);
