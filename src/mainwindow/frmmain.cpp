#include "frmmain.h"

#include "authorsettings.h"
#include "closedown.h"
#include "controlfactory.h"
#include "databaselocation.h"
#include "databasepassword.h"
#include "dialogseam.h"
#include "edittoolbar.h"
#include "fontnames.h"
#include "formsdatabase.h"
#include "helpwindow.h"
#include "installlayout.h"
#include "lefttoolbar.h"
#include "listclickevents.h"
#include "listrepeats.h"
#include "mainlayout.h"
#include "mainstatusbar.h"
#include "mnemonics.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "shelllinks.h"
#include "sortedlists.h"
#include "tabpages.h"
#include "twips.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSessionManager>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kProductCaption = QStringLiteral("Quillory by Atty. Corvane");
constexpr double kExplorerViewerTop = 4290;
constexpr double kMyContentTop = 3300;
constexpr double kEditorLeft = 1380;

RichTextBox *editor(QWidget *parent, const char *name)
{
    auto *result = new RichTextBox(parent);
    result->setObjectName(QString::fromLatin1(name));
    return result;
}

} // namespace

frmMain::frmMain(QWidget *parent)
    : QMainWindow(parent)
    , m_database(std::make_unique<FormsDatabase>())
{
    setObjectName(QStringLiteral("frmMain"));
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(m_client);

    m_menus.build(menuBar(), this);
    mnuPopUp = m_menus.mnuPopUp->menu();
    mnuDropSave = m_menus.mnuDropSave->menu();
    mnuDropPrint = m_menus.mnuDropPrint->menu();

    Line1 = new QFrame(m_client);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Line1->setStyleSheet(QStringLiteral("color: grey;"));
    twips::place(Line1, 0, 0, 12340, 15);

    LeftToolbar::build(*this);
    TabPages::build(*this);
    twips::place(SSTab, 1260, 50, 10600, 7000);

    // Over the tab control, not in it: every tab switch places them.
    txtContent = editor(m_client, "txtContent");
    twips::place(txtContent, kEditorLeft, kExplorerViewerTop, 9780, 2500);
    txtContent->setAccessibleName(QStringLiteral("Form"));
    txtContent->setTabChangesFocus(true);
    txtMyContent = editor(m_client, "txtMyContent");
    twips::place(txtMyContent, kEditorLeft, kMyContentTop, 9780, 3500);
    txtMyContent->setAccessibleName(QStringLiteral("My Form"));
    rtfContent = editor(m_client, "rtfContent");
    rtfContent->hide();
    EditToolBar::build(*this);

    StatusBar1 = new MainStatusBar(this);
    setStatusBar(StatusBar1);

    wireControls();
}

frmMain::~frmMain()
{
    // The controls go after the window's own part: a box that changes as it is torn down must not
    // reach a subsystem's handler, which would read the window that is already gone.
    for (QWidget *control : findChildren<QWidget *>())
        control->blockSignals(true);
}

double frmMain::ScaleWidth() const
{
    return twips::fromPixels(m_client->width());
}

double frmMain::ScaleHeight() const
{
    const int statusHeight = StatusBar1 && StatusBar1->isVisibleTo(this) ? StatusBar1->height() : 0;
    return twips::fromPixels(m_client->height() + statusHeight);
}

