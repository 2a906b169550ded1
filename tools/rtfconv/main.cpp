#include "rtfreader.h"
#include "rtfwriter.h"
#include "safesave.h"
#include "tabstops.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char *kUsage
    = "usage: rtfconv --text FILE        print the text of each paragraph on a line\n"
      "       rtfconv --rewrite IN OUT   read IN and write it back to OUT as RTF\n";

int fail(const QString &message)
{
    std::fprintf(stderr, "rtfconv: %s\n", qPrintable(message));
    return 1;
}

bool readDocument(const QString &path, QTextDocument &document, QString &error)
{
    // The editor's document: text the file leaves unformatted is Times New Roman 12 pt on
    // half-inch stops, as in the rich-text box.
    document.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    rtf::setDefaultTabTwips(document);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    const rtf::ReadResult result = rtf::read(data, document);
    if (!result.ok) {
        error = QStringLiteral("%1 is not an RTF file").arg(path);
        return false;
    }
    if (!result.warning.isEmpty())
        std::fprintf(stderr, "rtfconv: %s: %s\n", qPrintable(path), qPrintable(result.warning));
    return true;
}

int printText(const QString &path)
{
    QTextDocument document;
    QString error;
    if (!readDocument(path, document, error))
        return fail(error);
    QByteArray out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A line break inside a paragraph prints as one, like the program's plain text.
        out += block.text().replace(QChar::LineSeparator, QLatin1Char('\n')).toUtf8();
        out += '\n';
    }
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail(QStringLiteral("cannot write the text"));
}

int rewrite(const QString &in, const QString &outPath)
{
    QTextDocument document;
    QString error;
    if (!readDocument(in, document, error))
        return fail(error);
    // An existing OUT stays as it was when the write fails (full disk, no access).
    if (const int failed = writeFileSafely(outPath, rtf::write(document)))
        return fail(QStringLiteral("cannot write %1: %2")
                        .arg(outPath, QString::fromLocal8Bit(std::strerror(failed))));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A command-line tool needs no display; fonts still need a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--text"))
        return printText(args[1]);
    if (args.size() == 3 && args[0] == QLatin1String("--rewrite"))
        return rewrite(args[1], args[2]);
    std::fputs(kUsage, stderr);
    return 2;
}
