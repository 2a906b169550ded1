#pragma once

class MyButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;
class SortedListBox;

// The controls of the search tab, handed to the search code so that it sees only what it works
// on; the main window owns and creates them.
struct SearchTabControls {
    QLabel *lblSearch = nullptr;
    QGroupBox *fmeSearch = nullptr;
    QComboBox *cboQuery = nullptr;
    QRadioButton *optAND = nullptr;
    QRadioButton *optOR = nullptr;
    QRadioButton *optPHRASE = nullptr;
    MyButton *cmdSearch = nullptr;
    QGroupBox *fmeSearchMode = nullptr;
    QRadioButton *optAND1 = nullptr;
    QRadioButton *optOR1 = nullptr;
    QRadioButton *optPHRASE1 = nullptr;
    QLabel *lblSearchGuide = nullptr;
    QLabel *lblSearchGuide1 = nullptr;
    QGroupBox *fmeSearchResult = nullptr;
    SortedListBox *lstSearch = nullptr;
    QLabel *lblDisplayHits = nullptr;
    MyButton *btnPreviousHit = nullptr;
    MyButton *btnNextHit = nullptr;
    QComboBox *cboDisplayHit = nullptr;
    QTimer *tmrUpdateSearchGuide = nullptr;
};