void frmMain::wireControls()
{
    connect(m_menus.mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
    connect(m_menus.mnuHelpContents, &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
    connect(m_leftToolBar.btnHelp, &MyButton::Click, this, &frmMain::btnHelp_Click);
    connect(m_leftToolBar.btnSave, &MyButton::DropDown, this, &frmMain::btnSave_DropDown);
    connect(m_leftToolBar.btnPrint, &MyButton::DropDown, this, &frmMain::btnPrint_DropDown);

    connect(SSTab, &QTabWidget::currentChanged, this, &frmMain::SSTab_Click);
    connect(txtContent, &RichTextBox::Click, this, &frmMain::txtContent_Click);
    connect(StatusBar1, &MainStatusBar::PanelClick, this, &frmMain::StatusBar1_PanelClick);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &frmMain::onCommitDataRequest);

    m_client->installEventFilter(this);
    SSTab->setMouseTracking(true);
    SSTab->tabBar()->setMouseTracking(true);
    SSTab->installEventFilter(this);
    SSTab->tabBar()->installEventFilter(this);
    for (int tab = 0; tab < SSTab->count(); ++tab)
        SSTab->widget(tab)->installEventFilter(this);
}

void frmMain::Form_Load(const QString &appFolder)
{
    NewMyFormMode = false;
    m_document.setDocumentSaved(true);
    // The designed 11340 twips left the tab control's right end cut off; the window starts at least
    // as large as the smallest that shows every control, and never gets smaller.
    const QSize minimum = MainLayout::minimumWindowSize(*this);
    setMinimumSize(minimum);
    resize(QSize(twips::toPixels(11340), twips::toPixels(8260)).expandedTo(minimum));

    // They open only as pop-up menus.
    for (QMenu *menu : { mnuPopUp, mnuDropSave, mnuDropPrint })
        menu->menuAction()->setVisible(false);
    // Every menu and item by Alt+letter (and by its letter once its menu is open).
    mnemonics::assignInMenus(menuBar());
    for (QMenu *menu : { mnuPopUp, mnuDropSave, mnuDropPrint })
        mnemonics::assignInMenus(menu);

    txtMyContent->hide();
    MainLayout::setLeft(txtMyContent, kEditorLeft);
    MainLayout::setTop(txtMyContent, kMyContentTop);
    MainLayout::setTop(txtContent, kExplorerViewerTop);
    MainLayout::setLeft(txtContent, kEditorLeft);

    // Still empty: the caption stays blank until the load has gone through.
    setWindowTitle(ActiveTabCaption);

    windowplacement::centreOn(this, QGuiApplication::primaryScreen());

    Timer1->stop();
    m_searchTab.tmrUpdateSearchGuide->stop();
    Timer2->start();

    // The hand-over to a running instance happens in main() before this window is made, so that a
    // second start never reaches the database.
    SetAutomationTimeout(999999);
    TypedKeys.clear();

    fillFontBoxes();

    m_editToolBar.btnUndo->setEnabled(false);
    m_editToolBar.btnRedo->setEnabled(false);
    for (QAction *item : { m_menus.mnuUndo, m_menus.mnuRedo, m_menus.mnuPopUndo, m_menus.mnuPopRedo })
        item->setEnabled(false);

    ToolbarColor = QApplication::palette().color(QPalette::Button);
    for (QWidget *widget :
        std::initializer_list<QWidget *> { m_leftToolBar.picLeftToolbar, m_leftToolBar.btnSave,
            m_leftToolBar.btnPrint, m_leftToolBar.btnEditMSWord, m_leftToolBar.cmdAddJurat,
            m_leftToolBar.AddVerification, m_leftToolBar.btnSpellCheck, m_leftToolBar.btnHelp }) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, ToolbarColor);
        palette.setColor(QPalette::Button, ToolbarColor);
        widget->setPalette(palette);
    }

    m_libraryTab.btnAcknowledgment->setValue(true);
    m_searchTab.lblSearchGuide->clear();
    m_searchTab.lblSearchGuide1->clear();

    AppFolder = appFolder.isEmpty() ? QCoreApplication::applicationDirPath() : appFolder;
    if (!AppFolder.endsWith(QLatin1Char('/')))
        AppFolder += QLatin1Char('/');
    DatabasePassword = databasePassword();
    const databaselocation::Prepared prepared
        = databaselocation::prepare(AppFolder, installlayout::userDataFolder());
    DatabasePath = prepared.path;
    // A database that did not open (the user has been told why), or has no forms, leaves the
    // library empty; the window still gets its caption and the library tab's layout.
    if (prepared.failure != DatabaseFailure::None) {
        dialogs::msgBox(openFailureMessage(prepared.failure, DatabasePath), dialogs::Critical,
            QStringLiteral("Quillory PRO"));
        showLibraryTabLayout();
        return;
    }
    if (!OpenFormsDatabase() || FormsRowCount() <= 0) {
        showLibraryTabLayout();
        return;
    }

    txtContent->setText(QString());
    txtMyContent->setText(QString());
    MyFormsCriterion = QStringLiteral("My Forms");
    emit LoadMyForms();
    if (m_myFormsTab.lstMySubCategory->count() > 0) {
        const QSignalBlocker blocker(m_myFormsTab.lstMySubCategory);
        m_myFormsTab.lstMySubCategory->setCurrentRow(0);
    }
    // As a user click would.
    emit ListClickEvents::of(m_myFormsTab.lstMySubCategory)->Click();

    ThemeNumber = StoredThemeNumber();
    m_menus.mnuWindowsDefaultTheme->setChecked(ThemeNumber == 1);
    emit SetColorTheme();

    SSTab->setCurrentIndex(0);
    showLibraryTabLayout();

    CurrentCategory = QStringLiteral("Acknowledgment / Jurat");
    emit LoadSubCategories();

    m_searchTab.fmeSearchResult->setTitle(QStringLiteral("Search Result!"));
    MainLayout::setHeight(m_searchTab.fmeSearchResult, 435);
    m_searchTab.lstSearch->hide();
    SearchViewerTop = 2550;

    emit FlattenControls();
    Form_Resize();

    m_searchTab.btnPreviousHit->hide();
    m_searchTab.btnNextHit->hide();
    m_searchTab.lblDisplayHits->hide();

    showMyFormsPanel();

    m_editToolBar.btnMyUndo->move(m_editToolBar.btnUndo->pos());
    m_editToolBar.btnMyRedo->move(m_editToolBar.btnRedo->pos());
    m_editToolBar.btnMyUndo->hide();
    m_editToolBar.btnMyRedo->hide();

    emit LoadPageSetup();
}

