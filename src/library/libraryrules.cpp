#include "libraryrules.h"

#include <QRegularExpression>

namespace libraryrules {

const QStringList &categories()
{
    static const QStringList names {
        "Acknowledgment / Jurat",
        "Affidavits",
        "Corporations",
        "Criminal Actions",
        "Gratuitous Contracts",
        "Labor-Management",
        "Law Practice",
        "Lease",
        "Mortgages",
        "Motions",
        "Negotiable Instruments",
        "Partnerships",
        "Pleadings",
        "Power of Attorney",
        "Sales",
        "Special Contracts",
    };
    return names;
}

const QStringList &placeholders()
{
    static const QStringList names {
        "(JURAT)",
        "(ACKNOWLEDGMENT)",
        "(VERIFICATION)",
        "(CERTIFICATION OF NON-FORUM SHOPPING)",
        "(NOTICE OF HEARING)",
        "(EXPLANATION)",
    };
    return names;
}

const QList<ClauseTable> &clauseTables()
{
    static const QList<ClauseTable> tables {
        { "Jurat", "JuratNo", 8 },
        { "Caption", "CaptionNo", 8 },
        { "Verification", "VerificationNo", 6 },
    };
    return tables;
}

QStringList strayPlaceholders(const QString &text)
{
    // Capitals, spaces and the punctuation of the six only, so that "(SGD.)" or "(P 5,000.00)" in
    // a form's text is not taken for a placeholder.
    static const QRegularExpression capitals(QStringLiteral("^\\([A-Z][A-Z \\-]*\\)$"));
    QStringList stray;
    const QStringList lines = text.split(QChar('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (!line.startsWith(QChar('(')) || placeholders().contains(line))
            continue;
        if (capitals.match(line).hasMatch() || placeholders().contains(line, Qt::CaseInsensitive))
            stray.append(line);
    }
    return stray;
}

} // namespace libraryrules
