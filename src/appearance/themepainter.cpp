#include "themepainter.h"

#include "frmmain.h"
#include "hyperlabel.h"
#include "sortedlists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QRadioButton>
#include <QTabWidget>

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
    return { form.lstSubCategory, form.cboQuery, form.cboFonts, form.cboFontSize, form.lstTitle,
        form.lstFavorites, form.lstHistory, form.lstSearch, form.lstMySubCategory, form.lstMyTitle,
        form.txtMyTitle, form.cboMySubCategory };
}

void keepOwnColors(frmMain &form)
{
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
}

} // namespace themepainter
