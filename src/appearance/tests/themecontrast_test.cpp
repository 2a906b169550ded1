#include "appearance_fixture.h"

#include "hyperlabel.h"
#include "mybutton.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <functional>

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
// background. The menu bar and the tab bar paint theirs through the style; the status bar does not
// (its panels stand on the window's colour, as the screenshots below show).
QColor backgroundOf(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (const auto *link = qobject_cast<const HyperLabel *>(w); link && link->BackColor().isValid())
            return link->BackColor();
        if (w->autoFillBackground() || w->isWindow() || qobject_cast<const QMenuBar *>(w)
            || qobject_cast<const QTabBar *>(w))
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

namespace {

// A text the screenshot test can take away and give back, to tell its pixels from what is behind.
struct ShownText {
    QWidget *widget = nullptr;
    std::function<void(const QString &)> set;
    QString text;
};

QList<ShownText> shownTexts(QWidget &window)
{
    QList<ShownText> texts;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Disabled controls are exempt from the contrast rule; hidden ones show nothing.
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (auto *button = qobject_cast<MyButton *>(widget))
            texts.append(
                { button, [button](const QString &t) { button->setCaption(t); }, button->Caption() });
        else if (auto *label = qobject_cast<QLabel *>(widget))
            texts.append({ label, [label](const QString &t) { label->setText(t); }, label->text() });
        else if (auto *option = qobject_cast<QRadioButton *>(widget))
            texts.append({ option, [option](const QString &t) { option->setText(t); }, option->text() });
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            texts.append({ frame, [frame](const QString &t) { frame->setTitle(t); }, frame->title() });
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts.append({ edit, [edit](const QString &t) { edit->setText(t); }, edit->text() });
    }
    texts.removeIf([](const ShownText &text) { return text.text.trimmed().isEmpty(); });
    return texts;
}

QImage screenshot(QWidget &window)
{
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The contrast of a text from two screenshots, with and without it: its strongest pixel against the
// same pixel without the text (anti-aliasing only weakens the edges of a stroke).
double paintedContrast(const QImage &with, const QImage &without, const QRect &area)
{
    double best = 1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = with.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            if (a != b)
                best = std::max(best, contrast(QColor(a), QColor(b)));
        }
    }
    return best;
}

} // namespace

// The status bar panels and the My Forms caption kept black text on the theme's colour (1.0:1 on
// black). Judged from what is painted: every text of every tab against what it stands on.
TEST_F(AppearanceTest, EveryPaintedTextReadsOnEveryThemeAndTab)
{
    makeDatabase(1);
    load();
    ASSERT_TRUE(showExposed(*window));
    for (int number = 1; number <= themes::kThemeCount; ++number) {
        window->ThemeNumber = number;
        emit window->SetColorTheme();
        for (int tab = 0; tab < window->SSTab->count(); ++tab) {
            window->SSTab->setCurrentIndex(tab);
            const QList<ShownText> texts = shownTexts(*window);
            const QImage with = screenshot(*window);
            // Taken away with every control held at its size, so that no layout moves a thing.
            QList<QRect> areas;
            QList<QPair<QSize, QSize>> limits;
            for (const ShownText &text : texts) {
                areas << QRect(text.widget->mapTo(window.get(), QPoint(0, 0)), text.widget->size())
                             .intersected(with.rect());
                limits << qMakePair(text.widget->minimumSize(), text.widget->maximumSize());
                text.widget->setFixedSize(text.widget->size());
            }
            for (const ShownText &text : texts)
                text.set(QString());
            const QImage without = screenshot(*window);
            for (qsizetype i = 0; i < texts.size(); ++i) {
                texts[i].set(texts[i].text);
                texts[i].widget->setMinimumSize(limits[i].first);
                texts[i].widget->setMaximumSize(limits[i].second);
            }
            for (qsizetype i = 0; i < texts.size(); ++i) {
                const ShownText &text = texts[i];
                const QRect &area = areas[i];
                // Wholly under another control, it shows nothing (a text as its ground shows nothing
                // either, and fails).
                if (text.widget->visibleRegion().isEmpty())
                    continue;
                EXPECT_GE(paintedContrast(with, without, area), 4.5)
                    << "theme " << number << ", tab " << tab << ": "
                    << text.widget->objectName().toStdString() << " \"" << text.text.toStdString() << "\" at "
                    << area.x() << "," << area.y() << " " << area.width() << "x" << area.height() << " of "
                    << with.width() << "x" << with.height();
            }
        }
    }
}
