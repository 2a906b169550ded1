#include "frmmain_fixture.h"

#include "fontnames.h"
#include "formsdatabase.h"

#include "mybutton.h"
#include "sortedlists.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace {

const FormRecord kAffidavit { QStringLiteral("Acknowledgment / Jurat"), QStringLiteral("Jurat"),
    QStringLiteral("Jurat for an Individual"), rtfOf(QStringLiteral("SUBSCRIBED AND SWORN")), 0 };

enum class Trouble { Missing, Empty, NotADatabase, WrongPassword, Locked, NoForms };

struct TroubleCase {
    const char *what;
    Trouble trouble;
    const char *says; // nullptr: no message
};

} // namespace

// Without a usable "Forms.dat" the load ends before its database steps: nothing of the library on
// screen, and a message that names the file, what is wrong with it and what to do. An empty Forms
// table is no fault of the file and ends the load without a word. The window still has its caption
// and the library tab's layout (it was left without a caption and with the editing toolbar drawn
// over the Forms Explorer's first row).
TEST_F(MainWindowTest, UnusableDatabaseEndsLoadWithAnEmptyLibraryAndSaysWhy)
{
    const TroubleCase cases[] = {
        { "missing", Trouble::Missing, "was not found" },
        { "zero bytes", Trouble::Empty, "is empty" },
        { "not a database", Trouble::NotADatabase, "is damaged" },
        { "wrong password", Trouble::WrongPassword, "password does not match" },
        { "held by another connection", Trouble::Locked, "in use by another program" },
        { "no forms", Trouble::NoForms, nullptr },
    };
    for (const TroubleCase &trouble : cases) {
        SCOPED_TRACE(trouble.what);
        QFile::remove(databasePath());
        FormsDatabase holder;
        switch (trouble.trouble) {
        case Trouble::Missing:
            break;
        case Trouble::Empty:
            QFile(databasePath()).open(QIODevice::WriteOnly);
            break;
        case Trouble::NotADatabase: {
            QFile file(databasePath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{\\rtf1 this is not a database}");
            break;
        }
        case Trouble::WrongPassword:
            ASSERT_TRUE(makeTestDatabase(databasePath(), { kAffidavit }));
            qputenv(kDatabasePasswordVariable, "999988887777");
            break;
        case Trouble::Locked:
            ASSERT_TRUE(makeTestDatabase(databasePath(), { kAffidavit }));
            ASSERT_TRUE(holder.open(databasePath(), kTestPassword));
            break;
        case Trouble::NoForms:
            ASSERT_TRUE(makeTestDatabase(databasePath(), {}));
            break;
        }
        m_dialogs.shown.clear();
        frmMain window;
        window.Form_Load(folder());
        qputenv(kDatabasePasswordVariable, kTestPassword.toLatin1());
        window.show();
        EXPECT_EQ(window.windowTitle(), "Quillory by Atty. Corvane");
        EXPECT_FALSE(window.editToolBar().fmeEditToolBar->isVisible());
        EXPECT_EQ(window.SSTab->currentIndex(), 0);
        const QRect explorer(window.libraryTab().lstSubCategory->mapTo(&window, QPoint(0, 0)),
            window.libraryTab().lstSubCategory->size());
        EXPECT_LE(window.SSTab->geometry().top(), explorer.top());
        EXPECT_TRUE(window.CurrentCategory.isEmpty());
        EXPECT_TRUE(window.document().DocumentSaved());
        if (!trouble.says) {
            EXPECT_TRUE(m_dialogs.shown.isEmpty());
            continue;
        }
        ASSERT_EQ(m_dialogs.shown.size(), 1);
        EXPECT_EQ(m_dialogs.shown.first().title, "Quillory PRO");
        EXPECT_EQ(m_dialogs.shown.first().style, 16);
        EXPECT_TRUE(m_dialogs.shown.first().text.contains(databasePath()));
        EXPECT_TRUE(m_dialogs.shown.first().text.contains(trouble.says))
            << m_dialogs.shown.first().text.toStdString();
        if (trouble.trouble == Trouble::Empty) {
            EXPECT_EQ(QFileInfo(databasePath()).size(), 0) << "not made an empty database";
        }
    }
}

// A program folder without write access (an installed program) opened normally and then lost
// every favourite mark; now the user works on a copy of the library in the user's data folder.
TEST_F(MainWindowTest, ReadOnlyProgramFolderWorksOnTheUsersOwnCopy)
{
    SmallFileSystem disk(1024);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.why();
    const QString path = disk.path() + "/Forms.dat";
    ASSERT_TRUE(makeTestDatabase(path, { kAffidavit }));
    ASSERT_TRUE(disk.remountReadOnly());
    {
        frmMain window;
        window.Form_Load(disk.path());
        EXPECT_TRUE(m_dialogs.shown.isEmpty());
        EXPECT_FALSE(window.windowTitle().isEmpty());
        EXPECT_NE(window.DatabasePath, path);
        EXPECT_TRUE(QFileInfo(window.DatabasePath).isWritable());
    }
}

// With the user's data folder read-only too, the copy cannot be made: the message names that cause
// and that folder, not a missing library to reinstall.
TEST_F(MainWindowTest, UserCopyThatCannotBeMadeIsToldByItsCause)
{
    SmallFileSystem disk(1024);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.why();
    ASSERT_TRUE(makeTestDatabase(disk.path() + "/Forms.dat", { kAffidavit }));
    ASSERT_TRUE(disk.remountReadOnly());
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(disk.path() + "/home/.local/share"));
    {
        frmMain window;
        window.Form_Load(disk.path());
        qputenv("XDG_DATA_HOME", dataHome);
        ASSERT_EQ(m_dialogs.shown.size(), 1);
        const QString said = m_dialogs.shown.first().text;
        EXPECT_TRUE(said.startsWith("The forms library " + disk.path() + "/home/.local/share/"))
            << said.toStdString();
        EXPECT_TRUE(said.contains("could not be made")) << said.toStdString();
        EXPECT_TRUE(said.contains("does not allow writing")) << said.toStdString();
        EXPECT_FALSE(said.contains("not found"));
        EXPECT_FALSE(said.contains("reinstall"));
        // The window still says which program it is.
        EXPECT_FALSE(window.windowTitle().isEmpty());
    }
}

