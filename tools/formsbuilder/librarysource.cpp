#include "librarysource.h"

#include "formmarkup.h"
#include "libraryrules.h"

#include "rtfreader.h"
#include "rtfwriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextDocument>

namespace {

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QStringList filesUnder(const QString &dir, const QStringList &nameFilters)
{
    // Hidden files (.gitkeep, editors' swap files) are not part of the library.
    QStringList files;
    QDirIterator it(dir, nameFilters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dir).relativeFilePath(it.next()));
    // The engine's own order of the rows is the order they were added in: keep it stable.
    files.sort();
    return files;
}

void readForms(const QString &dataDir, LibrarySource &library)
{
    const QString formsDir = QDir(dataDir).filePath("forms");
    QHash<QString, QString> fileOfTitle;
    for (const QString &relative : filesUnder(formsDir, { "*" })) {
        const QString file = "forms/" + relative;
        if (!relative.endsWith(".form")) {
            library.errors.append(file + ": not a form file (a form's file name ends in .form)");
            continue;
        }
        QFile input(QDir(dataDir).filePath(file));
        if (!input.open(QIODevice::ReadOnly)) {
            library.errors.append(file + ": cannot be read");
            continue;
        }
        std::optional<FormSource> form = parseForm(file, input.readAll(), library.errors);
        if (!form)
            continue;
        const QString key = form->title.toCaseFolded();
        if (fileOfTitle.contains(key)) {
            library.errors.append(file + ": title \"" + form->title + "\" is used twice (also in "
                + fileOfTitle.value(key) + ")");
            continue;
        }
        fileOfTitle.insert(key, file);
        library.forms.append(std::move(*form));
    }
}

void readClauses(const QString &dataDir, LibrarySource &library)
{
    const QString clausesDir = QDir(dataDir).filePath("clauses");
    QStringList found = filesUnder(clausesDir, { "*" });
    for (const libraryrules::ClauseTable &table : libraryrules::clauseTables()) {
        for (int key = 1; key <= table.count; ++key) {
            const QString relative = QStringLiteral("%1/%2.txt").arg(table.table).arg(key);
            const QString file = "clauses/" + relative;
            if (!found.removeOne(relative)) {
                library.errors.append(file + ": missing clause file");
                continue;
            }
            QFile input(QDir(clausesDir).filePath(relative));
            std::optional<QString> text;
            if (input.open(QIODevice::ReadOnly))
                text = decodeUtf8(input.readAll());
            if (!text) {
                library.errors.append(file + ": cannot be read as UTF-8 text");
                continue;
            }
            // The file's last line break ends the file, not the clause.
            if (text->endsWith(QChar('\n')))
                text->chop(1);
            if (text->trimmed().isEmpty())
                library.errors.append(file + ": the clause is empty");
            library.clauses.append({ table.table, QString::number(key), *text });
        }
    }
    for (const QString &extra : std::as_const(found))
        library.errors.append("clauses/" + extra
            + ": not one of the clause files (Jurat/1.txt to Jurat/8.txt, "
              "Caption/1.txt to Caption/8.txt, Verification/1.txt to "
              "Verification/6.txt)");
}

void readTheme(const QString &dataDir, LibrarySource &library)
{
    QFile input(QDir(dataDir).filePath("theme.txt"));
    bool ok = false;
    int theme = 0;
    if (input.open(QIODevice::ReadOnly))
        theme = QString::fromUtf8(input.readAll()).trimmed().toInt(&ok);
    if (!ok || theme < 1 || theme > 34) {
        library.errors.append("theme.txt: must hold one theme number from 1 to 34");
        return;
    }
    library.theme = theme;
}

} // namespace

std::optional<FormSource> parseForm(const QString &file, const QByteArray &bytes, QStringList &errors)
{
    const auto fail = [&](const QString &message) {
        errors.append(file + ": " + message);
        return std::nullopt;
    };
    const std::optional<QString> text = decodeUtf8(bytes);
    if (!text)
        return fail("not UTF-8 text");
    const QStringList lines = text->split(QChar('\n'));
    const qsizetype separator = lines.indexOf(QStringLiteral("---"));
    if (separator < 0)
        return fail("no line \"---\" between the header and the body");

    FormSource form;
    form.file = file;
    QString format;
    QString paper;
    for (const QString &line : lines.first(separator)) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype colon = line.indexOf(QChar(':'));
        if (colon < 0)
            return fail("header line without \"Key: value\": " + line);
        const QString key = line.first(colon).trimmed();
        const QString value = line.sliced(colon + 1).trimmed();
        if (key == "Category")
            form.category = value;
        else if (key == "SubCategory")
            form.subCategory = value;
        else if (key == "Title")
            form.title = value;
        else if (key == "Format")
            format = value;
        else if (key == "Paper")
            paper = value;
        else
            return fail("unknown header \"" + key + "\"");
    }
    if (form.title.isEmpty())
        return fail("missing title");
    if (!libraryrules::categories().contains(form.category))
        return fail("unknown category \"" + form.category + "\"");
    if (form.subCategory.isEmpty())
        return fail("missing sub-category");

    if (!paper.isEmpty() && paper != "court")
        return fail("unknown paper \"" + paper + "\" (only \"court\" is known)");
    form.court = paper == "court";

    const QString body = lines.sliced(separator + 1).join(QChar('\n'));
    QTextDocument document;
    if (format == "rtf") {
        form.rtf = body.toUtf8();
        if (!rtf::read(form.rtf, document).ok)
            return fail("the body is not RTF");
    } else if (format.isEmpty()) {
        const QStringList problems = formmarkup::render(body, document, int(separator) + 2,
            form.court ? formmarkup::kCourtLayout : formmarkup::kDefaultLayout);
        if (!problems.isEmpty())
            return fail(problems.join("; "));
        form.rtf = rtf::write(document);
        form.markup = body;
    } else {
        return fail("unknown format \"" + format + "\" (only \"rtf\" is known)");
    }
    form.text = document.toPlainText();
    const QStringList stray = libraryrules::strayPlaceholders(form.text);
    if (!stray.isEmpty())
        return fail(
            "placeholder " + stray.join(", ") + " is not one of " + libraryrules::placeholders().join(", "));
    return form;
}

LibrarySource readLibrarySource(const QString &dataDir)
{
    LibrarySource library;
    const bool noForms = filesUnder(QDir(dataDir).filePath("forms"), { "*" }).isEmpty();
    const bool noClauses = filesUnder(QDir(dataDir).filePath("clauses"), { "*" }).isEmpty();
    library.empty = noForms && noClauses;
    if (library.empty && !QFileInfo::exists(QDir(dataDir).filePath("theme.txt"))) {
        library.theme = 1;
        return library;
    }
    readTheme(dataDir, library);
    if (library.empty)
        return library;
    readForms(dataDir, library);
    readClauses(dataDir, library);
    return library;
}
