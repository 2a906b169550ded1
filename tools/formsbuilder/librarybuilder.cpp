#include "librarybuilder.h"

#include "formsdatabase.h"
#include "formstable.h"
#include "libraryrules.h"
#include "librarysource.h"
#include "schema.h"
#include "sqlstatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>

namespace {

bool writeClauses(sqlite3 *db, const QList<ClauseSource> &clauses)
{
    for (const libraryrules::ClauseTable &table : libraryrules::clauseTables()) {
        // The table and field names are the program's own fixed words; the values are bound.
        SqlStatement insert(db,
            QStringLiteral("INSERT INTO %1 (%2, Content) VALUES (?1, ?2)")
                .arg(QLatin1StringView(table.table), QLatin1StringView(table.keyField)));
        for (const ClauseSource &clause : clauses) {
            if (clause.table != QLatin1StringView(table.table))
                continue;
            if (!insert.bindText(1, clause.key) || !insert.bindText(2, clause.content) || !insert.exec())
                return false;
            insert.reset();
        }
    }
    return true;
}

} // namespace

BuildResult buildLibrary(
    const QString &dataDir, const QString &outputPath, const QString &password, int iterations)
{
    BuildResult result;
    const LibrarySource library = readLibrarySource(dataDir);
    result.errors = library.errors;
    if (!result.errors.isEmpty())
        return result;
    if (library.empty)
        result.notes.append("data/ holds no forms and no clauses yet: the library is built empty");

    const QString partial = outputPath + ".part";
    QDir().mkpath(QFileInfo(outputPath).path());
    QFile::remove(partial);
    const auto fail = [&](const QString &message) {
        result.errors.append(outputPath + ": " + message);
        QFile::remove(partial);
        return result;
    };
    if (!schema::createFile(partial, password, iterations))
        return fail("cannot create the database");
    {
        FormsDatabase database;
        if (!database.open(partial, password))
            return fail("cannot open the new database");
        // The file takes its place only once complete, so losing it in a crash costs nothing.
        execSql(database.handle(), "PRAGMA synchronous = OFF");
        FormsTable forms(database);
        for (const FormSource &form : library.forms) {
            if (forms.addNew({ form.category, form.subCategory, form.title, form.rtf, 0 }) == 0)
                return fail("cannot write the form of " + form.file);
        }
        // The index grew form by form; merged into one piece it answers the search fastest.
        if (!execSql(database.handle(), "INSERT INTO FormTrigrams (FormTrigrams) VALUES ('optimize')"))
            return fail("cannot write the search index");
        SqlStatement theme(database.handle(), u"INSERT INTO Theme (Theme) VALUES (?1)");
        if (!writeClauses(database.handle(), library.clauses) || !theme.bindInt(1, library.theme)
            || !theme.exec())
            return fail("cannot write the clauses and the theme");
    }
    // rename() replaces the old file in one step; a reader never sees half a library.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(outputPath).constData()) != 0)
        return fail("cannot replace the file");
    result.forms = int(library.forms.size());
    return result;
}
