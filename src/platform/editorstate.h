#pragma once

#include <QByteArray>

#include <memory>

class QTextDocument;

// A content an editor can be put back to: either a whole rich text (RTF), or a point in the edit
// history of a document the editor has shown. The second kind is what the editor hands out: it
// costs the same whatever the document's length, as the document keeps the edits themselves.
class EditorState {
public:
    EditorState() = default;
    // Implicit, so that a whole rich text stands wherever a state is asked for.
    EditorState(QByteArray rtf)
        : m_rtf(std::move(rtf))
    {
    }
    EditorState(const char *rtf)
        : m_rtf(rtf)
    {
    }
    EditorState(std::shared_ptr<QTextDocument> document, int undoSteps)
        : m_document(std::move(document))
        , m_undoSteps(undoSteps)
    {
    }

    // Empty for a point in a document's history.
    const QByteArray &rtf() const { return m_rtf; }
    const std::shared_ptr<QTextDocument> &document() const { return m_document; }
    // The edits of document() that are done at this point.
    int undoSteps() const { return m_undoSteps; }

    // A point in a document's history as the document's whole rich text, when the document stands
    // at that point; any other state as it is.
    EditorState asRichText() const;

    friend bool operator==(const EditorState &state, const QByteArray &rtf)
    {
        return !state.m_document && state.m_rtf == rtf;
    }

private:
    QByteArray m_rtf;
    std::shared_ptr<QTextDocument> m_document;
    int m_undoSteps = 0;
};
