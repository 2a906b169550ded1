#include "infowindowrules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace infowindows {

namespace {

constexpr int kShadeStep = 10;
constexpr int kLastShade = 510;
constexpr int kShadeMiddle = 256;

// Halves go to the even neighbour, as the window metrics of the original layout were rounded.
int roundHalfEven(double value)
{
    return int(std::rint(value));
}

} // namespace

int nextTitleShade(int shade)
{
    shade += kShadeStep;
    return shade > kLastShade ? 0 : shade;
}

themes::OleColor titleShadeColor(int shade)
{
    const int red = std::min(std::abs(shade - kShadeMiddle), 255);
    return themes::rgb(red, 3, 12);
}

int nextCreditsTop(int top, int creditsHeight, int viewportHeight)
{
    --top;
    return top <= -creditsHeight ? viewportHeight : top;
}

int centredCreditsLeft(double viewportWidthTwips, double twipsPerPixel, int creditsWidth)
{
    const int perPixel = std::max(roundHalfEven(twipsPerPixel), 1);
    const int width = roundHalfEven(viewportWidthTwips) / perPixel;
    return (width - creditsWidth) / 2;
}

QRect flatButtonRegion(int mode, double width, double height)
{
    if (mode == 1)
        return QRect(QPoint(2, 2), QPoint(roundHalfEven(width - 0.5) - 1, roundHalfEven(height - 0.5) - 1));
    return QRect(0, 0, roundHalfEven(width), roundHalfEven(height));
}

} // namespace infowindows
