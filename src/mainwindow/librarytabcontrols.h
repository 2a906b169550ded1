#pragma once

class HyperLabel;
class MyButton;
class QGroupBox;
class QLabel;
class SortedListBox;

// The controls of the library tab (the subject buttons, the sub-category and title lists), handed to
// the library code so that it sees only what it works on; the main window owns and creates them.
struct LibraryTabControls {
    QLabel *lblQuillory = nullptr;
    HyperLabel *HyperLabel1 = nullptr;
    HyperLabel *HyperLabel2 = nullptr;
    QGroupBox *fmeSubject = nullptr;
    MyButton *btnAcknowledgment = nullptr;
    MyButton *btnLaborManagement = nullptr;
    MyButton *btnNegotiableInstruments = nullptr;
    MyButton *btnGratuitousContracts = nullptr;
    MyButton *btnPowersofAttorney = nullptr;
    MyButton *btnCorporateForms = nullptr;
    MyButton *btnCriminalActions = nullptr;
    MyButton *btnSpecialContracts = nullptr;
    MyButton *btnAffidavits = nullptr;
    MyButton *btnMortgages = nullptr;
    MyButton *btnPartnerships = nullptr;
    MyButton *btnLawPractice = nullptr;
    MyButton *btnPleadings = nullptr;
    MyButton *btnMotions = nullptr;
    MyButton *btnLease = nullptr;
    MyButton *btnSales = nullptr;
    MyButton *btnMyForms = nullptr;
    MyButton *cmdSearchAgain = nullptr;
    MyButton *cmdAddtoFavs = nullptr;
    QGroupBox *fmeSubCategory = nullptr;
    SortedListBox *lstSubCategory = nullptr;
    QGroupBox *fmeTitle = nullptr;
    SortedListBox *lstTitle = nullptr;
};
