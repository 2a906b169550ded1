#include "rtfreader.h"

#include "documentswitches.h"
#include "notestyle.h"
#include "paragraphborders.h"
#include "rtfparser.h"
#include "tabstops.h"

#include "logcategories.h"

#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

namespace {

QString damagedWarning()
{
    return QStringLiteral("The document is damaged; part of it may be missing.");
}

// inserting: the data's headers and footers have no place in the text it goes into.
ReadResult resultOf(const Parser &parser, bool inserting)
{
    ReadResult result { true, parser.damaged() ? damagedWarning() : QString(), parser.leftOut() };
    const QString headers = QStringLiteral("headers and footers");
    if (inserting && !parser.pageTexts().isEmpty() && !result.leftOut.contains(headers))
        result.leftOut.prepend(headers);
    if (!result.leftOut.isEmpty())
        qCWarning(lcRtf) << "left out parts the editor cannot keep:"
                         << result.leftOut.join(QStringLiteral(", "));
    if (parser.damaged())
        qCWarning(lcRtf) << "the document is damaged (truncated or unbalanced groups)";
    return result;
}

} // namespace

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && QChar::isSpace(uchar(data[i])))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

ReadResult read(QByteArrayView data, QTextDocument &document)
{
    if (!looksLikeRtf(data))
        return {};
    // Filling the document is not an edit the user could undo; disabling the stack also spares
    // recording one undo step per insertion.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    // Outside an edit block every insertion lays out its whole paragraph again to place the
    // cursor, which makes long paragraphs quadratic.
    cursor.beginEditBlock();
    Parser parser(data, cursor, false);
    parser.run();
    reserveBorderRoom(document, 0, document.characterCount());
    cursor.endEditBlock();
    setPageSettings(document, parser.pageSettings());
    setPageTexts(document, parser.pageTexts());
    setPageTextPlacement(document, parser.pageTextPlacement());
    setSections(document, parser.sections());
    setDocumentSwitches(document, parser.documentSwitches());
    setNoteStyle(document, parser.noteStyle());
    setDefaultTabTwips(document, parser.defaultTabTwips());
    document.setUndoRedoEnabled(undo);
    document.setModified(false);
    return resultOf(parser, false);
}

ReadResult insert(QByteArrayView data, QTextCursor &cursor)
{
    if (!looksLikeRtf(data) || cursor.isNull())
        return {};
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    const int start = cursor.position();
    Parser parser(data, cursor, true);
    parser.run();
    reserveBorderRoom(*cursor.document(), start, cursor.position());
    cursor.endEditBlock();
    return resultOf(parser, true);
}

} // namespace rtf
