#pragma once

class MyButton;
class QFrame;

// The left toolbar's frame and buttons, handed to the commands they run; the main window owns and
// creates them.
struct LeftToolBarControls {
    QFrame *picLeftToolbar = nullptr;
    MyButton *btnSave = nullptr;
    MyButton *btnPrint = nullptr;
    MyButton *btnEditMSWord = nullptr;
    MyButton *cmdAddJurat = nullptr;
    MyButton *AddVerification = nullptr;
    MyButton *btnSpellCheck = nullptr;
    MyButton *btnHelp = nullptr;
};
