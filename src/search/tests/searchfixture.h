#pragma once

#include "databasepassword.h"
#include "fakedialogs.h"
#include "frmmain.h"
#include "listclickevents.h"
#include "listprobes.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "searchsubsystem.h"
#include "sortedlists.h"
#include "testdatabase.h"
#include "windowtest.h"

#include <QApplication>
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

inline double twipsOf(int pixels)
{
    return pixels * 15.0;
}

// The main window with the search attached, loaded from a test "Forms.dat", on the search tab.
class SearchTest : public WindowTest {
protected:
    void TearDown() override
    {
        form.reset();
        WindowTest::TearDown();
    }

    void start(const QList<FormRecord> &forms)
    {
        form.reset();
        ASSERT_TRUE(makeDatabase(forms));
        form = loadWindow(attachSearch);
        ASSERT_TRUE(showActive(*form));
        form->SSTab->setCurrentIndex(1);
        // Showing the search tab puts the focus into the box, where the user's keys go.
        ASSERT_EQ(QApplication::focusWidget(), form->searchTab().cboQuery);
    }

    // Where the caret and the selection of the box are.
    QLineEdit *box() const { return form->searchTab().cboQuery->lineEdit(); }
    QString query() const { return form->searchTab().cboQuery->currentText(); }

    // Typed key by key into the focused widget, with the guide's refresh and any End key sent let
    // through after each.
    void type(const QString &text)
    {
        for (QChar character : text) {
            typeKey(character.toLatin1());
            settle();
        }
    }

    // Lets the guide's one-shot refresh tick and a sent End key arrive.
    void settle()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return !form->searchTab().tmrUpdateSearchGuide->isActive(); }, 2000));
        QCoreApplication::processEvents();
    }

    void search(const QString &text)
    {
        form->searchTab().cboQuery->setEditText(text);
        form->searchTab().cmdSearch->click();
    }

    FakeDialogs dialogs;
    std::unique_ptr<frmMain> form;
};