TEST_F(MainWindowTest, FullLoadShowsTheLibraryTabWithTheEmptyMyFormsLayout)
{
    ASSERT_TRUE(makeTestDatabase(databasePath(), { kAffidavit }, 1));
    frmMain window;
    window.Form_Load(folder());
    window.show();
    ASSERT_TRUE(window.database().isOpen());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillory by Atty. Corvane"));
    EXPECT_EQ(window.SSTab->currentIndex(), 0);
    EXPECT_EQ(window.CurrentCategory, QStringLiteral("Acknowledgment / Jurat"));
    EXPECT_EQ(window.MyFormsCriterion, QStringLiteral("My Forms"));
    EXPECT_EQ(window.ThemeNumber, 1);
    EXPECT_TRUE(window.menus().mnuWindowsDefaultTheme->isChecked());
    EXPECT_FALSE(window.editToolBar().fmeEditToolBar->isVisible());
    EXPECT_EQ(window.SearchViewerTop, 2550);
    EXPECT_EQ(window.searchTab().fmeSearchResult->title(), QStringLiteral("Search Result!"));
    EXPECT_TRUE(window.searchTab().lstSearch->isHidden());
    for (QWidget *hidden : std::initializer_list<QWidget *> { window.searchTab().btnPreviousHit,
             window.searchTab().btnNextHit, window.searchTab().lblDisplayHits, window.editToolBar().btnMyUndo,
             window.editToolBar().btnMyRedo })
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    EXPECT_EQ(window.editToolBar().btnMyUndo->pos(), window.editToolBar().btnUndo->pos());

    // No user forms: the panel offers only New and Add.
    EXPECT_FALSE(window.MyFormLoaded);
    EXPECT_TRUE(window.myFormsTab().fmeMyTitle->isHidden());
    EXPECT_FALSE(window.myFormsTab().btnNew->isHidden());
    EXPECT_FALSE(window.myFormsTab().btnAddNew->isHidden());
    for (MyButton *button : { window.myFormsTab().btnEdit, window.myFormsTab().btnUpdate,
             window.myFormsTab().btnCancelNew, window.myFormsTab().btnDelete })
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();
}

TEST_F(MainWindowTest, OnlyThemeOneTicksWindowsDefault)
{
    ASSERT_TRUE(makeTestDatabase(databasePath(), { kAffidavit }, 7));
    frmMain window;
    window.Form_Load(folder());
    EXPECT_EQ(window.ThemeNumber, 7);
    EXPECT_FALSE(window.menus().mnuWindowsDefaultTheme->isChecked());
}

