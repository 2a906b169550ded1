#include "testdatabase.h"

#include "formsdatabase.h"
#include "formstable.h"
#include "schema.h"
#include "sqlstatement.h"

#include "rtfwriter.h"

#include <QTextDocument>

bool makeTestDatabase(const QString &path, const QList<FormRecord> &forms, int theme)
{
    if (!schema::createFile(path, kTestPassword, 10))
        return false;
    FormsDatabase database;
    if (!database.open(path, kTestPassword))
        return false;
    FormsTable table(database);
    for (const FormRecord &form : forms) {
        if (table.addNew(form) == 0)
            return false;
    }
    SqlStatement insertTheme(database.handle(), u"INSERT INTO Theme (Theme) VALUES (?1)");
    return insertTheme.bindInt(1, theme) && insertTheme.exec();
}

QByteArray rtfOf(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return rtf::write(document);
}
