#pragma once

#include "databasepassword.h"
#include "fakedialogs.h"
#include "favoriteshistory.h"
#include "frmmain.h"
#include "hitnavigation.h"
#include "librarybrowser.h"
#include "listhovercaptions.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// A form whose first words are bold, to see that the viewer keeps the formatting.
inline QByteArray boldRtf(const char *heading, const char *body)
{
    return QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24{\\b ") + heading + "}\\par "
        + body + "\\par}";
}

inline QStringList entries(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

// The main window with the library's handlers attached and loaded from a test "Forms.dat".
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv(kDatabasePasswordVariable, kTestPassword.toLatin1()); }
    void TearDown() override
    {
        form.reset();
        qunsetenv(kDatabasePasswordVariable);
    }

    // An empty list of forms leaves "Forms.dat" missing.
    void start(const QList<FormRecord> &forms)
    {
        form.reset();
        newFormCalls = 0;
        QFile::remove(m_folder.filePath(QStringLiteral("Forms.dat")));
        if (!forms.isEmpty())
            ASSERT_TRUE(makeTestDatabase(m_folder.filePath(QStringLiteral("Forms.dat")), forms));
        restart();
    }

    // A new run of the program over the same folder.
    void restart()
    {
        form.reset();
        form = std::make_unique<frmMain>();
        new HitNavigation(*form);
        new LibraryBrowser(*form);
        new FavoritesHistory(*form);
        new ListHoverCaptions(*form);
        form->handlers().on(QStringLiteral("btnNew_Click"), [this] { ++newFormCalls; });
        form->Form_Load(m_folder.path());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A left click on the entry, as the user makes it.
    static void clickEntry(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    void showHitNavigation()
    {
        form->btnPreviousHit->show();
        form->btnNextHit->show();
        form->lblDisplayHits->show();
    }
    bool hitNavigationHidden() const
    {
        return form->btnPreviousHit->isHidden() && form->btnNextHit->isHidden()
            && form->lblDisplayHits->isHidden();
    }

    FakeDialogs dialogs;
    std::unique_ptr<frmMain> form;
    int newFormCalls = 0;

private:
    QTemporaryDir m_folder;
};
