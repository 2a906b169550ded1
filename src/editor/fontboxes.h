#pragma once

class QComboBox;
class QString;

namespace editing {

// Shows text in a font box as the box's own text, with no entry current, so that picking any entry
// afterwards (the one shown included) raises the box's click; setting it raises nothing.
void showInFontBox(QComboBox &box, const QString &text);

} // namespace editing
