#include "edittoolbar.h"

#include "controlfactory.h"
#include "frmmain.h"
#include "mybutton.h"
#include "sortedlists.h"
#include "twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr double kRowTop = 480;
constexpr double kRowHeight = 315;
constexpr double kComboTop = 495;

} // namespace

void EditToolBar::build(frmMain &form)
{
    EditToolBarControls &bar = form.editToolBar();
    auto *frame = new QFrame(form.client());
    frame->setObjectName(QStringLiteral("fmeEditToolBar"));
    frame->setFrameShape(QFrame::StyledPanel);
    twips::place(frame, 1380, 440, 10440, 960);
    bar.fmeEditToolBar = frame;

    struct Group {
        const char *name;
        const char *caption;
        double left;
        double width;
    };
    const Group groups[] = {
        { "lblFontGroup", "Font", 195, 2745 },
        { "lblFormattingGroup", "Formatting", 3060, 3360 },
        { "lblAlignmentGroup", "Alignment", 6555, 915 },
        { "lblIndentGroup", "Indent", 7620, 600 },
        { "lblClipboardGroup", "Clipboard", 8400, 1035 },
        { "lblChangesGroup", "Changes", 9495, 765 },
    };
    for (const Group &group : groups) {
        QLabel *label = controls::label(frame, group.name, QString::fromLatin1(group.caption));
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        twips::place(label, group.left, 195, group.width, 255);
    }

    struct Button {
        MyButton *EditToolBarControls::*member;
        const char *name;
        double left;
        double width;
        const char *caption; // empty: a picture
        const char *toolTip;
        const char *icon;
        QStyle::StandardPixmap fallback;
    };
    const Button buttons[] = {
        { &EditToolBarControls::btnFontDialog, "btnFontDialog", 180, 375, "", "Display Fonts",
            "preferences-desktop-font", QStyle::SP_FileDialogDetailedView },
        { &EditToolBarControls::btnFontColor, "btnFontColor", 3000, 795, "Color", "Change Font Color", "",
            QStyle::SP_CustomBase },
        { &EditToolBarControls::btnBold, "btnBold", 3780, 555, "Bold", "Toggle Bold", "",
            QStyle::SP_CustomBase },
        { &EditToolBarControls::btnItalic, "btnItalic", 4320, 555, "Italic", "Toggle Italic", "",
            QStyle::SP_CustomBase },
        { &EditToolBarControls::btnUnderline, "btnUnderline", 4860, 915, "Underline", "Toggle Underline", "",
            QStyle::SP_CustomBase },
        { &EditToolBarControls::btnUpper, "btnUpper", 5760, 375, "",
            "Convert the Selected Text to Upper Case", "go-up", QStyle::SP_ArrowUp },
        { &EditToolBarControls::btnLower, "btnLower", 6120, 375, "",
            "Convert the Selected Text to Lower Case", "go-down", QStyle::SP_ArrowDown },
        { &EditToolBarControls::btnLeft, "btnLeft", 6480, 375, "", "Align Left", "format-justify-left",
            QStyle::SP_ArrowLeft },
        { &EditToolBarControls::btnCenter, "btnCenter", 6840, 375, "", "Align Center",
            "format-justify-center", QStyle::SP_TitleBarNormalButton },
        { &EditToolBarControls::btnRight, "btnRight", 7200, 375, "", "Align Right", "format-justify-right",
            QStyle::SP_ArrowRight },
        { &EditToolBarControls::btnIncrease, "btnIncrease", 7560, 375, "", "Increase Indent",
            "format-indent-more", QStyle::SP_MediaSeekForward },
        { &EditToolBarControls::btnDecrease, "btnDecrease", 7920, 375, "", "Decrease Indent",
            "format-indent-less", QStyle::SP_MediaSeekBackward },
        { &EditToolBarControls::btnCut, "btnCut", 8280, 435, "", "Cut the Highlighted Text", "edit-cut",
            QStyle::SP_TrashIcon },
        { &EditToolBarControls::btnCopy, "btnCopy", 8700, 435, "", "Copy the Highlighted Text", "edit-copy",
            QStyle::SP_FileDialogNewFolder },
        { &EditToolBarControls::btnPaste, "btnPaste", 9120, 435, "", "Paste the Copied or Cut Text",
            "edit-paste", QStyle::SP_DialogOpenButton },
        { &EditToolBarControls::btnUndo, "btnUndo", 9540, 375, "", "Undo Changes", "edit-undo",
            QStyle::SP_ArrowBack },
        { &EditToolBarControls::btnRedo, "btnRedo", 9900, 375, "", "Redo Changes", "edit-redo",
            QStyle::SP_ArrowForward },
        // The My Forms editor's pair shares the places of the viewer's pair.
        { &EditToolBarControls::btnMyUndo, "btnMyUndo", 9540, 375, "", "Undo Changes", "edit-undo",
            QStyle::SP_ArrowBack },
        { &EditToolBarControls::btnMyRedo, "btnMyRedo", 9900, 375, "", "Redo Changes", "edit-redo",
            QStyle::SP_ArrowForward },
    };
    for (const Button &row : buttons) {
        MyButton *button = controls::button(
            frame, row.name, QString::fromLatin1(row.caption), QString::fromLatin1(row.toolTip));
        if (*row.icon)
            button->setPicture(controls::picture(row.icon, row.fallback));
        twips::place(button, row.left, kRowTop, row.width, kRowHeight);
        bar.*row.member = button;
    }

    bar.cboFonts = controls::editableCombo<SortedComboBox>(frame, "cboFonts");
    bar.cboFonts->setToolTip(QStringLiteral("Change Font"));
    bar.cboFonts->setAccessibleName(QStringLiteral("Font"));
    bar.cboFonts->lineEdit()->setAccessibleName(QStringLiteral("Font"));
    twips::place(bar.cboFonts, 570, kComboTop, 1785, kRowHeight);

    bar.cboFontSize = controls::editableCombo(frame, "cboFontSize");
    bar.cboFontSize->setToolTip(QStringLiteral("Font Size"));
    bar.cboFontSize->setAccessibleName(QStringLiteral("Font Size"));
    bar.cboFontSize->lineEdit()->setAccessibleName(QStringLiteral("Font Size"));
    twips::place(bar.cboFontSize, 2370, kComboTop, 615, kRowHeight);
}
