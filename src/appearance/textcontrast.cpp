#include "textcontrast.h"

#include <QtMath>

namespace textcontrast {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : qPow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

bool reads(const QColor &text, const QColor &background)
{
    return ratio(text, background) >= kMinimum;
}

} // namespace

double ratio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

QColor readableOn(const QColor &background, const QColor &preferred)
{
    if (preferred.isValid() && reads(preferred, background))
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor readableLink(const QColor &background, const QColor &link)
{
    if (reads(link, background))
        return link;
    // Towards black on a light background, towards white on a dark one, in small steps of
    // lightness so that the link keeps as much of its colour as it can.
    const bool darken = ratio(Qt::black, background) >= ratio(Qt::white, background);
    QColor hsl = link.toHsl();
    for (int step = 0; step < 100; ++step) {
        const double lightness = qBound(0.0, hsl.lightnessF() + (darken ? -0.02 : 0.02), 1.0);
        hsl.setHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
        if (reads(hsl, background))
            return hsl.toRgb();
    }
    return readableOn(background, QColor());
}

} // namespace textcontrast
