#include "rtfreader.h"
#include "rtfwriter.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>

// Images in a document need a QGuiApplication; one lives for the whole run.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    rtf::read(input, document);
    // Inserting into the middle of existing text takes the other path through the builder.
    QTextDocument target;
    target.setPlainText(QStringLiteral("before after"));
    QTextCursor cursor(&target);
    cursor.setPosition(7);
    rtf::insert(input, cursor);
    (void)document.toPlainText();
    // What was read is laid out (tables with merged and nested cells) and saved again. Layout runs
    // on small documents only: it costs a hundred times the reading and is Qt's code, not ours.
    if (document.characterCount() < 4096) {
        document.setPageSize(QSizeF(600, 800));
        (void)document.pageCount();
    }
    QTextDocument reread;
    rtf::read(rtf::write(document), reread);
    return 0;
}
