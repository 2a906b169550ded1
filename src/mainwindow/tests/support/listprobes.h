#pragma once

#include <QStringList>

class QComboBox;
class QListWidget;

// The texts of a list's or a combo box's entries, in their order.
QStringList entries(const QListWidget *list);
QStringList entries(const QComboBox *box);

// A left click on the entry, as the user makes it; a missing entry fails the test.
void clickEntry(QListWidget *list, const QString &text);
