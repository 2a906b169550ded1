#include "frmmain_fixture.h"

#include "mybutton.h"
#include "sortedlists.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QTabWidget>

// Without a usable "Forms.dat" the load ends before the database steps: no message and a blank
// caption, with everything set up before that point.
struct UnusableDatabase {
    const char *what;
    QByteArray content; // empty: no file at all
};

TEST_F(MainWindowTest, MissingOrBrokenDatabaseEndsLoadSilentlyWithBlankCaption)
{
    const UnusableDatabase cases[] = {
        { "missing", QByteArray() },
        { "not a database", QByteArray("{\\rtf1 this is not a database}") },
    };
    for (const UnusableDatabase &database : cases) {
        SCOPED_TRACE(database.what);
        if (!database.content.isEmpty()) {
            QFile file(folder() + QStringLiteral("/Forms.dat"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(database.content);
        }
        frmMain window;
        window.Form_Load(folder());
        EXPECT_TRUE(window.windowTitle().isEmpty());
        EXPECT_TRUE(m_dialogs.shown.isEmpty());
        EXPECT_EQ(window.DatabasePath, folder() + QStringLiteral("/Forms.dat"));
        EXPECT_TRUE(window.DocumentSaved);
    }
}

TEST_F(MainWindowTest, FontBoxesHoldEveryFontSortedAndSizesEightToFortyEight)
{
    QStringList sizes;
    for (int i = 0; i < form->cboFontSize->count(); ++i)
        sizes.append(form->cboFontSize->itemText(i));
    EXPECT_EQ(sizes,
        QStringList({ "8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "30", "32", "34", "36",
            "38", "40", "42", "44", "46", "48" }));
    EXPECT_EQ(form->cboFontSize->currentText(), QStringLiteral("12"));

    const QStringList families = QFontDatabase::families();
    ASSERT_EQ(form->cboFonts->count(), families.size());
    for (int i = 1; i < form->cboFonts->count(); ++i)
        EXPECT_LE(QString::compare(
                      form->cboFonts->itemText(i - 1), form->cboFonts->itemText(i), Qt::CaseInsensitive),
            0);
    EXPECT_EQ(form->cboFonts->currentIndex(), 0);
}

TEST_F(MainWindowTest, LoadRaisesTheFontBoxClicksOnce)
{
    frmMain window;
    QStringList raised;
    for (const char *event : { "cboFonts_Click", "cboFontSize_Click" })
        window.handlers().on(event, [&raised, event] { raised.append(event); });
    window.Form_Load(folder());
    EXPECT_EQ(raised, QStringList({ "cboFonts_Click", "cboFontSize_Click" }));
}

TEST_F(MainWindowTest, StartingStateOfControlsBeforeTheDatabase)
{
    EXPECT_EQ(form->SSTab->currentIndex(), 0);
    EXPECT_FALSE(form->btnUndo->isEnabled());
    EXPECT_FALSE(form->btnRedo->isEnabled());
    EXPECT_TRUE(form->btnAcknowledgment->Value());
    EXPECT_TRUE(form->txtMyContent->isHidden());
    EXPECT_TRUE(form->lblSearchGuide->text().isEmpty());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->tmrUpdateSearchGuide->isActive());
    EXPECT_TRUE(form->Timer2->isActive());
    EXPECT_TRUE(form->AppFolder.endsWith(QLatin1Char('/')));
}

TEST(SortedListBox, KeepsEntriesInOrderWithoutRegardToCase)
{
    SortedListBox list;
    for (const char *text : { "deed", "Affidavit", "contract", "Bond", "affidavit" })
        list.AddItem(QString::fromLatin1(text));
    QStringList order;
    for (int i = 0; i < list.count(); ++i)
        order.append(list.item(i)->text());
    EXPECT_EQ(order, QStringList({ "Affidavit", "affidavit", "Bond", "contract", "deed" }));
}
