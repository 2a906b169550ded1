#pragma once

#include <QtGlobal>

// QTextDocument lengths (margins, indents, tab stops) are in its layout units, which the program
// keeps at 96 per inch; RTF counts twips, 1440 per inch. One unit is therefore 15 twips.
namespace rtf {

constexpr int kTwipsPerUnit = 15;

constexpr qreal twipsToUnits(int twips)
{
    return qreal(twips) / kTwipsPerUnit;
}
constexpr int unitsToTwips(qreal units)
{
    return int(units * kTwipsPerUnit + (units >= 0 ? 0.5 : -0.5));
}

} // namespace rtf
