#pragma once

#include "edittoolbarcontrols.h"
#include "favoriteshistorycontrols.h"
#include "lefttoolbarcontrols.h"
#include "librarytabcontrols.h"
#include "mainmenus.h"
#include "myformstabcontrols.h"
#include "searchtabcontrols.h"
#include "showndocument.h"

#include <QColor>
#include <QMainWindow>
#include <QString>
#include <memory>

class FormsDatabase;
class MainStatusBar;
class QFrame;
class QListWidget;
class QMenu;
class QTabWidget;
class QTimer;
class RichTextBox;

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
    // The controls of each tab and toolbar, for the code that works on them.
    LibraryTabControls &libraryTab() { return m_libraryTab; }
    const LibraryTabControls &libraryTab() const { return m_libraryTab; }
    SearchTabControls &searchTab() { return m_searchTab; }
    const SearchTabControls &searchTab() const { return m_searchTab; }
    FavoritesHistoryControls &favoritesAndHistory() { return m_favoritesAndHistory; }
    const FavoritesHistoryControls &favoritesAndHistory() const { return m_favoritesAndHistory; }
    MyFormsTabControls &myFormsTab() { return m_myFormsTab; }
    const MyFormsTabControls &myFormsTab() const { return m_myFormsTab; }
    EditToolBarControls &editToolBar() { return m_editToolBar; }
    const EditToolBarControls &editToolBar() const { return m_editToolBar; }
    LeftToolBarControls &leftToolBar() { return m_leftToolBar; }
    const LeftToolBarControls &leftToolBar() const { return m_leftToolBar; }
    double ScaleWidth() const;
    double ScaleHeight() const;

    // Menus used only as pop-up menus.
    QMenu *mnuPopUp = nullptr;
    QMenu *mnuDropSave = nullptr;
    QMenu *mnuDropPrint = nullptr;

    QFrame *Line1 = nullptr;
    QTabWidget *SSTab = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    // The editors lie over the tab control.
    RichTextBox *txtContent = nullptr;
    RichTextBox *txtMyContent = nullptr;
    RichTextBox *rtfContent = nullptr;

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
    // Opens a file as File > Open opens the one chosen in its dialog.
    void OpenDocumentFile(const QString &path);

public:
    // A file named on the command line, or handed over by a later start: opened as File > Open
    // would, once the window is on screen (the splash shows it when its steps are done).
    void openFileWhenShown(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void wireControls();
    void fillFontBoxes();
    void showMyFormsPanel();
    // The library tab's place and the product caption, also when the library could not load.
    void showLibraryTabLayout();
    void onCommitDataRequest(class QSessionManager &manager);
    void openPendingFile();

    void SetAutomationTimeout(int) { }
    bool OpenFormsDatabase();
    int FormsRowCount() const;
    void CloseFormsDatabase();
    int StoredThemeNumber() const;
    void RemoveDuplicates(QListWidget *list);

    std::unique_ptr<FormsDatabase> m_database;
    MainMenus m_menus;
    ShownDocument m_document;
    LibraryTabControls m_libraryTab;
    SearchTabControls m_searchTab;
    FavoritesHistoryControls m_favoritesAndHistory;
    MyFormsTabControls m_myFormsTab;
    EditToolBarControls m_editToolBar;
    LeftToolBarControls m_leftToolBar;
    QWidget *m_client = nullptr;
    // Set once the close-down has been answered, so that the window's own close does not ask again.
    bool m_unloadApproved = false;
    QString m_pendingFile;
};
