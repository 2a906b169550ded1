#pragma once

#include <QStringList>

// What the delivered library must hold: checked when "Forms.dat" is built and by its tests.
namespace libraryrules {

// The 16 library categories, as stored in Forms.Category.
const QStringList &categories();
// The six clause placeholders, each standing on a line of its own in a form.
const QStringList &placeholders();

struct ClauseTable {
    const char *table;
    const char *keyField;
    int count; // keys "1" to count
};
// Jurat 1-8, Caption 1-8, Verification 1-6.
const QList<ClauseTable> &clauseTables();

// The lines of text that look like a clause placeholder (a line that is only a parenthesis in
// capitals, or one of the six in another letter case) but are not one of the six spelled exactly.
QStringList strayPlaceholders(const QString &text);

} // namespace libraryrules
