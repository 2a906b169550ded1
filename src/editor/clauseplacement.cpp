#include "clauseplacement.h"

namespace clauses {

namespace {

QString upperByLetter(QString text)
{
    for (QChar &letter : text)
        letter = letter.toUpper();
    return text;
}

} // namespace

bool NeedsFilling(const QString &text)
{
    return text.isEmpty() || text == QLatin1String(" ");
}

int FindUpperCase(const QString &text, const QString &find)
{
    if (find.isEmpty())
        return 0;
    return int(upperByLetter(text).indexOf(upperByLetter(find))) + 1;
}

ClausePlacement PlaceClause(const QString &text, const QString &heading)
{
    ClausePlacement placement;
    const int length = int(text.size());
    if (placement.hitPosition < length) {
        const int found = FindUpperCase(text.mid(placement.hitPosition - 1), heading);
        placement.hitPosition += found;
        if (found > 0) {
            placement.selStart = placement.hitPosition - 2;
            placement.selLength = int(heading.size());
            return placement;
        }
    }
    placement.selStart = length;
    placement.ownParagraph = !text.trimmed().isEmpty() && !text.endsWith(u'\n');
    return placement;
}

} // namespace clauses
