#include "removeduplicates.h"

void RemoveDuplicates(QStringList &list)
{
    removeDuplicateEntries([&list] { return int(list.size()); },
        [&list](int index) { return list.at(index); }, [&list](int index) { list.removeAt(index); });
}
