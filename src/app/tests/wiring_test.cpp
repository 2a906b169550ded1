#include "clauseinsertion.h"
#include "fakedialogs.h"
#include "fakewordprocessor.h"
#include "frmmain.h"
#include "listclickevents.h"
#include "listprobes.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"
#include "subsystems.h"
#include "testdatabase.h"
#include "windowcontrol.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMetaMethod>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How many handlers a signal of an object has; QObject keeps the count to itself.
class SignalProbe : public QObject {
public:
    static int receiverCount(const QObject *object, const QMetaMethod &signal)
    {
        const QByteArray code = '2' + signal.methodSignature();
        return (object->*(&SignalProbe::receivers))(code.constData());
    }
};

template <typename Object, typename Signal> int receiverCount(const Object *object, Signal signal)
{
    return SignalProbe::receiverCount(object, QMetaMethod::fromSignal(signal));
}

class WiringTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A library form with hits to step through, and a user form.
        window = freshWindow();
    }

    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    // The whole program over a fresh database: a library form with hits to step through, and a
    // user form.
    std::unique_ptr<frmMain> freshWindow()
    {
        window.reset();
        EXPECT_TRUE(makeDatabase({ { u"Affidavits"_s, u"Loss"_s, u"Affidavit of Loss"_s,
                                       rtfOf(u"I, the affiant, beta and beta and beta"_s) },
            { u"My Forms"_s, u"Mine"_s, u"My Deed"_s, rtfOf(u"my deed"_s) } }));
        return loadWindow(attachSubsystems);
    }

    FakeDialogs dialogs;
    FakeWordProcessor word;
    std::unique_ptr<frmMain> window;
};

TEST_F(WiringTest, EveryControlAndProcedureHasItsHandler)
{
    // A menu connects to the items it holds itself.
    QMenu menu;
    const int menuOwn = receiverCount(menu.addAction(QStringLiteral("x")), &QAction::triggered);
    const QList<QAction *> items = window->menus().items();
    ASSERT_EQ(items.size(), 75);
    for (QAction *item : items)
        EXPECT_GE(receiverCount(item, &QAction::triggered) - menuOwn, 1) << item->objectName().toStdString();

    const QList<MyButton *> buttons = window->findChildren<MyButton *>();
    ASSERT_GE(buttons.size(), 50);
    for (MyButton *button : buttons) {
        EXPECT_GE(receiverCount(button, &MyButton::Click), 1) << button->objectName().toStdString();
        EXPECT_EQ(receiverCount(button, &MyButton::DropDown), button->hasDropDown() ? 1 : 0)
            << button->objectName().toStdString();
    }

    const QList<QListWidget *> lists = window->findChildren<QListWidget *>();
    ASSERT_EQ(lists.size(), 7);
    for (QListWidget *list : lists)
        EXPECT_EQ(receiverCount(ListClickEvents::of(list), &ListClickEvents::Click), 1)
            << list->objectName().toStdString();

    for (QTimer *timer : { window->Timer1, window->Timer2, window->searchTab().tmrUpdateSearchGuide })
        EXPECT_EQ(receiverCount(timer, &QTimer::timeout), 1) << timer->objectName().toStdString();

    // Each procedure the window runs by signal is served by exactly one subsystem.
    const QMetaObject &meta = frmMain::staticMetaObject;
    int procedures = 0;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        ++procedures;
        EXPECT_EQ(SignalProbe::receiverCount(window.get(), method), 1) << method.name().toStdString();
    }
    EXPECT_EQ(procedures, 19);
}

// Every window a command opens is counted and closed again at once, so that modal ones return.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QWidget *main)
        : m_main(main)
    {
        qApp->installEventFilter(this);
    }
    ~WindowWatch() override { qApp->removeEventFilter(this); }

    QStringList opened;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow() && widget != m_main
            && !qobject_cast<QMenu *>(widget)) {
            opened.append(QString::fromLatin1(widget->metaObject()->className()));
            QTimer::singleShot(0, widget, [widget] {
                if (auto *dialog = qobject_cast<QDialog *>(widget))
                    dialog->reject();
                widget->close();
            });
        }
        return false;
    }

private:
    QWidget *m_main;
};

