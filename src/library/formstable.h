#pragma once

#include "formrecord.h"

#include <QByteArrayView>

class FormsDatabase;

// Every write of table Forms. Each write also keeps the plain-text shadow of the form (table
// FormText, searched in place of the raw RTF) and, through FormText's triggers, its trigram index
// in step, in the same transaction: all land or none does. The row in hand is named by its rowid
// (Recordset::rowid()); rowid 0 names no row, and a write on no row changes nothing.
class FormsTable {
public:
    explicit FormsTable(FormsDatabase &database);

    // The rowid of the new row, 0 when nothing was added.
    qint64 addNew(const FormRecord &record);
    bool update(qint64 rowid, const FormEdit &edit);
    bool remove(qint64 rowid);
    // Marks or unmarks the first row with this title, whatever its category.
    bool setFavorites(const QString &title, int favorites);

    // The text of a form's RTF, which its shadow holds case folded (searchtext::fold); empty when
    // it is not RTF.
    static QString plainText(QByteArrayView rtf);

private:
    FormsDatabase &m_database;
};
