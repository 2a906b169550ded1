#include "windowtest.h"

#include "databasepassword.h"
#include "frmmain.h"
#include "testdatabase.h"

#include <QApplication>
#include <QFile>
#include <QTest>

FormRecord affidavitOfLoss()
{
    return { QStringLiteral("Affidavits"), QStringLiteral("Loss"), QStringLiteral("Affidavit of Loss"),
        rtfOf(QStringLiteral("I, the affiant")) };
}

void WindowTest::SetUp()
{
    qputenv(kDatabasePasswordVariable, kTestPassword.toLatin1());
}

void WindowTest::TearDown()
{
    qunsetenv(kDatabasePasswordVariable);
}

QString WindowTest::databasePath() const
{
    return folder.filePath(QStringLiteral("Forms.dat"));
}

::testing::AssertionResult WindowTest::makeDatabase(const QList<FormRecord> &forms, int theme) const
{
    QFile::remove(databasePath());
    if (!makeTestDatabase(databasePath(), forms, theme))
        return ::testing::AssertionFailure() << "could not make " << databasePath().toStdString();
    return ::testing::AssertionSuccess();
}

std::unique_ptr<frmMain> WindowTest::loadWindow(const std::function<void(frmMain &)> &attach) const
{
    auto window = std::make_unique<frmMain>();
    attach(*window);
    window->Form_Load(folder.path());
    return window;
}

::testing::AssertionResult WindowTest::showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return ::testing::AssertionFailure() << "the window did not become active";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult WindowTest::showExposed(QWidget &window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return ::testing::AssertionFailure() << "the window was not shown";
    return ::testing::AssertionSuccess();
}

void WindowTest::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void WindowTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
    QTest::keyClick(focused, key, modifiers);
}

void WindowTest::typeKey(char character)
{
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
    QTest::keyClick(focused, character);
}
