#pragma once

#include <QStringList>
#include <ostream>

class QComboBox;
class QListWidget;

// Failure messages show a QString as its text.
void PrintTo(const QString &text, std::ostream *out);

// The texts of a list's or a combo box's entries, in their order.
QStringList entries(const QListWidget *list);
QStringList entries(const QComboBox *box);

// A left click on the entry, as the user makes it; a missing entry fails the test.
void clickEntry(QListWidget *list, const QString &text);
