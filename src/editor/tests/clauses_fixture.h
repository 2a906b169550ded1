#pragma once

#include "chooserwindow.h"
#include "clauseinsertion.h"
#include "databasepassword.h"
#include "editorsubsystem.h"
#include "formsdatabase.h"
#include "frmmain.h"
#include "richtextbox.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowcontrol.h"
#include "windowtest.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A loaded main window with clause insertion and the editing commands attached; every clause of
// the database reads "[<table> <number>]".
class ClausesTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(makeDatabase({ affidavitOfLoss() }));
        ASSERT_TRUE(addClauses(databasePath()));
        window = loadWindow([](frmMain &mainWindow) {
            attachEditor(mainWindow);
            attachClauses(mainWindow);
        });
        ASSERT_TRUE(showExposed(*window));
        clauses = window->findChild<ClauseInsertion *>();
        ASSERT_NE(clauses, nullptr);
    }

    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    static QString clause(const char *table, int number)
    {
        return QStringLiteral("[%1 %2]").arg(QLatin1String(table)).arg(number);
    }

    void click(const WindowControl &control) { control.click(*window); }
    void showTab(int tab) { window->SSTab->setCurrentIndex(tab); }
    void setTexts(const QString &content, const QString &myContent)
    {
        window->txtContent->setText(content);
        window->txtMyContent->setText(myContent);
    }

    // Runs act on the chooser once its modal showing has begun; the click that shows it follows.
    static void answerChooser(const std::function<void(ChooserWindow &)> &act)
    {
        QTimer::singleShot(0, [act] {
            auto *chooser = qobject_cast<ChooserWindow *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            act(*chooser);
        });
    }

    std::unique_ptr<frmMain> window;
    ClauseInsertion *clauses = nullptr;

private:
    static bool addClauses(const QString &path)
    {
        FormsDatabase database;
        if (!database.open(path, kTestPassword))
            return false;
        const struct {
            const char *table;
            int count;
        } tables[] = { { "Jurat", 8 }, { "Caption", 8 }, { "Verification", 6 } };
        for (const auto &table : tables) {
            const QString sql
                = QStringLiteral("INSERT INTO %1 VALUES (?1, ?2)").arg(QLatin1String(table.table));
            for (int number = 1; number <= table.count; ++number) {
                SqlStatement insert(database.handle(), sql);
                if (!insert.bindText(1, QString::number(number))
                    || !insert.bindText(2, clause(table.table, number)) || !insert.exec())
                    return false;
            }
        }
        return true;
    }
};
