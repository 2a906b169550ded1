#pragma once

#include <QComboBox>
#include <QIcon>
#include <QString>
#include <QStyle>

class MyButton;
class QGroupBox;
class QLabel;
class QWidget;

// Small helpers that create a named control at a place given in twips.
namespace controls {

// The tab pages were laid out from the tab control's top edge, tab strip included; a page begins
// below the strip, so page positions are taken up by its height.
constexpr double kTabStripTwips = 360;

MyButton *button(QWidget *parent, const char *name, const QString &caption, const QString &toolTip);
QGroupBox *frame(QWidget *parent, const char *name, const QString &caption);
QLabel *label(QWidget *parent, const char *name, const QString &caption);

// A combo box whose text the user may type; what is typed never becomes a new entry by itself.
template <typename Box = QComboBox> Box *editableCombo(QWidget *parent, const char *name)
{
    auto *box = new Box(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// A picture from the desktop's icon theme, or the style's own when the theme lacks it.
QIcon picture(const char *themeName, QStyle::StandardPixmap fallback);

// Places a control of a tab page at its design position on the tab control.
void placeOnTab(QWidget *widget, double left, double top, double width, double height);

} // namespace controls
