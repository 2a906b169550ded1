#include "colortheme.h"

#include "dialogseam.h"
#include "logcategories.h"

#include "formsdatabase.h"
#include "frmmain.h"
#include "frmtheme.h"
#include "hyperlabel.h"
#include "themepainter.h"
#include "themetable.h"

#include <QAction>

namespace themes {

bool storeTheme(frmMain &form, int theme)
{
    FormsDatabase &database = form.database();
    if (database.setTheme(theme))
        return true;
    const DatabaseFailure why = database.themeFailure();
    if (why == DatabaseFailure::NoRow || why == DatabaseFailure::NotOpen) {
        qCWarning(lcUi) << "the colour theme was not stored: the library has no theme row";
        return false;
    }
    dialogs::msgBox(QStringLiteral("The Color Theme could not be saved; Quillory PRO will start with the "
                                   "earlier one.   \r\n")
            + writeFailureLine(why, QStringLiteral("choose the theme again.   ")),
        dialogs::Critical, QStringLiteral("Quillory PRO"));
    return false;
}

} // namespace themes

ColorTheme::ColorTheme(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    themepainter::keepOwnColors(form);
    connect(&form, &frmMain::SetColorTheme, this, &ColorTheme::SetColorTheme);
    const MainMenus &menus = form.menus();
    connect(
        menus.mnuWindowsDefaultTheme, &QAction::triggered, this, &ColorTheme::mnuWindowsDefaultTheme_Click);
    connect(menus.mnuChangeColorTheme, &QAction::triggered, this, &ColorTheme::mnuChangeColorTheme_Click);
    connect(menus.mnuChangeColor, &QAction::triggered, this, &ColorTheme::mnuChangeColor_Click);
}

void ColorTheme::SetColorTheme()
{
    m_form.ThemeNumber = themes::wrapThemeNumber(m_form.ThemeNumber);
    const themes::ThemeEntry &entry = themes::themeEntry(m_form.ThemeNumber);
    // A table without its row stores nothing; the theme is painted all the same.
    m_form.database().setTheme(m_form.ThemeNumber);
    themepainter::paintMainWindow(m_form, entry.WindowColor, entry.ListColor);
}

void ColorTheme::mnuWindowsDefaultTheme_Click()
{
    m_form.menus().mnuWindowsDefaultTheme->setChecked(true);
    const themes::ThemeEntry &entry = themes::themeEntry(themes::kWindowsDefaultTheme);
    themepainter::paintMainWindow(m_form, entry.WindowColor, entry.ListColor);
    themepainter::showLinksAsLinks(m_form);
    themes::storeTheme(m_form, themes::kWindowsDefaultTheme);
}

void ColorTheme::mnuChangeColorTheme_Click()
{
    // Apply and Cancel unload the window, so every opening loads it afresh.
    frmTheme window(m_form);
    window.Form_Load();
    window.exec();
}

void ColorTheme::mnuChangeColor_Click()
{
    mnuChangeColorTheme_Click();
}
