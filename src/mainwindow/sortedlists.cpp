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

// The order of QString::compare without regard to case, on texts folded already: by UTF-16 unit
// (QString's own operator< orders by code point, which differs beyond U+FFFF).
bool unitLess(const QString &a, const QString &b)
{
    return std::lexicographical_compare(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](QChar x, QChar y) { return x.unicode() < y.unicode(); });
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
    // Stable, so that equal entries keep their order of adding, as AddItem keeps them. Each text is
    // folded once, where the comparison without regard to case folds both texts at every step.
    struct Entry {
        QString key;
        qsizetype index = 0;
    };
    QList<Entry> entries;
    entries.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        entries.append({ texts.at(i).toCaseFolded(), i });
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry &a, const Entry &b) { return unitLess(a.key, b.key); });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const Entry &entry : entries)
        sorted.append(texts.at(entry.index));
    addItems(sorted);
}

void SortedComboBox::AddItem(const QString &text)
{
    insertItem(insertPosition(count(), text, [this](int row) { return itemText(row); }), text);
}
