#include "themetable.h"

namespace themes {

namespace {

constexpr ThemeEntry kThemes[kThemeCount] = {
    { 1, "Windows Default", kSystemButtonFace, kSystemWindow },
    { 2, "Black and White", rgb(0, 0, 0), rgb(255, 255, 255) },
    { 3, "Classic Blue", rgb(61, 119, 203), rgb(228, 234, 243) },
    { 4, "Energy", rgb(204, 21, 0), rgb(251, 227, 213) },
    { 5, "Grapes", rgb(102, 51, 153), rgb(241, 208, 224) },
    { 6, "Heat", rgb(204, 67, 0), rgb(253, 227, 214) },
    { 7, "Blue Ice", rgb(0, 197, 204), rgb(228, 247, 248) },
    { 8, "Midnight", rgb(0, 0, 0), rgb(221, 230, 239) },
    { 9, "Military", rgb(72, 87, 28), rgb(229, 235, 225) },
    { 10, "Moonlight", rgb(94, 161, 189), rgb(238, 238, 245) },
    { 11, "Mystery", rgb(82, 61, 144), rgb(235, 231, 239) },
    { 12, "Sea Green", rgb(110, 147, 148), rgb(225, 236, 236) },
    { 13, "Olive", rgb(132, 164, 17), rgb(238, 244, 212) },
    { 14, "Romantic", rgb(218, 47, 189), rgb(251, 230, 236) },
    { 15, "Sunny", rgb(255, 199, 0), rgb(255, 249, 202) },
    { 16, "Swamp", rgb(122, 119, 108), rgb(236, 238, 230) },
    { 17, "Gold", rgb(204, 153, 51), rgb(241, 228, 201) },
    { 18, "Forest", rgb(0, 102, 51), rgb(213, 255, 234) },
    { 19, "Banana", rgb(204, 204, 51), rgb(243, 255, 179) },
    { 20, "Deep Rose", rgb(204, 51, 153), rgb(243, 209, 233) },
    { 21, "Plum", rgb(102, 0, 102), rgb(255, 204, 255) },
    { 22, "Khaki", rgb(153, 153, 102), rgb(232, 232, 221) },
    { 23, "Walnut", rgb(102, 51, 0), rgb(255, 233, 210) },
    { 24, "Avocado", rgb(102, 153, 51), rgb(223, 239, 207) },
    { 25, "Brick", rgb(204, 51, 0), rgb(255, 222, 210) },
    { 26, "Apricot", rgb(204, 118, 0), rgb(252, 236, 210) },
    { 27, "Lime Green", rgb(81, 122, 50), rgb(223, 238, 213) },
    { 28, "Carrots", rgb(243, 116, 0), rgb(255, 230, 206) },
    { 29, "Pink", rgb(232, 163, 172), rgb(247, 215, 218) },
    { 30, "Sand", rgb(171, 153, 92), rgb(227, 222, 193) },
    { 31, "Nature", rgb(30, 163, 18), rgb(224, 244, 214) },
    { 32, "Aqua", rgb(29, 107, 176), rgb(218, 236, 244) },
    { 33, "Ashy", rgb(95, 125, 125), rgb(232, 238, 237) },
    { 34, "Deep Blue", rgb(0, 0, 128), rgb(240, 245, 245) },
};

} // namespace

const ThemeEntry &themeEntry(int number)
{
    return kThemes[wrapThemeNumber(number) - 1];
}

} // namespace themes
