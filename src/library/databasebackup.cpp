#include "databasebackup.h"

#include "logcategories.h"

#include <QFile>
#include <sqlite3.h>

namespace databasebackup {

namespace {

// SQLite's own copy reads the pages through the connection that holds the file, so the copy is
// consistent and the exclusive lock stays: a second descriptor closed on the file would release
// the process's locks on it.
bool copyDatabase(sqlite3 *db, const QString &target)
{
    sqlite3 *copy = nullptr;
    const QByteArray name = QFile::encodeName(target);
    bool done = sqlite3_open_v2(name.constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        == SQLITE_OK;
    if (done) {
        sqlite3_backup *backup = sqlite3_backup_init(copy, "main", db, "main");
        done = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        done = sqlite3_backup_finish(backup) == SQLITE_OK && done;
    }
    if (!done)
        qCWarning(lcDatabase).noquote()
            << "Cannot copy the forms library to" << target << "-" << sqlite3_errmsg(copy);
    sqlite3_close_v2(copy);
    return done;
}

} // namespace

QString backupPath(const QString &path, int generation)
{
    return path + u'.' + QString::number(generation);
}

bool keep(sqlite3 *db, const QString &path)
{
    const QString partial = path + QStringLiteral(".backup");
    QFile::remove(partial);
    if (!copyDatabase(db, partial)) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(backupPath(path, kGenerations));
    for (int generation = kGenerations - 1; generation >= 1; --generation) {
        if (QFile::exists(backupPath(path, generation)))
            QFile::rename(backupPath(path, generation), backupPath(path, generation + 1));
    }
    if (!QFile::rename(partial, backupPath(path, 1))) {
        qCWarning(lcDatabase).noquote() << "Cannot keep the backup" << backupPath(path, 1);
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace databasebackup
