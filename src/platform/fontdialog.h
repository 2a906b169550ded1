#pragma once

#include "dialogseam.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace dialogs {

// The font dialog of the common dialog: family, style, size and the effects (strikeout, underline,
// colour). Its family list is the font box's: each family once, without foundry tags, with the
// standard families shown through their metric-compatible stand-ins.
class FontDialog : public QDialog {
public:
    FontDialog(const FontChoice &initial, QWidget *parent = nullptr);

    FontChoice choice() const;

private:
    void familyTyped(const QString &text);
    void sizeTyped(const QString &text);
    void chooseColor();
    void update();
    // The family as the text gets it: the list's spelling, or the preset name kept as it was.
    QString family() const;
    double size() const;
    int chosenStyle() const;

    const FontChoice m_initial;
    QColor m_color;
    QLineEdit *m_family;
    QListWidget *m_families;
    QLineEdit *m_style;
    QListWidget *m_styles;
    QLineEdit *m_size;
    QListWidget *m_sizes;
    QCheckBox *m_strikeout;
    QCheckBox *m_underline;
    QPushButton *m_colorButton;
    QLabel *m_sample;
    QPushButton *m_ok;
};

} // namespace dialogs
