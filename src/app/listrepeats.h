#pragma once

#include "removeduplicates.h"

#include <QComboBox>
#include <QListWidget>

// RemoveDuplicates in place on the entries of a list box or of a combo box's list.
inline void RemoveDuplicates(QListWidget *list)
{
    removeDuplicateEntries([list] { return list->count(); },
        [list](int row) { return list->item(row)->text(); }, [list](int row) { delete list->takeItem(row); });
}

inline void RemoveDuplicates(QComboBox *box)
{
    removeDuplicateEntries([box] { return box->count(); }, [box](int row) { return box->itemText(row); },
        [box](int row) { box->removeItem(row); });
}
