#include "logcategories.h"
#include "richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

// The editor's states are points in the edit history of the documents it shows. A state costs
// nothing to take: the document keeps each change as its own undo step, and going back to a state
// undoes or redoes steps up to it. A whole new content goes into a new document whenever a kept
// state still needs the old one, so that no state ever loses the steps it counts on.

RichTextBox::~RichTextBox()
{
    // The shown document may outlive the editor in a kept state: detach it from the editor first.
    ++m_quiet;
    setDocument(nullptr);
}

bool RichTextBox::isEmpty() const
{
    // One empty paragraph is one character (its end).
    return document()->characterCount() <= 1;
}

EditorState RichTextBox::State()
{
    QTextDocument &doc = *m_document;
    // Without this, the next typed character would merge into the step this state ends with.
    doc.setModified(false);
    return { m_document, doc.availableUndoSteps() };
}

void RichTextBox::setState(const EditorState &state)
{
    if (!state.document()) {
        setTextRTF(state.rtf());
        return;
    }
    ++m_quiet;
    if (state.document() != m_document)
        showDocument(state.document());
    QTextDocument &doc = *m_document;
    while (doc.availableUndoSteps() > state.undoSteps() && doc.isUndoAvailable())
        undo();
    while (doc.availableUndoSteps() < state.undoSteps() && doc.isRedoAvailable())
        redo();
    if (doc.availableUndoSteps() != state.undoSteps())
        qCWarning(lcUi) << "an editor state could not be reached:" << doc.availableUndoSteps() << "of"
                        << state.undoSteps() << "steps";
    doc.setModified(false);
    --m_quiet;
    raiseWholeChange();
}

void RichTextBox::showDocument(std::shared_ptr<QTextDocument> document)
{
    const int before = m_document ? m_document->characterCount() : 0;
    if (m_document)
        disconnect(m_document.get(), nullptr, this, nullptr);
    // QTextEdit deletes only a document it owns; ours belong to their shared pointers.
    setDocument(document.get());
    document->documentLayout()->setPaintDevice(viewport());
    m_document = std::move(document);
    connect(m_document.get(), &QTextDocument::contentsChange, this, &RichTextBox::ContentsChange);
    if (before > 0)
        emit ContentsChange(0, before, m_document->characterCount());
}

std::shared_ptr<QTextDocument> RichTextBox::documentLike(const QTextDocument &model) const
{
    auto doc = std::make_shared<QTextDocument>();
    doc->setDefaultFont(model.defaultFont());
    doc->setDefaultTextOption(model.defaultTextOption());
    doc->setDocumentMargin(model.documentMargin());
    doc->setIndentWidth(model.indentWidth());
    doc->setUseDesignMetrics(model.useDesignMetrics());
    doc->setDefaultCursorMoveStyle(model.defaultCursorMoveStyle());
    return doc;
}

void RichTextBox::passKey(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        undoRedoKey(event);
    else
        QTextEdit::keyPressEvent(event);
}

// The editor's own undo key steps through the document's history, and the next typed character
// would then drop the steps after it, which kept states may count on. So the step is taken, its
// result goes into a document of its own, and the shared one goes back to where it was.
void RichTextBox::undoRedoKey(QKeyEvent *event)
{
    QTextDocument &doc = *m_document;
    const bool undoKey = event->matches(QKeySequence::Undo);
    if (m_document.use_count() == 1 || !(undoKey ? doc.isUndoAvailable() : doc.isRedoAvailable())) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    ++m_quiet;
    const int steps = doc.availableUndoSteps();
    QTextEdit::keyPressEvent(event);
    const int caret = SelStart();
    const QByteArray result = TextRTF();
    while (doc.availableUndoSteps() < steps && doc.isRedoAvailable())
        doc.redo();
    while (doc.availableUndoSteps() > steps && doc.isUndoAvailable())
        doc.undo();
    --m_quiet;
    const QStringList leftOut = m_leftOut;
    const bool incomplete = m_incomplete;
    setTextRTF(result);
    m_leftOut = leftOut;
    m_incomplete = incomplete;
    setSelStart(caret);
    // The user's own step, unlike a whole content set.
    emit Edited();
}
