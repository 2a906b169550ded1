#pragma once

class MyButton;
class QComboBox;
class QFrame;
class SortedComboBox;

// The editing toolbar's frame, buttons and font boxes, handed to the editing commands; the main window
// owns and creates them.
struct EditToolBarControls {
    QFrame *fmeEditToolBar = nullptr;
    MyButton *btnFontDialog = nullptr;
    SortedComboBox *cboFonts = nullptr;
    QComboBox *cboFontSize = nullptr;
    MyButton *btnFontColor = nullptr;
    MyButton *btnBold = nullptr;
    MyButton *btnItalic = nullptr;
    MyButton *btnUnderline = nullptr;
    MyButton *btnUpper = nullptr;
    MyButton *btnLower = nullptr;
    MyButton *btnLeft = nullptr;
    MyButton *btnCenter = nullptr;
    MyButton *btnRight = nullptr;
    MyButton *btnIncrease = nullptr;
    MyButton *btnDecrease = nullptr;
    MyButton *btnCut = nullptr;
    MyButton *btnCopy = nullptr;
    MyButton *btnPaste = nullptr;
    MyButton *btnUndo = nullptr;
    MyButton *btnRedo = nullptr;
    MyButton *btnMyUndo = nullptr;
    MyButton *btnMyRedo = nullptr;
};
