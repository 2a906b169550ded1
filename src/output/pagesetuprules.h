#pragma once

#include <QString>
#include <optional>

// The paper size and margins, in inches, that the word-processor features apply to a document.
struct PageSettings {
    double width = 8.5;
    double height = 13.0;
    double left = 1.0;
    double right = 1.0;
    double top = 1.0;
    double bottom = 1.0;

    bool operator==(const PageSettings &) const = default;
};

enum class PaperSize { Long, Short, A4, Custom };

namespace pagesettings {

// A text read as a number the way the page boxes are read: blanks are ignored, the longest leading
// decimal number (sign, digits, one point, exponent) is the value, anything else gives 0.
double textToNumber(const QString &text);

// The plain numeric text of a number: a leading blank unless negative, no 0 before the point of a
// number below 1, no trailing zeros, at most 15 significant digits (" 1.1", " .9", "-.1", " 0").
QString numberToText(double value);

// The preset that width and height name exactly, in the order Long, Short, A4.
std::optional<PaperSize> presetFor(double width, double height);

// The width and height texts a preset writes into the boxes.
QString widthText(PaperSize size);
QString heightText(PaperSize size);

} // namespace pagesettings
