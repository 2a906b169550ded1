#include "frmtheme.h"

#include "colortheme.h"

#include "controlfactory.h"
#include "formsdatabase.h"
#include "frmmain.h"
#include "infowindow.h"
#include "mybutton.h"
#include "themepainter.h"
#include "twips.h"
#include "windowplacement.h"

#include <QAction>
#include <QLabel>

namespace {

const QString kWindowsDefault = QStringLiteral("Windows Default");

MyButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *result = new MyButton(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setCaption(caption);
    return result;
}

} // namespace

frmTheme::frmTheme(frmMain &form, QWidget *parent)
    : QDialog(parent ? parent : &form)
    , m_form(form)
{
    setObjectName(QStringLiteral("frmTheme"));
    setWindowTitle(QStringLiteral("Color Theme Selector"));
    infowindow::makeFixedDialog(this, 2775, 1530);

    lblTheme = new QLabel(this);
    lblTheme->setObjectName(QStringLiteral("lblTheme"));
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSizeF(14.25);
    nameFont.setBold(true);
    lblTheme->setFont(nameFont);
    lblTheme->setAlignment(Qt::AlignCenter);
    lblTheme->setAutoFillBackground(true);
    twips::place(lblTheme, 60, 60, 2655, 435);

    btnPrevious = button(this, "btnPrevious", QString());
    btnPrevious->setPicture(controls::picture("go-previous", QStyle::SP_ArrowLeft));
    btnPrevious->setAccessibleName(QStringLiteral("Previous Theme"));
    twips::place(btnPrevious, 60, 540, 1335, 435);
    btnNext = button(this, "btnNext", QString());
    btnNext->setPicture(controls::picture("go-next", QStyle::SP_ArrowRight));
    btnNext->setAccessibleName(QStringLiteral("Next Theme"));
    twips::place(btnNext, 1380, 540, 1335, 435);
    btnCancel = button(this, "btnCancel", QStringLiteral("Cancel"));
    twips::place(btnCancel, 60, 1080, 855, 375);
    btnItalic = button(this, "btnItalic", QStringLiteral("Default"));
    twips::place(btnItalic, 900, 1080, 975, 375);
    btnOk = button(this, "btnOk", QStringLiteral("Apply"));
    twips::place(btnOk, 1860, 1080, 855, 375);

    connect(btnPrevious, &MyButton::Click, this, &frmTheme::btnPrevious_Click);
    connect(btnNext, &MyButton::Click, this, &frmTheme::btnNext_Click);
    connect(btnOk, &MyButton::Click, this, &frmTheme::btnOk_Click);
    connect(btnCancel, &MyButton::Click, this, &frmTheme::btnCancel_Click);
    connect(btnItalic, &MyButton::Click, this, &frmTheme::btnItalic_Click);
}

void frmTheme::Form_Load()
{
    windowplacement::centreOn(this, windowplacement::screenOf(this));
    // Without a readable row the number stays 0, which the wrap turns into the last theme.
    PreviewThemeNumber = m_form.database().theme().value_or(PreviewThemeNumber);
    SavedThemeNumber = PreviewThemeNumber;
    ShowTheme();
}

void frmTheme::ShowTheme()
{
    PreviewThemeNumber = themes::wrapThemeNumber(PreviewThemeNumber);
    const themes::ThemeEntry &entry = themes::themeEntry(PreviewThemeNumber);
    PreviewWindowColor = entry.WindowColor;
    PreviewListColor = entry.ListColor;
    PreviewThemeName = QString::fromLatin1(entry.Name);
    lblTheme->setText(PreviewThemeName);
    // Every preview is stored; a write that fails is told once for the window, not at every click.
    const bool stored = m_themeNotStored ? m_form.database().setTheme(PreviewThemeNumber)
                                         : themes::storeTheme(m_form, PreviewThemeNumber);
    m_themeNotStored = m_themeNotStored || !stored;

    setAutoFillBackground(true);
    QPalette window = palette();
    window.setColor(QPalette::Window, themepainter::toQColor(PreviewWindowColor));
    setPalette(window);
    // The name shows in the window colour on the list colour; the system's button face would not
    // stand out, so the default theme's name is black.
    QPalette name = lblTheme->palette();
    name.setColor(QPalette::Window, themepainter::toQColor(PreviewListColor));
    name.setColor(QPalette::WindowText,
        PreviewThemeName == kWindowsDefault ? QColor(Qt::black) : themepainter::toQColor(PreviewWindowColor));
    lblTheme->setPalette(name);
}

void frmTheme::ApplyTheme()
{
    m_form.menus().mnuWindowsDefaultTheme->setChecked(PreviewThemeName == kWindowsDefault);
    themepainter::paintMainWindow(m_form, PreviewWindowColor, PreviewListColor);
}

void frmTheme::btnPrevious_Click()
{
    --PreviewThemeNumber;
    ShowTheme();
    ApplyTheme();
}

void frmTheme::btnNext_Click()
{
    ++PreviewThemeNumber;
    ShowTheme();
    ApplyTheme();
}

void frmTheme::btnOk_Click()
{
    ApplyTheme();
    accept();
}

void frmTheme::btnCancel_Click()
{
    PreviewThemeNumber = SavedThemeNumber;
    ShowTheme();
    ApplyTheme();
    reject();
}

void frmTheme::btnItalic_Click()
{
    PreviewThemeNumber = themes::kWindowsDefaultTheme;
    ShowTheme();
    ApplyTheme();
}
