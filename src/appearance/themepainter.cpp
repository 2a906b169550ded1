#include "themepainter.h"

#include "frmmain.h"
#include "hyperlabel.h"
#include "mainstatusbar.h"
#include "mybutton.h"
#include "sortedlists.h"
#include "textcontrast.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace themepainter {

namespace {

constexpr int kSystemWindowIndex = 5;

void setRole(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void paintSurface(QWidget *widget, const QColor &color)
{
    if (!widget)
        return;
    widget->setAutoFillBackground(true);
    setRole(widget, QPalette::Window, color);
}

bool keepsOwnColor(const QWidget *widget)
{
    if (qobject_cast<const HyperLabel *>(widget))
        return false;
    return qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QLabel *>(widget)
        || qobject_cast<const QRadioButton *>(widget) || widget->metaObject() == &QFrame::staticMetaObject;
}

} // namespace

QColor toQColor(themes::OleColor color)
{
    if (themes::isSystemColor(color)) {
        const QPalette system = QGuiApplication::palette();
        return themes::systemIndex(color) == kSystemWindowIndex ? system.color(QPalette::Base)
                                                                : system.color(QPalette::Button);
    }
    return QColor(themes::redOf(color), themes::greenOf(color), themes::blueOf(color));
}

QList<QWidget *> listControls(const frmMain &form)
{
    return { form.libraryTab().lstSubCategory, form.searchTab().cboQuery, form.editToolBar().cboFonts,
        form.editToolBar().cboFontSize, form.libraryTab().lstTitle, form.favoritesAndHistory().lstFavorites,
        form.favoritesAndHistory().lstHistory, form.searchTab().lstSearch, form.myFormsTab().lstMySubCategory,
        form.myFormsTab().lstMyTitle, form.myFormsTab().txtMyTitle, form.myFormsTab().cboMySubCategory };
}

namespace {

// The colours a widget has now become its own, so that painting the window does not reach it.
void pinColors(QWidget *widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role :
        { QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText })
        palette.setColor(role, palette.color(role));
    widget->setPalette(palette);
}

} // namespace

void showLinksAsLinks(frmMain &form)
{
    const QColor face = toQColor(themes::kSystemButtonFace);
    // The desktop's own link colour (pure blue was unreadable on a dark palette), made readable on
    // the face where the desktop's pair falls short.
    const QColor link = textcontrast::readableLink(face, QGuiApplication::palette().color(QPalette::Link));
    for (HyperLabel *label : { form.libraryTab().HyperLabel1, form.libraryTab().HyperLabel2 }) {
        if (label)
            label->setColors(face, link, link);
    }
}

namespace {

// The colour a widget's text stands on where the widget paints no background of its own: that of
// the nearest surface below it that does.
QColor surfaceBehind(const QWidget *widget)
{
    for (const QWidget *surface = widget; surface; surface = surface->parentWidget()) {
        if (surface->autoFillBackground() || surface->isWindow())
            return surface->palette().color(surface->backgroundRole());
    }
    return QGuiApplication::palette().color(QPalette::Window);
}

void makeReadable(QWidget *widget, QPalette::ColorRole textRole, const QColor &background)
{
    const QColor current = widget->palette().color(textRole);
    const QColor readable = textcontrast::readableOn(background, current);
    if (readable != current)
        setRole(widget, textRole, readable);
}

} // namespace

void keepTextReadable(QWidget &root)
{
    QList<QWidget *> widgets { &root };
    widgets += root.findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // The links keep their own pair of colours; the editors the document's.
        if (qobject_cast<HyperLabel *>(widget) || qobject_cast<QTextEdit *>(widget))
            continue;
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractItemView *>(widget)
            || qobject_cast<QComboBox *>(widget)) {
            makeReadable(widget, QPalette::Text, widget->palette().color(QPalette::Base));
        } else if (auto *button = qobject_cast<MyButton *>(widget)) {
            // A picture button is flat: its caption stands on the surface behind it; a caption-only
            // button draws the desktop's bevel in its button colour.
            makeReadable(button, QPalette::ButtonText,
                button->Picture().isNull() ? button->palette().color(QPalette::Button)
                                           : surfaceBehind(button->parentWidget()));
        } else if (qobject_cast<QLabel *>(widget) || qobject_cast<QRadioButton *>(widget)
            || qobject_cast<QCheckBox *>(widget) || qobject_cast<QGroupBox *>(widget)) {
            makeReadable(widget, QPalette::WindowText, surfaceBehind(widget));
        }
    }
}

void keepOwnColors(frmMain &form)
{
    // The menu bar, the status bar and the tab captions are not the theme's: on a dark theme their
    // black text would stand on the theme's colour.
    pinColors(form.menuBar());
    pinColors(form.StatusBar1);
    pinColors(form.SSTab->findChild<QTabBar *>());
    showLinksAsLinks(form);

    QList<QWidget *> surfaces { form.client() };
    for (int tab = 0; tab < form.SSTab->count(); ++tab)
        surfaces.append(form.SSTab->widget(tab));
    for (QWidget *surface : surfaces) {
        for (QWidget *child : surface->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (keepsOwnColor(child))
                paintSurface(child, child->palette().color(QPalette::Window));
        }
    }
}

void paintMainWindow(frmMain &form, themes::OleColor windowColor, themes::OleColor listColor)
{
    const QColor window = toQColor(windowColor);
    const QColor list = toQColor(listColor);
    paintSurface(&form, window);
    paintSurface(form.SSTab, window);
    for (int tab = 0; tab < form.SSTab->count(); ++tab)
        form.SSTab->widget(tab)->setAutoFillBackground(true);
    for (QWidget *control : listControls(form))
        setRole(control, QPalette::Base, list);
    keepTextReadable(form);
}

} // namespace themepainter
