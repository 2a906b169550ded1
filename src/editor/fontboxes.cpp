#include "fontboxes.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace editing {

void showInFontBox(QComboBox &box, const QString &text)
{
    const QSignalBlocker blocker(&box);
    box.setCurrentIndex(-1);
    box.setEditText(text);
}

} // namespace editing
