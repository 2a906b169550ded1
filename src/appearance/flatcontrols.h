#pragma once

class QWidget;

// The flat look: a thin one-pixel border in place of the sunken three-dimensional one, and a
// button clipped to its face. It keeps no state.
class Flat_Controls {
public:
    void FlatTxt(QWidget *textBox);
    // Controls without a frame of their own are left as they are.
    void FlatObjects(QWidget *control);
    // Mode 1 trims the raised edge; any other mode shows the whole button.
    void FlatCmd(int mode, QWidget *button);

private:
    void FlatBorder(QWidget *control);
};
