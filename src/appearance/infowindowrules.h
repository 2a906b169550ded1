#pragma once

#include "themetable.h"

#include <QRect>

// The moving parts of the information windows and the flat look, kept free of widgets.
namespace infowindows {

// The contact window's title glow: the phase runs 0 to 510 in steps of 10 and starts over.
int nextTitleShade(int shade);
// Red falls from 255 to 4 and rises again as the phase passes 256; green and blue stay put.
themes::OleColor titleShadeColor(int shade);

// The about window's credits, in the viewport's pixels: one pixel up per tick, and once the whole
// picture has left the top it comes in again at the bottom edge.
int nextCreditsTop(int top, int creditsHeight, int viewportHeight);
// Centred in the viewport's width, taken to whole pixels from twips.
int centredCreditsLeft(double viewportWidthTwips, double twipsPerPixel, int creditsWidth);

// The region a flattened button keeps: mode 1 trims the raised edge at the top and left and the
// half pixel at the far sides; any other mode keeps the whole button. Sizes in pixels.
QRect flatButtonRegion(int mode, double width, double height);

} // namespace infowindows
