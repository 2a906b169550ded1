#pragma once

#include <QtGlobal>

// The 34 colour themes of the main window. Colours are held as the program stores them: 32-bit
// values with red in the low byte, green in the next and blue in the third; a value with the top
// bit set names a system colour by its index in the low byte.
namespace themes {

using OleColor = quint32;

constexpr OleColor rgb(int red, int green, int blue)
{
    return OleColor(red & 0xFF) | (OleColor(green & 0xFF) << 8) | (OleColor(blue & 0xFF) << 16);
}
constexpr int redOf(OleColor color)
{
    return int(color & 0xFF);
}
constexpr int greenOf(OleColor color)
{
    return int((color >> 8) & 0xFF);
}
constexpr int blueOf(OleColor color)
{
    return int((color >> 16) & 0xFF);
}

constexpr OleColor kSystemFlag = 0x80000000u;
constexpr bool isSystemColor(OleColor color)
{
    return (color & kSystemFlag) != 0;
}
constexpr int systemIndex(OleColor color)
{
    return int(color & 0xFF);
}

// Button faces and 3-D surfaces; the background of windows in which the user types or picks.
constexpr OleColor kSystemButtonFace = 0x8000000Fu;
constexpr OleColor kSystemWindow = 0x80000005u;

struct ThemeEntry {
    int Number;
    const char *Name;
    OleColor WindowColor;
    OleColor ListColor;
};

constexpr int kThemeCount = 34;
constexpr int kWindowsDefaultTheme = 1;

// A number above the last theme stands for the first, one below the first for the last.
constexpr int wrapThemeNumber(int number)
{
    if (number > kThemeCount)
        number = 1;
    if (number < 1)
        number = kThemeCount;
    return number;
}

// The entry of a number, after the wrap.
const ThemeEntry &themeEntry(int number);

} // namespace themes
