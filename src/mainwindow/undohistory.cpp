#include "undohistory.h"

#include <algorithm>
#include <span>

void UndoHistory::record(const EditorState &state)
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
    Snapshots[Position] = state;
    RedoCount = 0;
    // The later slots can no longer be reached; letting them go frees the documents they hold.
    std::fill(Snapshots.begin() + Position + 1, Snapshots.end(), EditorState());
    if (Position > 1 && Snapshots[Position - 1].document() != state.document())
        keepAsRichText(Snapshots[Position - 1].document());
}

// A document the editor no longer shows costs more than its rich text. When the history holds it
// only for the point where it stands (a form shown and left without a change, the usual case when
// browsing), that point is kept as rich text and the document goes; one with changes to step
// through is kept whole.
void UndoHistory::keepAsRichText(std::shared_ptr<QTextDocument> document)
{
    if (!document)
        return;
    const auto used = std::span(Snapshots).subspan(1, std::size_t(Position));
    const auto isOf = [&](const EditorState &slot) { return slot.document() == document; };
    const auto first = std::find_if(used.begin(), used.end(), isOf);
    if (first == used.end())
        return;
    const int steps = first->undoSteps();
    if (!std::all_of(used.begin(), used.end(),
            [&](const EditorState &slot) { return !isOf(slot) || slot.undoSteps() == steps; }))
        return;
    const EditorState richText = first->asRichText();
    if (richText.document())
        return;
    std::replace_if(used.begin(), used.end(), isOf, richText);
}

std::optional<EditorState> UndoHistory::stepBack()
{
    if (!canUndo())
        return std::nullopt;
    --Position;
    ++RedoCount;
    return Snapshots[Position];
}

std::optional<EditorState> UndoHistory::stepForward()
{
    if (!canRedo() || Position < 1 || Position >= MaxUndoSnapshots)
        return std::nullopt;
    --RedoCount;
    ++Position;
    return Snapshots[Position];
}

void UndoHistory::resetTo(const EditorState &state)
{
    Position = 1;
    RedoCount = 0;
    Snapshots[1] = state;
    std::fill(Snapshots.begin() + 2, Snapshots.end(), EditorState());
    BaseKept = true;
}

void UndoHistory::forgetPosition()
{
    Position = 0;
    RedoCount = 0;
    // The next change becomes slot 1, and it is not the stored document.
    BaseKept = false;
}