// What a command can change that the user sees or the fakes record.
QString observe(
    frmMain &window, const FakeDialogs &dialogs, const FakeWordProcessor &word, const WindowWatch &watch)
{
    // Favorites are shown as stored.
    emit window.LoadFavorites();
    QStringList parts;
    const auto add = [&parts](const QString &name, const QVariant &value) {
        parts.append(name + QLatin1Char('=') + value.toString());
    };
    add(u"boxes"_s, dialogs.boxes().size());
    add(u"files"_s, dialogs.fileDialogs().size());
    add(u"colors"_s, dialogs.colorDialogs().size());
    add(u"fonts"_s, dialogs.fontDialogs().size());
    add(u"printers"_s, dialogs.printerDialogs());
    add(u"word"_s, word.log.join(QLatin1Char(',')));
    add(u"windows"_s, watch.opened.join(QLatin1Char(',')));
    add(u"visible"_s, window.isVisible());
    add(u"tab"_s, window.SSTab->currentIndex());
    add(u"title"_s, window.windowTitle());
    add(u"clipboard"_s, QGuiApplication::clipboard()->text());
    add(u"saved"_s, window.document().DocumentSaved());
    for (RichTextBox *editor : { window.txtContent, window.txtMyContent }) {
        add(editor->objectName(), editor->TextRTF());
        add(editor->objectName() + u"Selection"_s,
            QStringLiteral("%1+%2").arg(editor->SelStart()).arg(editor->SelLength()));
    }
    for (QAction *item : window.menus().items())
        add(item->objectName(), QStringLiteral("%1%2").arg(item->isChecked()).arg(item->isEnabled()));
    for (const QListWidget *list : window.findChildren<QListWidget *>())
        add(list->objectName(),
            QStringLiteral("%1@%2").arg(entries(list).join(u'|')).arg(list->currentRow()));
    for (const MyButton *button : window.findChildren<MyButton *>())
        add(button->objectName(),
            QStringLiteral("%1%2%3").arg(button->Value()).arg(button->isHidden()).arg(button->isEnabled()));
    for (const QGroupBox *frame : window.findChildren<QGroupBox *>())
        add(frame->objectName(), QStringLiteral("%1%2").arg(frame->title()).arg(frame->isHidden()));
    add(u"query"_s, window.searchTab().cboQuery->currentText());
    add(u"heading"_s, window.ClauseHeading);
    if (const auto *clauses = window.findChild<ClauseInsertion *>())
        add(u"clause"_s,
            clauses->choice.JuratChoice + u'/' + clauses->choice.CaptionChoice + u'/'
                + clauses->choice.VerificationChoice);
    add(u"myTitle"_s, window.myFormsTab().txtMyTitle->text());
    return parts.join(QLatin1Char('\n'));
}

struct ControlCase {
    WindowControl control;
    int tab = 2;
    // Brings the window to where the command has something to do.
    void (*prepare)(frmMain &) = nullptr;
};

// Chooses the list's first entry as a click on it would.
void chooseFirst(QListWidget *list)
{
    list->setCurrentRow(0);
    emit ListClickEvents::of(list)->Click();
}

void searchWithHits(frmMain &window)
{
    window.searchTab().cboQuery->setEditText(u"beta"_s);
    window.searchTab().cmdSearch->click();
    chooseFirst(window.searchTab().lstSearch);
}

void openLibraryForm(frmMain &window)
{
    window.libraryTab().btnAffidavits->click();
    chooseFirst(window.libraryTab().lstTitle);
}

void favorite(frmMain &window)
{
    openLibraryForm(window);
    window.libraryTab().cmdAddtoFavs->click();
    emit window.LoadFavorites();
    chooseFirst(window.favoritesAndHistory().lstFavorites);
}

void typeInto(RichTextBox *editor)
{
    editor->setFocus();
    QTest::keyClicks(editor, u"x"_s);
}

