#include "appearance_fixture.h"

#include "hyperlabel.h"
#include "mybutton.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <cmath>

namespace {

double luminance(const QColor &color)
{
    auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The colour a widget's text stands on: the nearest widget, itself included, that paints its own
// background. Bars paint theirs through the style.
QColor backgroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const auto *link = qobject_cast<const HyperLabel *>(w); link && link->BackColor().isValid())
            return link->BackColor();
        if (w->autoFillBackground() || w->isWindow() || qobject_cast<const QMenuBar *>(w)
            || qobject_cast<const QStatusBar *>(w) || qobject_cast<const QTabBar *>(w))
            return w->palette().color(w->backgroundRole());
    }
    return Qt::white;
}

QColor textOf(const QWidget *widget)
{
    if (const auto *link = qobject_cast<const HyperLabel *>(widget); link && link->ForeColor().isValid())
        return link->ForeColor();
    if (qobject_cast<const MyButton *>(widget) || qobject_cast<const QAbstractButton *>(widget))
        return widget->palette().color(QPalette::ButtonText);
    return widget->palette().color(widget->foregroundRole());
}

bool showsText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().trimmed().isEmpty();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return !frame->title().trimmed().isEmpty();
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QTabBar *>(widget)
        || qobject_cast<const QAbstractButton *>(widget);
}

} // namespace

// Every text of the main window reads at 4.5:1 or better on every theme: the theme paints only the
// window, the tab control and the lists, and everything else keeps the desktop's colours.
TEST_F(AppearanceTest, EveryTextStaysReadableOnEveryTheme)
{
    makeDatabase(1);
    load();
    for (int number = 1; number <= themes::kThemeCount; ++number) {
        const themes::ThemeEntry &entry = themes::themeEntry(number);
        themepainter::paintMainWindow(*window, entry.WindowColor, entry.ListColor);
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!showsText(widget))
                continue;
            const double ratio = contrast(textOf(widget), backgroundOf(widget));
            EXPECT_GE(ratio, 4.5) << "theme " << number << ": " << widget->metaObject()->className() << " "
                                  << widget->objectName().toStdString();
        }
        for (QWidget *list : themepainter::listControls(*window)) {
            const QPalette palette = list->palette();
            EXPECT_GE(contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)), 4.5)
                << "theme " << number << ": " << list->objectName().toStdString();
        }
    }
}
