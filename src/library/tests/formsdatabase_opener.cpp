#include "formsdatabase.h"
#include "sqlstatement.h"

#include <QCoreApplication>
#include <QFile>
#include <sqlite3.h>

namespace {

// Any reader of the file, without our locking: is the file readable at all?
bool plainRead(const QString &path)
{
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK
        && SqlStatement(db, u"SELECT COUNT(*) FROM sqlite_master").step() == SqlStatement::Step::Row;
    sqlite3_close_v2(db);
    return ok;
}

} // namespace

// formsdatabase_opener <path> <password> | formsdatabase_opener --read <path>
// Exit code 0: the database opened (or was read); otherwise 100 + the DatabaseFailure of the open
// (1 for a failed read); 2: wrong arguments.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    if (arguments[1] == "--read")
        return plainRead(arguments[2]) ? 0 : 1;
    FormsDatabase database;
    const FormsDatabase::OpenResult opened = database.open(arguments[1], arguments[2]);
    return opened ? 0 : 100 + int(opened.failure);
}
