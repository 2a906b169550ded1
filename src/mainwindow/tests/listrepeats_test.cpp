#include "listrepeats.h"

#include <gtest/gtest.h>

namespace {

struct RepeatCase {
    const char *fault;
    QStringList input;
    QStringList expected;
};

const RepeatCase kCases[] = {
    { "empty list", {}, {} },
    { "no repeat", { "b", "a" }, { "b", "a" } },
    { "adjacent run: index not advanced after a removal", { "a", "a", "a", "a" }, { "a" } },
    { "later repeat keeps first place", { "b", "a", "b", "c", "a" }, { "b", "a", "c" } },
    { "repeats between kept entries", { "x", "x", "y", "x", "z", "y", "w" }, { "x", "y", "z", "w" } },
    { "letter case counts", { "Deeds", "deeds", "Deeds" }, { "Deeds", "deeds" } },
    { "trailing space counts", { "Sale", "Sale ", "Sale" }, { "Sale", "Sale " } },
    { "apostrophe and punctuation", { "Heir's Deed", "Heirs Deed", "Heir's Deed" },
        { "Heir's Deed", "Heirs Deed" } },
    { "repeat at the end", { "x", "y", "x" }, { "x", "y" } },
};

QStringList entries(const QListWidget &list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.append(list.item(row)->text());
    return texts;
}

QStringList entries(const QComboBox &box)
{
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts.append(box.itemText(row));
    return texts;
}

TEST(RemoveDuplicates, KeepsFirstOccurrenceComparingExactlyInEveryKindOfList)
{
    for (const RepeatCase &test : kCases) {
        SCOPED_TRACE(test.fault);
        QStringList list = test.input;
        RemoveDuplicates(list);
        EXPECT_EQ(list, test.expected);

        QListWidget listBox;
        listBox.addItems(test.input);
        RemoveDuplicates(&listBox);
        EXPECT_EQ(entries(listBox), test.expected);

        QComboBox comboBox;
        comboBox.addItems(test.input);
        RemoveDuplicates(&comboBox);
        EXPECT_EQ(entries(comboBox), test.expected);
    }
}

TEST(RemoveDuplicates, KeptListEntriesAreTheFirstOccurrencesWithTheirData)
{
    QListWidget list;
    list.addItems({ "b", "a", "b", "c", "a", "d" });
    for (int row = 0; row < list.count(); ++row)
        list.item(row)->setData(Qt::UserRole, row);
    RemoveDuplicates(&list);
    ASSERT_EQ(entries(list), QStringList({ "b", "a", "c", "d" }));
    QList<int> rows;
    for (int row = 0; row < list.count(); ++row)
        rows.append(list.item(row)->data(Qt::UserRole).toInt());
    EXPECT_EQ(rows, QList<int>({ 0, 1, 3, 5 }));
}

} // namespace