const ControlCase kControls[] = {
    // Menus.
    { &MainMenus::mnuNew },
    { &MainMenus::mnuOpen },
    { &MainMenus::mnuSave },
    { &MainMenus::mnuPageSetup },
    { &MainMenus::mnuPrint },
    { &MainMenus::mnuPrintSetup },
    { &MainMenus::mnuPrintPreview },
    { &MainMenus::mnuExit },
    { &MainMenus::mnuSelectAll },
    { &MainMenus::mnuCut },
    { &MainMenus::mnuCopy },
    { &MainMenus::mnuPaste },
    { &MainMenus::mnuUndo, 2, [](frmMain &w) { typeInto(w.txtContent); } },
    { &MainMenus::mnuRedo, 2,
        [](frmMain &w) {
            typeInto(w.txtContent);
            w.editToolBar().btnUndo->click();
        } },
    { &MainMenus::mnuLongSize, 2, [](frmMain &w) { w.menus().mnuA4Size->trigger(); } },
    { &MainMenus::mnuShortSize },
    { &MainMenus::mnuA4Size },
    { &MainMenus::mnuCustomSize },
    { &MainMenus::mnuFontDialog },
    { &MainMenus::mnuBold },
    { &MainMenus::mnuItalic },
    { &MainMenus::mnuUnderline },
    { &MainMenus::mnuLeft, 2, [](frmMain &w) { w.editToolBar().btnCenter->click(); } },
    { &MainMenus::mnuRight },
    { &MainMenus::mnuCenter },
    { &MainMenus::mnucolor },
    { &MainMenus::mnuBullet },
    { &MainMenus::mnuIncreaseIndent },
    { &MainMenus::mnuDecreaseIndent, 2, [](frmMain &w) { w.editToolBar().btnIncrease->click(); } },
    { &MainMenus::mnuUpperCase },
    { &MainMenus::mnuLowerCase },
    { &MainMenus::mnuChangeColorTheme },
    { &MainMenus::mnuWindowsDefaultTheme, 2,
        [](frmMain &w) { w.menus().mnuWindowsDefaultTheme->setChecked(false); } },
    { &MainMenus::mnuJuratIndividual },
    { &MainMenus::mnuJuratJoints },
    { &MainMenus::mnuJuratMultiple },
    { &MainMenus::mnuAckIndividual1Party },
    { &MainMenus::mnuAckIndividuals2Party },
    { &MainMenus::mnuAckIndividualsMultiParty },
    { &MainMenus::mnuAckCorporation },
    { &MainMenus::mnuAckMixed },
    { &MainMenus::mnuCaptionSC },
    { &MainMenus::mnuCaptionCA },
    { &MainMenus::mnuCaptionRTCCivil },
    { &MainMenus::mnuCaptionRTCCrim },
    { &MainMenus::mnuCaptionMTCCivil },
    { &MainMenus::mnuCaptionMTCCrim },
    { &MainMenus::mnuCaptionMTCCCivil },
    { &MainMenus::mnuCaptionMTCCCrim },
    { &MainMenus::mnuAddVerificationIndividual },
    { &MainMenus::mnuVerificationCorporation },
    { &MainMenus::mnuVerificationCertification },
    { &MainMenus::mnuCertification },
    { &MainMenus::mnuNoticeHearing },
    { &MainMenus::mnuExplanation },
    { &MainMenus::mnuHelpContents },
    { &MainMenus::mnuContact },
    { &MainMenus::mnuAbout },
    { &MainMenus::mnuPopUndo, 2, [](frmMain &w) { typeInto(w.txtContent); } },
    { &MainMenus::mnuPopRedo, 2,
        [](frmMain &w) {
            typeInto(w.txtContent);
            w.editToolBar().btnUndo->click();
        } },
    { &MainMenus::mnuPopCut },
    { &MainMenus::mnuPopCopy },
    { &MainMenus::mnuPopPaste },
    { &MainMenus::mnuPopDelete },
    { &MainMenus::mnuPopSelectAll },
    { &MainMenus::mnuPopFonts },
    { &MainMenus::mnuPopColor },
    { &MainMenus::mnuChangeColor },
    { &MainMenus::mnuPopAbout },
    { &MainMenus::mnuSaveAsDocFile },
    { &MainMenus::mnuSaveAsRTFFile },
    { &MainMenus::mnuAddToMyForms },
    { &MainMenus::mnuPageSetupPrint },
    { &MainMenus::mnuPrinterSetupDrop },
    { &MainMenus::mnuPrintPreviewDrop },
    // The left toolbar.
    { &LeftToolBarControls::btnSave },
    { &LeftToolBarControls::btnPrint },
    { &LeftToolBarControls::btnEditMSWord },
    { &LeftToolBarControls::cmdAddJurat },
    { &LeftToolBarControls::AddVerification },
    { &LeftToolBarControls::btnSpellCheck },
    { &LeftToolBarControls::btnHelp },
    // The library's categories.
    { &LibraryTabControls::btnAcknowledgment, 0, [](frmMain &w) { w.libraryTab().btnAffidavits->click(); } },
    { &LibraryTabControls::btnLaborManagement, 0 },
    { &LibraryTabControls::btnNegotiableInstruments, 0 },
    { &LibraryTabControls::btnGratuitousContracts, 0 },
    { &LibraryTabControls::btnPowersofAttorney, 0 },
    { &LibraryTabControls::btnCorporateForms, 0 },
    { &LibraryTabControls::btnCriminalActions, 0 },
    { &LibraryTabControls::btnSpecialContracts, 0 },
    { &LibraryTabControls::btnAffidavits, 0 },
    { &LibraryTabControls::btnMortgages, 0 },
    { &LibraryTabControls::btnPartnerships, 0 },
    { &LibraryTabControls::btnLawPractice, 0 },
    { &LibraryTabControls::btnPleadings, 0 },
    { &LibraryTabControls::btnMotions, 0 },
    { &LibraryTabControls::btnLease, 0 },
    { &LibraryTabControls::btnSales, 0 },
    { &LibraryTabControls::btnMyForms, 0 },
    { &LibraryTabControls::cmdAddtoFavs, 0, openLibraryForm },
    { &LibraryTabControls::cmdSearchAgain, 0 },
    // Search.
    { &SearchTabControls::cmdSearch, 1, [](frmMain &w) { w.searchTab().cboQuery->setEditText(u"beta"_s); } },
    { &SearchTabControls::btnNextHit, 1, searchWithHits },
    { &SearchTabControls::btnPreviousHit, 1,
        [](frmMain &w) {
            searchWithHits(w);
            w.searchTab().btnNextHit->click();
            w.searchTab().btnNextHit->click();
        } },
    // Favorites and history.
    { &FavoritesHistoryControls::cmdRemove, 3, favorite },
    { &FavoritesHistoryControls::cmdAddtoFavs2, 4,
        [](frmMain &w) {
            openLibraryForm(w);
            chooseFirst(w.favoritesAndHistory().lstHistory);
        } },
    { &FavoritesHistoryControls::cmdClearHist, 4, openLibraryForm },
    // My Forms.
    { &MyFormsTabControls::btnImport, 5 },
    { &MyFormsTabControls::btnNew, 5 },
    { &MyFormsTabControls::btnEdit, 5 },
    { &MyFormsTabControls::btnAddNew, 5 },
    { &MyFormsTabControls::btnUpdate, 5 },
    { &MyFormsTabControls::btnDelete, 5 },
    { &MyFormsTabControls::btnCancelNew, 5, [](frmMain &w) { w.myFormsTab().btnNew->click(); } },
    // The editing toolbar.
    { &EditToolBarControls::btnFontDialog },
    { &EditToolBarControls::btnFontColor },
    { &EditToolBarControls::btnBold },
    { &EditToolBarControls::btnItalic },
    { &EditToolBarControls::btnUnderline },
    { &EditToolBarControls::btnUpper },
    { &EditToolBarControls::btnLower },
    { &EditToolBarControls::btnLeft, 2, [](frmMain &w) { w.editToolBar().btnCenter->click(); } },
    { &EditToolBarControls::btnCenter },
    { &EditToolBarControls::btnRight },
    { &EditToolBarControls::btnIncrease },
    { &EditToolBarControls::btnDecrease, 2, [](frmMain &w) { w.editToolBar().btnIncrease->click(); } },
    { &EditToolBarControls::btnCut },
    { &EditToolBarControls::btnCopy },
    { &EditToolBarControls::btnPaste },
    { &EditToolBarControls::btnUndo, 2, [](frmMain &w) { typeInto(w.txtContent); } },
    { &EditToolBarControls::btnRedo, 2,
        [](frmMain &w) {
            typeInto(w.txtContent);
            w.editToolBar().btnUndo->click();
        } },
    { &EditToolBarControls::btnMyUndo, 5, [](frmMain &w) { typeInto(w.txtMyContent); } },
    { &EditToolBarControls::btnMyRedo, 5,
        [](frmMain &w) {
            typeInto(w.txtMyContent);
            w.editToolBar().btnMyUndo->click();
        } },
};

