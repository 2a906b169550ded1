#pragma once

#include "removeduplicates.h"

#include <QComboBox>
#include <QListWidget>

// RemoveDuplicates in place on the entries of a list box or of a combo box's list.
//
// Removing a row in the middle shifts every row behind it, so removing repeats one by one grows
// with the square of the list. The rows from the first repeat on are taken off the end instead and
// the kept ones put back in order: the same items, with their data, in linear time.
inline void RemoveDuplicates(QListWidget *list)
{
    const QList<bool> repeated
        = repeatedEntries(list->count(), [list](int row) { return list->item(row)->text(); });
    const qsizetype first = repeated.indexOf(true);
    if (first < 0)
        return;
    QList<QListWidgetItem *> tail; // last row first
    for (int row = list->count() - 1; row >= first; --row)
        tail.append(list->takeItem(row));
    for (qsizetype row = first; row < repeated.size(); ++row) {
        QListWidgetItem *item = tail.at(tail.size() - 1 - (row - first));
        if (repeated.at(row))
            delete item;
        else
            list->addItem(item);
    }
}

inline void RemoveDuplicates(QComboBox *box)
{
    const QList<bool> repeated = repeatedEntries(box->count(), [box](int row) { return box->itemText(row); });
    // Runs of repeats go from the back, each in one removal.
    for (int end = box->count(); end > 0;) {
        if (!repeated.at(end - 1)) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && repeated.at(start - 1))
            --start;
        box->model()->removeRows(start, end - start);
        end = start;
    }
}
