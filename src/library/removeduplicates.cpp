#include "removeduplicates.h"

void RemoveDuplicates(QStringList &list)
{
    const QList<bool> repeated
        = repeatedEntries(int(list.size()), [&list](int index) { return list.at(index); });
    qsizetype index = 0;
    list.removeIf([&](const QString &) { return repeated.at(index++); });
}