TEST_F(WiringTest, EveryMenuItemAndButtonRunsItsHandler)
{
    QSet<QString> covered;
    for (const ControlCase &c : kControls) {
        window = freshWindow();
        ASSERT_TRUE(showExposed(*window));
        const QString name = c.control.name(*window);
        SCOPED_TRACE(name.toStdString());
        covered.insert(name);
        WindowWatch watch(window.get());
        QGuiApplication::clipboard()->setText(u"clip"_s);
        window->txtContent->setText(u"Alpha BETA Gamma"_s);
        window->txtMyContent->setText(u"my beta form"_s);
        window->SSTab->setCurrentIndex(c.tab);
        if (c.prepare)
            c.prepare(*window);
        for (RichTextBox *editor : { window->txtContent, window->txtMyContent }) {
            editor->setSelStart(3);
            editor->setSelLength(4);
        }
        settle();
        window->document().setDocumentSaved(false);
        dialogs.answerNext(dialogs::Answer::No);
        const QString before = observe(*window, dialogs, word, watch);

        c.control.click(*window);
        settle();

        EXPECT_TRUE(observe(*window, dialogs, word, watch) != before) << "no effect";
        window->hide();
    }
    QSet<QString> all;
    for (QAction *item : window->menus().items())
        all.insert(item->objectName());
    for (MyButton *button : window->findChildren<MyButton *>())
        all.insert(button->objectName());
    EXPECT_EQ(all - covered, QSet<QString>()) << "controls the table leaves out";
}

} // namespace
