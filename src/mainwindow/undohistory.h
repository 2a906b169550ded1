#pragma once

#include "editorstate.h"

#include <array>
#include <optional>

// One editor's history of whole-document snapshots. Slot 0 is never used; Position is the slot
// that shows the editor's current state, 0 while there is none. A snapshot is an EditorState, so a
// change costs the same whatever the document's length.
class UndoHistory {
public:
    static constexpr int MaxUndoSnapshots = 75;
    static constexpr int SlotCount = 78;

    // A change of the editor's content; nothing while Restoring. A change past the last slot drops
    // the oldest snapshot. Every Redo step ends here.
    void record(const EditorState &state);
    // One step back: the snapshot to put into the editor, or nothing at the first snapshot (no Redo
    // step is added then, since there would be no later snapshot for it).
    std::optional<EditorState> stepBack();
    // One step forward, or nothing when no Redo step is left.
    std::optional<EditorState> stepForward();

    bool canUndo() const { return Position > 1; }
    // The editor shows its first snapshot, and that snapshot is still the document as it was
    // loaded or stored: not one that took the place of a dropped oldest snapshot, nor the first
    // change recorded after a store forgot the position.
    bool atDocumentAsLoaded() const { return Position == 1 && BaseKept; }
    bool canRedo() const { return RedoCount > 0; }

    // The editor's current content becomes the only snapshot (a form loaded or a new one started).
    void resetTo(const EditorState &state);
    // No snapshot stands for the current state (a form just stored); the slots are kept.
    void forgetPosition();

    const EditorState &snapshot(int slot) const { return Snapshots.at(slot); }

    std::array<EditorState, SlotCount> Snapshots;
    int Position = 0;
    bool Restoring = false;
    int RedoCount = 0;
    // False once slot 1 no longer holds the document as loaded.
    bool BaseKept = true;

private:
    void keepAsRichText(std::shared_ptr<QTextDocument> document);
};
