#pragma once

#include "databasepassword.h"
#include "fakedialogs.h"
#include "frmmain.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "searchsubsystem.h"
#include "sortedlists.h"
#include "testdatabase.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline QStringList entries(const QListWidget *list)
{
    QStringList result;
    for (int row = 0; row < list->count(); ++row)
        result.append(list->item(row)->text());
    return result;
}

inline QStringList entries(const QComboBox *box)
{
    QStringList result;
    for (int index = 0; index < box->count(); ++index)
        result.append(box->itemText(index));
    return result;
}

inline double twipsOf(int pixels)
{
    return pixels * 15.0;
}

// The main window with the search attached, loaded from a test "Forms.dat", on the search tab.
class SearchTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv(kDatabasePasswordVariable, kTestPassword.toLatin1()); }
    void TearDown() override
    {
        form.reset();
        qunsetenv(kDatabasePasswordVariable);
    }

    void start(const QList<FormRecord> &forms)
    {
        form.reset();
        const QString path = m_folder.filePath(QStringLiteral("Forms.dat"));
        QFile::remove(path);
        ASSERT_TRUE(makeTestDatabase(path, forms));
        form = std::make_unique<frmMain>();
        attachSearch(*form);
        form->Form_Load(m_folder.path());
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->SSTab->setCurrentIndex(1);
    }

    QLineEdit *box() const { return form->cboQuery->lineEdit(); }
    QString query() const { return form->cboQuery->currentText(); }

    // Typed key by key, with the guide's refresh and any End key sent let through after each.
    void type(const QString &text)
    {
        for (QChar character : text) {
            QTest::keyClick(box(), character.toLatin1());
            settle();
        }
    }

    // Lets the guide's one-shot refresh tick and a sent End key arrive.
    void settle()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->tmrUpdateSearchGuide->isActive(); }, 2000));
        QCoreApplication::processEvents();
    }

    void search(const QString &text)
    {
        form->cboQuery->setEditText(text);
        form->cmdSearch->click();
    }

    FakeDialogs dialogs;
    std::unique_ptr<frmMain> form;

private:
    QTemporaryDir m_folder;
};
