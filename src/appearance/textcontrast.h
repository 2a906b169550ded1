#pragma once

#include <QColor>

// Readable text on any colour: the contrast ratio of the accessibility guidelines (WCAG 2) and the
// text colours that reach it.
namespace textcontrast {

// The least contrast for text (WCAG 2, level AA).
inline constexpr double kMinimum = 4.5;

// From 1 (the same colour) to 21 (black on white).
double ratio(const QColor &first, const QColor &second);

// preferred where it reads on background, else black or white, whichever reads better (one of the
// two always reaches 4.5:1).
QColor readableOn(const QColor &background, const QColor &preferred);

// A link's colour: its hue kept, made darker or lighter until it reads on background.
QColor readableLink(const QColor &background, const QColor &link);

} // namespace textcontrast
