#include "undohistory.h"

#include <gtest/gtest.h>

namespace {

QByteArray doc(int n)
{
    return QByteArray("{\\rtf1 ") + QByteArray::number(n) + '}';
}

// A history at the start of the run (the empty document) followed by the given changes.
UndoHistory historyOf(int changes)
{
    UndoHistory history;
    for (int n = 0; n <= changes; ++n)
        history.record(doc(n));
    return history;
}

} // namespace

TEST(UndoHistory, FirstSnapshotIsTheBaseState)
{
    UndoHistory history;
    EXPECT_EQ(history.Position, 0);
    history.record(doc(0));
    EXPECT_EQ(history.Position, 1);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.stepBack());
    EXPECT_EQ(history.RedoCount, 0);
}

TEST(UndoHistory, UndoToTheFirstSnapshotAndRedoBack)
{
    UndoHistory history = historyOf(3);
    ASSERT_EQ(history.Position, 4);
    for (int n = 2; n >= 0; --n)
        EXPECT_EQ(history.stepBack(), doc(n));
    EXPECT_EQ(history.Position, 1);
    EXPECT_EQ(history.RedoCount, 3);
    // No Redo step for an Undo that had nowhere to go.
    EXPECT_FALSE(history.stepBack());
    EXPECT_EQ(history.RedoCount, 3);

    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(history.stepForward(), doc(n));
    EXPECT_FALSE(history.stepForward());
    EXPECT_EQ(history.Position, 4);
}

TEST(UndoHistory, NewChangeAfterUndoEndsRedo)
{
    UndoHistory history = historyOf(3);
    history.stepBack();
    history.stepBack();
    history.record(doc(9));
    EXPECT_EQ(history.Position, 3);
    EXPECT_EQ(history.RedoCount, 0);
    EXPECT_FALSE(history.stepForward());
    EXPECT_EQ(history.stepBack(), doc(1));
}

TEST(UndoHistory, ChangeBeyondTheLimitDropsTheOldest)
{
    // The base state and 75 changes: 76 snapshots for 75 slots.
    UndoHistory history = historyOf(UndoHistory::MaxUndoSnapshots);
    EXPECT_EQ(history.Position, UndoHistory::MaxUndoSnapshots);
    EXPECT_EQ(history.snapshot(1), doc(1));
    EXPECT_EQ(history.snapshot(UndoHistory::MaxUndoSnapshots), doc(75));
    int steps = 0;
    while (history.stepBack())
        ++steps;
    EXPECT_EQ(steps, 74);
    EXPECT_EQ(history.snapshot(history.Position), doc(1));
}

TEST(UndoHistory, RestoringRecordsNothing)
{
    UndoHistory history = historyOf(2);
    history.stepBack();
    history.Restoring = true;
    history.record(doc(7));
    EXPECT_EQ(history.Position, 2);
    EXPECT_EQ(history.RedoCount, 1);
}

TEST(UndoHistory, ResetsForUserForms)
{
    UndoHistory history = historyOf(4);
    history.stepBack();
    history.resetTo(doc(42));
    EXPECT_EQ(history.Position, 1);
    EXPECT_EQ(history.RedoCount, 0);
    EXPECT_EQ(history.snapshot(1), doc(42));
    EXPECT_FALSE(history.stepBack());

    history.record(doc(43));
    history.forgetPosition();
    EXPECT_EQ(history.Position, 0);
    EXPECT_EQ(history.RedoCount, 0);
    EXPECT_EQ(history.snapshot(2), doc(43));
    EXPECT_FALSE(history.stepBack());
    EXPECT_FALSE(history.stepForward());
    history.record(doc(44));
    EXPECT_EQ(history.Position, 1);
}

TEST(UndoHistory, FirstSnapshotIsTheDocumentAsLoadedOnlyWhileItWasNeverDropped)
{
    const struct {
        const char *what;
        bool forgetFirst; // a store forgot the position before the changes
        int changes;
        bool asLoaded;
    } cases[] = {
        { "within the limit", false, 74, true },
        { "one change past the limit", false, 75, false },
        { "changes after a store", true, 3, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        UndoHistory history;
        history.resetTo("loaded");
        if (c.forgetFirst)
            history.forgetPosition();
        for (int i = 0; i < c.changes; ++i)
            history.record(QByteArray::number(i));
        while (history.stepBack()) { }
        EXPECT_EQ(history.Position, 1);
        EXPECT_EQ(history.atDocumentAsLoaded(), c.asLoaded);
        history.resetTo("again");
        EXPECT_TRUE(history.atDocumentAsLoaded());
    }
}