void frmMain::showLibraryTabLayout()
{
    m_editToolBar.fmeEditToolBar->hide();
    MainLayout::setTop(SSTab, 50);
    MainLayout::setLeft(SSTab, 1260);
    ActiveTabCaption = kProductCaption;
    setWindowTitle(ActiveTabCaption);
}

void frmMain::fillFontBoxes()
{
    {
        // Filling an empty box would select its first entry without the click the load step raises.
        const QSignalBlocker fontsBlocker(m_editToolBar.cboFonts);
        const QSignalBlocker sizesBlocker(m_editToolBar.cboFontSize);
        for (const QString &family : fontnames::familyList())
            m_editToolBar.cboFonts->AddItem(family);
        for (int size = 8; size <= 48; size += 2)
            m_editToolBar.cboFontSize->addItem(QString::number(size));
        m_editToolBar.cboFonts->setCurrentIndex(-1);
        m_editToolBar.cboFontSize->setCurrentIndex(-1);
    }
    m_editToolBar.cboFonts->setCurrentIndex(0);
    m_editToolBar.cboFontSize->setCurrentIndex(2);
}

void frmMain::showMyFormsPanel()
{
    const bool hasForms = m_myFormsTab.lstMySubCategory->count() > 0;
    m_myFormsTab.fmeMyTitle->setVisible(hasForms);
    if (hasForms)
        emit ListClickEvents::of(m_myFormsTab.lstMyTitle)->Click();
    MyFormLoaded = hasForms;
    m_myFormsTab.btnNew->show();
    m_myFormsTab.btnEdit->setVisible(hasForms);
    m_myFormsTab.btnUpdate->setVisible(hasForms);
    m_myFormsTab.btnDelete->setVisible(hasForms);
    m_myFormsTab.btnAddNew->setVisible(!hasForms);
    m_myFormsTab.btnCancelNew->hide();
}

