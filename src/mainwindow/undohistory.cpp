#include "undohistory.h"

#include <algorithm>

void UndoHistory::record(const QByteArray &rtf)
{
    if (Restoring)
        return;
    ++Position;
    if (Position > MaxUndoSnapshots) {
        Position = MaxUndoSnapshots;
        BaseKept = false;
        // Slot 1 goes; slot 75 is overwritten below.
        std::rotate(Snapshots.begin() + 1, Snapshots.begin() + 2, Snapshots.begin() + MaxUndoSnapshots + 1);
    }
    Snapshots[Position] = rtf;
    RedoCount = 0;
}

std::optional<QByteArray> UndoHistory::stepBack()
{
    if (!canUndo())
        return std::nullopt;
    --Position;
    ++RedoCount;
    return Snapshots[Position];
}

std::optional<QByteArray> UndoHistory::stepForward()
{
    if (!canRedo() || Position < 1 || Position >= MaxUndoSnapshots)
        return std::nullopt;
    --RedoCount;
    ++Position;
    return Snapshots[Position];
}

void UndoHistory::resetTo(const QByteArray &rtf)
{
    Position = 1;
    RedoCount = 0;
    Snapshots[1] = rtf;
    BaseKept = true;
}

void UndoHistory::forgetPosition()
{
    Position = 0;
    RedoCount = 0;
    // The next change becomes slot 1, and it is not the stored document.
    BaseKept = false;
}
