#include "fontnames.h"

#include <QFontDatabase>
#include <QSet>

namespace fontnames {

namespace {

struct StandIn {
    const char *standard;
    const char *metricCompatible;
};

// fontconfig's metric-compatible aliases: text set in the standard name keeps its line breaks.
constexpr StandIn kStandIns[] = {
    { "Times New Roman", "Liberation Serif" },
    { "Arial", "Liberation Sans" },
    { "Courier New", "Liberation Mono" },
    { "Arial Narrow", "Liberation Sans Narrow" },
    { "Calibri", "Carlito" },
    { "Cambria", "Caladea" },
};

} // namespace

QString plainFamily(const QString &family)
{
    const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
    if (bracket > 0 && family.endsWith(u']'))
        return family.left(bracket);
    return family;
}

QStringList familyList(const QStringList &installed)
{
    QStringList families;
    QSet<QString> seen;
    const auto add = [&](const QString &family) {
        if (!family.isEmpty() && !seen.contains(family.toCaseFolded())) {
            seen.insert(family.toCaseFolded());
            families.append(family);
        }
    };
    for (const QString &family : installed)
        add(plainFamily(family));
    for (const StandIn &standIn : kStandIns) {
        if (seen.contains(QString::fromLatin1(standIn.metricCompatible).toCaseFolded()))
            add(QString::fromLatin1(standIn.standard));
    }
    return families;
}

QStringList familyList()
{
    return familyList(QFontDatabase::families());
}

} // namespace fontnames
