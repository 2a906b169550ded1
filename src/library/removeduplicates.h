#pragma once

#include <QStringList>

// Drops every later entry that equals an earlier one, comparing exactly (case, spaces and
// punctuation count). The first occurrence keeps its place and the kept entries their order. The
// count is read again before every test because removals shorten the list, which lets the same
// steps run in place on a list control through count, textAt and removeAt.
template <typename Count, typename TextAt, typename RemoveAt>
void removeDuplicateEntries(Count count, TextAt textAt, RemoveAt removeAt)
{
    for (int i = 0; i < count(); ++i) {
        int j = i + 1;
        while (j < count()) {
            if (textAt(j) == textAt(i))
                removeAt(j);
            else
                ++j;
        }
    }
}

void RemoveDuplicates(QStringList &list);
