#pragma once

#include "mainmenus.h"
#include "myformstabcontrols.h"
#include "searchtabcontrols.h"
#include "showndocument.h"

#include <QColor>
#include <QMainWindow>
#include <QString>
#include <memory>

class FormsDatabase;
class HyperLabel;
class MainStatusBar;
class MyButton;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QRadioButton;
class QTabWidget;
class QTimer;
class RichTextBox;
class SortedComboBox;
class SortedListBox;

// The main window: it owns the controls and the window-level state; the handlers live with their
// subsystems, which connect the controls they serve to their own member functions.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // The load step; appFolder is the program folder that holds "Forms.dat" (the executable's
    // folder when empty).
    void Form_Load(const QString &appFolder = QString());
    void Form_Resize();
    // True keeps the window open (the Cancel argument).
    bool Form_QueryUnload();

    void SSTab_Click();
    void SSTab_MouseMove();
    void txtContent_Click();
    void btnPrint_DropDown();
    void btnSave_DropDown();
    void StatusBar1_PanelClick(int index);
    void mnuHelpContents_Click();
    void btnHelp_Click();
    void mnuExit_Click();

    // The one connection to "Forms.dat", open from the load step to the close-down.
    FormsDatabase &database() const { return *m_database; }
    const MainMenus &menus() const { return m_menus; }
    // The shown document's saved state, file and undo histories.
    ShownDocument &document() { return m_document; }
    // The client area the twips positions are measured in (menu bar excluded, status bar included).
    QWidget *client() const { return m_client; }
    // The controls of tab 1, for the search code.
    SearchTabControls &searchTab() { return m_searchTab; }
    const SearchTabControls &searchTab() const { return m_searchTab; }
    // The controls of tab 5, for the My Forms code.
    MyFormsTabControls &myFormsTab() { return m_myFormsTab; }
    const MyFormsTabControls &myFormsTab() const { return m_myFormsTab; }
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Menus used only as pop-up menus.
    QMenu *mnuPopUp = nullptr;
    QMenu *mnuDropSave = nullptr;
    QMenu *mnuDropPrint = nullptr;

    QFrame *Line1 = nullptr;

    // Left toolbar.
    QFrame *picLeftToolbar = nullptr;
    MyButton *btnSave = nullptr;
    MyButton *btnPrint = nullptr;
    MyButton *btnEditMSWord = nullptr;
    MyButton *cmdAddJurat = nullptr;
    MyButton *AddVerification = nullptr;
    MyButton *btnSpellCheck = nullptr;
    MyButton *btnHelp = nullptr;

    QTabWidget *SSTab = nullptr;

    // Tab 0: the library.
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

    // Tab 1: search.
    QLabel *lblSearch = nullptr;
    QGroupBox *fmeSearch = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // Tab 3: favorites; tab 4: history.
    QLabel *lblFavorites = nullptr;
    SortedListBox *lstFavorites = nullptr;
    MyButton *cmdRemove = nullptr;
    QLabel *lblHistory = nullptr;
    QListWidget *lstHistory = nullptr;
    MyButton *cmdAddtoFavs2 = nullptr;
    MyButton *cmdClearHist = nullptr;

    // The editors and the editing toolbar lie over the tab control.
    RichTextBox *txtContent = nullptr;
    RichTextBox *txtMyContent = nullptr;
    RichTextBox *rtfContent = nullptr;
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

    MainStatusBar *StatusBar1 = nullptr;

    // Window-level state.
    bool NewMyFormMode = false;
    bool MyFormLoaded = false;
    QString TypedKeys;
    QColor ToolbarColor;
    QString AppFolder;
    QString DatabasePath;
    QString DatabasePassword;
    QString MyFormsCriterion;
    int ThemeNumber = 0;
    QString CurrentCategory;
    QString ActiveTabCaption;
    int SearchViewerTop = 0;
    int HitPosition = 0;
    QString ClauseHeading;

signals:
    // Procedures that the load step, the tab switch and the subsystems run without depending on the
    // subsystem that serves them; each is connected by exactly one subsystem.
    void LoadMyForms();
    void LoadSubCategories();
    void LoadFavorites();
    void LoadPageSetup();
    void SetColorTheme();
    void FlattenControls();
    void SyncFormatToolbar();
    void UpdateUndoMenus();
    void ResetMyFormUndo();
    void ClearMyFormUndo();
    void HideHitNavigation();
    void ShowContactWindow();
    void ShowAboutWindow();
    void PrintDocument();
    void SavetoDisk();
    void SaveAsMSDoc();
    void AddtoMyForms();
    // The My Forms editor starts an empty user form, as its New button does.
    void StartNewMyForm();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireControls();
    void fillFontBoxes();
    void showMyFormsPanel();
    void onCommitDataRequest(class QSessionManager &manager);

    void SetAutomationTimeout(int) { }
    bool OpenFormsDatabase();
    int FormsRowCount() const;
    void CloseFormsDatabase();
    int StoredThemeNumber() const;
    void RemoveDuplicates(QListWidget *list);

    std::unique_ptr<FormsDatabase> m_database;
    MainMenus m_menus;
    ShownDocument m_document;
    SearchTabControls m_searchTab;
    MyFormsTabControls m_myFormsTab;
    QWidget *m_client = nullptr;
    // Set once the close-down has been answered, so that the window's own close does not ask again.
    bool m_unloadApproved = false;
};
