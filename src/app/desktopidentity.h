#pragma once

// How the desktop knows the program: its application id org.example.Zendrell (the desktop entry's
// name, the window class that docks group by) and its icon on every window.
namespace desktopidentity {

inline constexpr char kApplicationId[] = "org.example.Zendrell";

// Before the first window is made: the window class is read once, when the first one is.
void apply();

} // namespace desktopidentity
