#pragma once

#include <QList>
#include <QSet>
#include <QStringList>

// Marks every entry that equals an earlier one, comparing exactly (case, spaces and punctuation
// count): the first occurrence is kept. One pass with a set of the texts seen, so a list of many
// thousand search results takes linear time, not a comparison of every pair.
template <typename TextAt> QList<bool> repeatedEntries(int count, TextAt textAt)
{
    QList<bool> repeated(count, false);
    QSet<QString> seen;
    seen.reserve(count);
    for (int row = 0; row < count; ++row) {
        const qsizetype before = seen.size();
        seen.insert(textAt(row));
        repeated[row] = seen.size() == before;
    }
    return repeated;
}

// Drops every later entry that equals an earlier one; the kept entries keep their order.
void RemoveDuplicates(QStringList &list);
