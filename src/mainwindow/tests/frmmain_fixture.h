#pragma once

#include "databasepassword.h"
#include "dialogseam.h"
#include "frmmain.h"
#include "hyperlabel.h"
#include "mainstatusbar.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "shelllinks.h"
#include "sortedlists.h"
#include "testdatabase.h"
#include "twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

struct ShownBox {
    QString text;
    int style;
    QString title;
};

// Answers message boxes from a script and records each one shown.
class ScriptedDialogs : public dialogs::DialogSeam {
public:
    QList<dialogs::Answer> answers;
    QList<ShownBox> shown;

    dialogs::Answer messageBox(const QString &text, int style, const QString &title) override
    {
        shown.append({ text, style, title });
        return answers.isEmpty() ? dialogs::Answer::Ok : answers.takeFirst();
    }
    std::optional<QString> openFile(const dialogs::FileRequest &, const QString &) override { return {}; }
    std::optional<QString> saveFile(const dialogs::FileRequest &, const QString &) override { return {}; }
    std::optional<QColor> chooseColor(const QColor &) override { return {}; }
    std::optional<dialogs::FontChoice> chooseFont(const dialogs::FontChoice &) override { return {}; }
    bool printerSetup() override { return false; }
};

class RecordingOpener : public shelllinks::Opener {
public:
    QStringList opened;
    bool open(const QString &url) override
    {
        opened.append(url);
        return true;
    }
};

// A loaded main window on the offscreen platform, its program folder a fresh temporary folder.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv(kDatabasePasswordVariable, kTestPassword.toLatin1());
        dialogs::install(&m_dialogs);
        shelllinks::install(&m_opener);
        form = std::make_unique<frmMain>();
        form->Form_Load(m_folder.path());
        // The folder holds no Forms.dat; what the load says about that is the load tests' concern.
        m_dialogs.shown.clear();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override
    {
        form.reset();
        dialogs::install(nullptr);
        shelllinks::install(nullptr);
        qunsetenv(kDatabasePasswordVariable);
    }

    QString folder() const { return m_folder.path(); }
    QString databasePath() const { return m_folder.filePath(QStringLiteral("Forms.dat")); }

    std::unique_ptr<frmMain> form;
    ScriptedDialogs m_dialogs;
    RecordingOpener m_opener;

private:
    QTemporaryDir m_folder;
};
