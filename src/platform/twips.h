#pragma once

#include <QRect>
#include <QtGlobal>

class QWidget;

// Layouts are written in twips, as the forms were designed; the screen has 15 twips per pixel.
namespace twips {

constexpr int kPerPixel = 15;

constexpr int toPixels(double value)
{
    return int(value >= 0 ? value / kPerPixel + 0.5 : value / kPerPixel - 0.5);
}
constexpr int fromPixels(int pixels)
{
    return pixels * kPerPixel;
}

inline QRect rect(double left, double top, double width, double height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// Places a widget at a rectangle given in twips.
void place(QWidget *widget, double left, double top, double width, double height);

} // namespace twips
