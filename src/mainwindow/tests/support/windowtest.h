#pragma once

#include "formrecord.h"

#include <QList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class frmMain;
class QWidget;

// The one library form of tests that need a form but not a particular one.
FormRecord affidavitOfLoss();

// The ground of the main-window tests: the test password in the environment for the test's length,
// and a fresh program folder to load the window from. A fixture that holds a window drops it in its
// own TearDown before calling this one's, as the program closes its window before it ends.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString databasePath() const;
    // A fresh "Forms.dat" with these forms in place of any earlier one.
    ::testing::AssertionResult makeDatabase(const QList<FormRecord> &forms, int theme = 7) const;
    // A new main window, attach run on it before its load step from the program folder.
    std::unique_ptr<frmMain> loadWindow(const std::function<void(frmMain &)> &attach) const;
    // Shows the window and waits until it is the active window, or only until it is on screen.
    static ::testing::AssertionResult showActive(QWidget &window);
    static ::testing::AssertionResult showExposed(QWidget &window);
    // Lets queued keystrokes and calls run.
    static void settle();
    // A key as the keyboard sends it: to the widget that has the focus, whichever that is by then.
    static void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void typeKey(char character);

    QTemporaryDir folder;
};
