#include "sortedlists.h"

#include <algorithm>

namespace {

// After every entry that sorts equal, so that equal entries keep their order of adding.
template <typename TextAt> int insertPosition(int count, const QString &text, TextAt textAt)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (QString::compare(textAt(middle), text, Qt::CaseInsensitive) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace

void SortedListBox::AddItem(const QString &text)
{
    insertItem(insertPosition(count(), text, [this](int row) { return item(row)->text(); }), text);
}

void SortedListBox::AddItems(const QStringList &texts)
{
    if (count() > 0) {
        for (const QString &text : texts)
            AddItem(text);
        return;
    }
    // Stable, so that equal entries keep their order of adding, as AddItem keeps them.
    QStringList sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(),
        [](const QString &a, const QString &b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    addItems(sorted);
}

void SortedComboBox::AddItem(const QString &text)
{
    insertItem(insertPosition(count(), text, [this](int row) { return itemText(row); }), text);
}
