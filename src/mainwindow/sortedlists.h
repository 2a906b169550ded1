#pragma once

#include <QComboBox>
#include <QListWidget>

// List and combo boxes that keep their entries in ascending order without regard to case, whatever
// the order of adding (Qt's own sorting compares case-sensitively). Add entries with AddItem.
class SortedListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    void AddItem(const QString &text);
    // Each text as AddItem would add it, in one insertion when the list is empty (thousands of
    // search results).
    void AddItems(const QStringList &texts);
};

class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void AddItem(const QString &text);
};
