#pragma once

#include "appearancesubsystem.h"
#include "databasepassword.h"
#include "fakedialogs.h"
#include "formsdatabase.h"
#include "frmmain.h"
#include "shelllinks.h"
#include "testdatabase.h"
#include "themepainter.h"
#include "themetable.h"
#include "windowtest.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class RecordingOpener : public shelllinks::Opener {
public:
    RecordingOpener() { m_previous = shelllinks::install(this); }
    ~RecordingOpener() override { shelllinks::install(m_previous); }
    bool open(const QString &url) override
    {
        opened.append(url);
        return true;
    }
    QStringList opened;

private:
    shelllinks::Opener *m_previous = nullptr;
};

// A main window with the appearance subsystem attached, loaded offscreen from a test "Forms.dat".
class AppearanceTest : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    void makeDatabase(int theme) { ASSERT_TRUE(WindowTest::makeDatabase({ affidavitOfLoss() }, theme)); }
    // Closes the window that holds the database first, as a restart of the program does.
    void load()
    {
        window.reset();
        window = loadWindow(attachAppearance);
    }
    int storedTheme() const { return window->database().theme().value_or(-1); }
    bool defaultChecked() const { return window->menus().mnuWindowsDefaultTheme->isChecked(); }

    static QColor color(themes::OleColor color) { return themepainter::toQColor(color); }
    static QColor back(const QWidget *widget) { return widget->palette().color(QPalette::Window); }
    static QColor base(const QWidget *widget) { return widget->palette().color(QPalette::Base); }

    // The main window and its tab control in the window colour, the twelve list controls in the
    // list colour of the theme.
    void expectPainted(int number) const
    {
        const themes::ThemeEntry &entry = themes::themeEntry(number);
        EXPECT_EQ(back(window.get()), color(entry.WindowColor)) << "theme " << number;
        EXPECT_EQ(back(window->SSTab), color(entry.WindowColor)) << "theme " << number;
        for (const QWidget *control : themepainter::listControls(*window))
            EXPECT_EQ(base(control), color(entry.ListColor)) << control->objectName().toStdString();
    }

    // Runs code on the modal window that the next call opens, once it is shown, then closes it
    // should the code have left it open, so that a failing test cannot hang in its event loop.
    static void onModal(const std::function<void(QWidget *)> &step, int triesLeft = 200)
    {
        QTimer::singleShot(10, qApp, [step, triesLeft] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) {
                if (triesLeft > 0)
                    onModal(step, triesLeft - 1);
                return;
            }
            step(modal);
            if (modal->isVisible())
                modal->close();
        });
    }

    std::unique_ptr<frmMain> window;
    FakeDialogs fake;
};
