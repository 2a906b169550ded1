#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// The rows of one lookup and the row in hand. A new recordset stands on its first row; reads
// without a row in hand (empty result, after the last row) give an empty value. A lookup that
// selects the column "rowid" can name its row in hand to the writes of FormsTable.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columns, QList<QVariantList> rows);

    qsizetype recordCount() const { return m_rows.size(); }
    bool eof() const { return m_current >= m_rows.size(); }
    bool hasCurrent() const { return !eof(); }

    // False on an empty result, which has no first row.
    bool moveFirst();
    // Steps past the row in hand; after the last row eof() is true.
    bool moveNext();

    // Field names compare without regard to case, as the engine's do.
    QVariant field(QStringView name) const;
    QString text(QStringView name) const;
    qint64 number(QStringView name) const;
    // The rowid of the row in hand, 0 when there is none or the lookup did not select it.
    qint64 rowid() const;

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_current = 0;
};
