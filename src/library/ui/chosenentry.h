#pragma once

#include <QListWidget>

// The text of a list's chosen entry; empty when none is chosen.
inline QString chosenEntry(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