void frmMain::Form_Resize()
{
    MainLayout::formResize(*this);
}

void frmMain::SSTab_Click()
{
    const int tab = SSTab->currentIndex();
    // Only the Edit Form tab types a Tab into the form; where it views one, Tab goes on to the next
    // control instead of staying in the viewer.
    txtContent->setTabChangesFocus(tab != 2);
    switch (tab) {
    case 0:
        ActiveTabCaption = kProductCaption;
        m_editToolBar.fmeEditToolBar->hide();
        MainLayout::fitViewer(*this, kExplorerViewerTop);
        txtContent->show();
        txtMyContent->hide();
        m_libraryTab.lstTitle->setFocus();
        break;
    case 1: {
        ActiveTabCaption = QStringLiteral("Advanced Search");
        m_editToolBar.fmeEditToolBar->hide();
        MainLayout::fitViewer(*this, SearchViewerTop);
        txtContent->show();
        txtMyContent->hide();
        m_searchTab.cboQuery->setFocus();
        // The caret goes after the query text, as the End key puts it.
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(m_searchTab.cboQuery->lineEdit(), &end);
        break;
    }
    case 2:
        ActiveTabCaption = QStringLiteral("Edit Form");
        MainLayout::setTop(m_editToolBar.fmeEditToolBar, 440);
        m_editToolBar.fmeEditToolBar->show();
        MainLayout::fitViewer(*this, 1540);
        txtContent->show();
        txtMyContent->hide();
        emit SyncFormatToolbar();
        txtContent->setFocus();
        emit UpdateUndoMenus();
        break;
    case 3:
        ActiveTabCaption = QStringLiteral("My Favorites");
        m_editToolBar.fmeEditToolBar->hide();
        MainLayout::fitViewer(*this, 2100);
        txtContent->show();
        txtMyContent->hide();
        emit LoadFavorites();
        m_favoritesAndHistory.lstFavorites->setFocus();
        break;
    case 4:
        ActiveTabCaption = QStringLiteral("Recently Opened Forms");
        RemoveDuplicates(m_favoritesAndHistory.lstHistory);
        m_editToolBar.fmeEditToolBar->hide();
        MainLayout::fitViewer(*this, 2100);
        txtContent->show();
        txtMyContent->hide();
        m_favoritesAndHistory.lstHistory->setFocus();
        break;
    case 5:
        ActiveTabCaption = QStringLiteral("My Forms");
        MainLayout::setTop(m_myFormsTab.fmeMyTitle, 420 - controls::kTabStripTwips);
        MainLayout::setLeft(m_myFormsTab.fmeMyTitle, 3240);
        MainLayout::setTop(
            m_editToolBar.fmeEditToolBar, MainLayout::topBelowPageControls(*this, SSTab->widget(5), 2220));
        m_editToolBar.fmeEditToolBar->show();
        txtContent->hide();
        txtMyContent->show();
        emit SyncFormatToolbar();
        m_myFormsTab.txtMyTitle->setFocus();
        emit UpdateUndoMenus();
        break;
    default:
        break;
    }

    const bool myForms = tab == 5;
    m_editToolBar.btnMyUndo->setVisible(myForms);
    m_editToolBar.btnMyRedo->setVisible(myForms);
    m_editToolBar.btnUndo->setVisible(!myForms);
    m_editToolBar.btnRedo->setVisible(!myForms);
    setWindowTitle(ActiveTabCaption);
}

void frmMain::SSTab_MouseMove()
{
    setWindowTitle(ActiveTabCaption);
}

void frmMain::txtContent_Click()
{
    SSTab->setCurrentIndex(2);
}

void frmMain::btnPrint_DropDown()
{
    // The button repaints before the menu opens.
    QCoreApplication::processEvents();
    mnuDropPrint->popup(m_client->mapToGlobal(MainLayout::dropDownPoint(m_leftToolBar.btnPrint)));
}

