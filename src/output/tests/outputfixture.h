#pragma once

#include "databasepassword.h"
#include "documentoutput.h"
#include "editorsubsystem.h"
#include "fakedialogs.h"
#include "fakewordprocessor.h"
#include "frmmain.h"
#include "richtextbox.h"
#include "testdatabase.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A loaded main window with the output commands and the editing commands attached, offscreen.
class OutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv(kDatabasePasswordVariable, kTestPassword.toLatin1());
        const FormRecord form { QStringLiteral("Affidavits"), QStringLiteral("Loss"),
            QStringLiteral("Affidavit of Loss"), rtfOf(QStringLiteral("I, the affiant")) };
        ASSERT_TRUE(makeTestDatabase(folder.filePath(QStringLiteral("Forms.dat")), { form }));
        window = std::make_unique<frmMain>();
        attachEditor(*window);
        attachDocumentOutput(*window);
        registerStandIns();
        window->Form_Load(folder.path());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        qunsetenv(kDatabasePasswordVariable);
    }

    // Procedures of other subsystems that the output commands call by name are recorded.
    void registerStandIns()
    {
        for (const char *name : { "btnNew_Click", "AddtoMyForms", "SaveAsMSDoc" }) {
            const QString event = QString::fromLatin1(name);
            window->handlers().on(event, [this, event] { called.append(event); });
        }
    }

    void raise(const char *event) { window->handlers().raise(QString::fromLatin1(event)); }
    QAction *menu(const char *name) const { return window->menuItem(QString::fromLatin1(name)); }
    void showTab(int tab) { window->SSTab->setCurrentIndex(tab); }

    // Runs work once the modal window that the next command shows is up; a window that work left
    // open is closed, so that a failing test cannot hang.
    static void whenModal(std::function<void(QWidget *)> work)
    {
        QTimer::singleShot(0, [work = std::move(work)] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            work(modal);
            if (modal && modal->isVisible())
                modal->close();
        });
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    std::unique_ptr<frmMain> window;
    FakeDialogs fake;
    FakeWordProcessor word;
    QStringList called;
};