TEST_F(MainWindowTest, QuitClosesTheDatabaseSoAnotherConnectionCanOpenIt)
{
    ASSERT_TRUE(makeTestDatabase(databasePath(), { kAffidavit }));
    frmMain window;
    window.Form_Load(folder());
    window.show();
    ASSERT_TRUE(window.database().isOpen());
    window.mnuExit_Click();
    EXPECT_FALSE(window.database().isOpen());
    FormsDatabase next;
    EXPECT_TRUE(next.open(databasePath(), kTestPassword));
}

TEST_F(MainWindowTest, FontBoxesHoldEveryFontSortedAndSizesEightToFortyEight)
{
    QStringList sizes;
    for (int i = 0; i < form->editToolBar().cboFontSize->count(); ++i)
        sizes.append(form->editToolBar().cboFontSize->itemText(i));
    EXPECT_EQ(sizes,
        QStringList({ "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32", "34", "36",
            "38", "40", "42", "44", "46", "48" }));
    EXPECT_EQ(form->editToolBar().cboFontSize->currentText(), QStringLiteral("12"));

    const QStringList families = fontnames::familyList();
    ASSERT_EQ(form->editToolBar().cboFonts->count(), families.size());
    for (int i = 1; i < form->editToolBar().cboFonts->count(); ++i)
        EXPECT_LE(QString::compare(form->editToolBar().cboFonts->itemText(i - 1),
                      form->editToolBar().cboFonts->itemText(i), Qt::CaseInsensitive),
            0);
    EXPECT_EQ(form->editToolBar().cboFonts->currentIndex(), 0);
}

TEST_F(MainWindowTest, LoadRaisesTheFontBoxClicksOnce)
{
    frmMain window;
    QStringList raised;
    for (QComboBox *box :
        { static_cast<QComboBox *>(window.editToolBar().cboFonts), window.editToolBar().cboFontSize })
        QObject::connect(box, &QComboBox::currentIndexChanged, &window,
            [&raised, box] { raised.append(box->objectName()); });
    window.Form_Load(folder());
    EXPECT_EQ(raised, QStringList({ "cboFonts", "cboFontSize" }));
}

TEST_F(MainWindowTest, StartingStateOfControlsBeforeTheDatabase)
{
    EXPECT_EQ(form->SSTab->currentIndex(), 0);
    EXPECT_FALSE(form->editToolBar().btnUndo->isEnabled());
    EXPECT_FALSE(form->editToolBar().btnRedo->isEnabled());
    EXPECT_TRUE(form->libraryTab().btnAcknowledgment->Value());
    EXPECT_TRUE(form->txtMyContent->isHidden());
    EXPECT_TRUE(form->searchTab().lblSearchGuide->text().isEmpty());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->searchTab().tmrUpdateSearchGuide->isActive());
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_TRUE(form->AppFolder.endsWith(QLatin1Char('/')));
}

TEST(SortedListBox, KeepsEntriesInOrderWithoutRegardToCaseAddedOneByOneOrAllAtOnce)
{
    // Beside ASCII: letters that fold alike, folding that is not one letter for one, and texts
    // beyond U+FFFF; all at once must sort them exactly as one by one.
    const QStringList added { "deed", "Affidavit", "contract", "Bond", "affidavit", "Deed", "Ñora", "ñora",
        "Straße", "STRASSE", "ﬁling", "FILING", "İnci", "inci", "Σοφός", "σοφόσ", "𐐀dam", "𐐨dam", "\uffa0" };
    const QStringList expected { "Affidavit", "affidavit", "Bond", "contract", "deed", "Deed", "FILING",
        "inci", "STRASSE", "Straße", "Ñora", "ñora", "İnci", "Σοφός", "σοφόσ", "𐐀dam", "𐐨dam", "ﬁling",
        "\uffa0" };
    const auto order = [](const SortedListBox &list) {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.item(i)->text());
        return texts;
    };
    SortedListBox oneByOne;
    for (const QString &text : added)
        oneByOne.AddItem(text);
    EXPECT_EQ(order(oneByOne), expected);
    SortedListBox allAtOnce;
    allAtOnce.AddItems(added);
    EXPECT_EQ(order(allAtOnce), expected);
    // Into a list that has entries already, each finds its place.
    allAtOnce.AddItems({ "bond", "Zoning", "a" });
    QStringList more = expected;
    more.insert(more.indexOf("STRASSE") + 2, "Zoning");
    more.insert(more.indexOf("Bond") + 1, "bond");
    more.prepend("a");
    EXPECT_EQ(order(allAtOnce), more);
}
