#include "editorstate.h"

#include "rtfwriter.h"

#include <QTextDocument>

EditorState EditorState::asRichText() const
{
    if (!m_document || m_document->availableUndoSteps() != m_undoSteps)
        return *this;
    return EditorState(rtf::write(*m_document));
}
