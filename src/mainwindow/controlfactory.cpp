#include "controlfactory.h"

#include "mybutton.h"
#include "twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

namespace controls {

MyButton *button(QWidget *parent, const char *name, const QString &caption, const QString &toolTip)
{
    auto *result = new MyButton(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setCaption(caption);
    // The tip's title is the caption; picture-only buttons show the text alone.
    result->setToolTipTexts(caption, toolTip);
    return result;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *result = new QGroupBox(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption)
{
    auto *result = new QLabel(caption, parent);
    result->setObjectName(QString::fromLatin1(name));
    // Labels show what the user typed (the query in the search guide) as typed, never as markup.
    result->setTextFormat(Qt::PlainText);
    return result;
}

QIcon picture(const char *themeName, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QString::fromLatin1(themeName), QApplication::style()->standardIcon(fallback));
}

void placeOnTab(QWidget *widget, double left, double top, double width, double height)
{
    twips::place(widget, left, top - kTabStripTwips, width, height);
}

} // namespace controls
