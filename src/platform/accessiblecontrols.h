#pragma once

// Makes the program's own controls known to assistive technology: a MyButton is announced as a
// button (or a toggle button while latched) and a HyperLabel as a link, each named by its caption,
// described by its tool tip, with a press action. Installed once; the controls call it themselves.
namespace accessiblecontrols {

void install();

} // namespace accessiblecontrols
