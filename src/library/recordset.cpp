#include "recordset.h"

Recordset::Recordset(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns))
    , m_rows(std::move(rows))
{
}

bool Recordset::moveFirst()
{
    m_current = 0;
    return !m_rows.isEmpty();
}

bool Recordset::moveNext()
{
    if (eof())
        return false;
    ++m_current;
    return true;
}

QVariant Recordset::field(QStringView name) const
{
    if (eof())
        return {};
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        if (QStringView(m_columns[column]).compare(name, Qt::CaseInsensitive) == 0)
            return m_rows[m_current].value(column);
    }
    return {};
}

QString Recordset::text(QStringView name) const
{
    return field(name).toString();
}

qint64 Recordset::number(QStringView name) const
{
    return field(name).toLongLong();
}

qint64 Recordset::rowid() const
{
    return number(u"rowid");
}