void frmMain::btnSave_DropDown()
{
    QCoreApplication::processEvents();
    mnuDropSave->popup(m_client->mapToGlobal(MainLayout::dropDownPoint(m_leftToolBar.btnSave)));
}

void frmMain::StatusBar1_PanelClick(int index)
{
    switch (index) {
    case 1:
        emit ShowContactWindow();
        break;
    case 2:
        shelllinks::open(shelllinks::mailUrl(authorsettings::email()));
        break;
    case 3:
        emit ShowAboutWindow();
        break;
    default:
        break;
    }
}

void frmMain::mnuHelpContents_Click()
{
    help::displayTopic(this);
}

void frmMain::btnHelp_Click()
{
    mnuHelpContents_Click();
}

void frmMain::mnuExit_Click()
{
    close();
}

bool frmMain::Form_QueryUnload()
{
    if (!m_document.DocumentSaved()) {
        const dialogs::Answer answer
            = dialogs::msgBox(QStringLiteral("Are you sure you want to exit Quillory PRO?   "),
                dialogs::Question, QStringLiteral("Confirm Exit!"));
        if (answer != dialogs::Answer::Yes)
            return true;
    }
    CloseFormsDatabase();
    CloseDown::unloadWindows(this);
    return false;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!m_unloadApproved && Form_QueryUnload()) {
        event->ignore();
        return;
    }
    m_unloadApproved = true;
    event->accept();
}

void frmMain::openFileWhenShown(const QString &path)
{
    m_pendingFile = path;
    if (isVisible())
        QTimer::singleShot(0, this, &frmMain::openPendingFile);
}

void frmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_pendingFile.isEmpty())
        QTimer::singleShot(0, this, &frmMain::openPendingFile);
}

void frmMain::openPendingFile()
{
    if (m_pendingFile.isEmpty() || !isVisible())
        return;
    // Never under a dialog the user is answering: the file waits until it has closed.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, &frmMain::openPendingFile);
        return;
    }
    emit OpenDocumentFile(std::exchange(m_pendingFile, QString()));
}

void frmMain::onCommitDataRequest(QSessionManager &manager)
{
    if (m_unloadApproved)
        return;
    if (!m_document.DocumentSaved() && !manager.allowsInteraction()) {
        // Unsaved changes and no way to ask: keep them rather than end the session over them.
        manager.cancel();
        return;
    }
    if (Form_QueryUnload()) {
        manager.cancel();
        return;
    }
    m_unloadApproved = true;
    manager.release();
    close();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize) {
        Form_Resize();
    } else if (event->type() == QEvent::MouseMove) {
        // Only the tab control's own surface counts: its strip, or a page where no control lies.
        const auto *source = static_cast<QWidget *>(watched);
        const QPoint global = source->mapToGlobal(static_cast<QMouseEvent *>(event)->position().toPoint());
        const QWidget *under = SSTab->childAt(SSTab->mapFromGlobal(global));
        const bool ownSurface = !under || under == SSTab->tabBar() || SSTab->indexOf(under) >= 0
            || under == SSTab->currentWidget()->parentWidget();
        if (ownSurface)
            SSTab_MouseMove();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::RemoveDuplicates(QListWidget *list)
{
    ::RemoveDuplicates(list);
}

bool frmMain::OpenFormsDatabase()
{
    const FormsDatabase::OpenResult opened = m_database->open(DatabasePath, DatabasePassword);
    if (!opened) {
        dialogs::msgBox(openFailureMessage(opened.failure, DatabasePath), dialogs::Critical,
            QStringLiteral("Quillory PRO"));
    }
    return bool(opened);
}

int frmMain::FormsRowCount() const
{
    return int(m_database->rowCount(FormsDatabase::Table::Forms));
}

void frmMain::CloseFormsDatabase()
{
    m_database->close();
}

// No readable row leaves 0, which the colour theme brings into range.
int frmMain::StoredThemeNumber() const
{
    return m_database->theme().value_or(0);
}
