#include "frmmain_fixture.h"
#include "terminationsignal.h"

#include <QAction>
#include <csignal>
#include <unistd.h>

namespace {

const QString kQuestion = QStringLiteral("Are you sure you want to exit Quillory PRO?   ");

struct CloseCase {
    const char *what;
    bool documentSaved;
    QList<dialogs::Answer> answers;
    bool asked;
    bool closes;
};

} // namespace

TEST_F(MainWindowTest, QuitAsksOnlyWithUnsavedChangesAndNoKeepsTheWindow)
{
    const CloseCase cases[] = {
        { "saved document", true, {}, false, true },
        { "unsaved, answered No", false, { dialogs::Answer::No }, true, false },
        { "unsaved, answered Yes", false, { dialogs::Answer::Yes }, true, true },
    };
    for (const CloseCase &close : cases) {
        SCOPED_TRACE(close.what);
        frmMain window;
        window.Form_Load(folder());
        window.show();
        window.document().setDocumentSaved(close.documentSaved);
        m_dialogs.shown.clear();
        m_dialogs.answers = close.answers;

        window.menus().mnuExit->trigger();

        ASSERT_EQ(m_dialogs.shown.size(), close.asked ? 1 : 0);
        if (close.asked) {
            EXPECT_EQ(m_dialogs.shown.first().text, kQuestion);
            EXPECT_EQ(m_dialogs.shown.first().style, 36);
            EXPECT_EQ(m_dialogs.shown.first().title, QStringLiteral("Confirm Exit!"));
        }
        EXPECT_EQ(window.isVisible(), !close.closes);
        EXPECT_EQ(window.document().DocumentSaved(), close.documentSaved);
    }
}

TEST_F(MainWindowTest, CloseBoxAndQuitShortcutGoThroughTheSameQuestion)
{
    EXPECT_EQ(form->menus().mnuExit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    form->document().setDocumentSaved(false);
    m_dialogs.answers = { dialogs::Answer::No };
    form->close();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(m_dialogs.shown.size(), 1);

    m_dialogs.answers = { dialogs::Answer::Yes };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(m_dialogs.shown.size(), 2);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainWindowTest, ClosingEndsEveryOtherWindowNamedOrNot)
{
    QWidget pageSetup;
    pageSetup.setObjectName(QStringLiteral("frmPageSetup"));
    QWidget other;
    other.setObjectName(QStringLiteral("someDialog"));
    pageSetup.hide(); // loaded but hidden, as it stays between uses
    other.show();
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(pageSetup.isVisible());
    EXPECT_TRUE(m_dialogs.shown.isEmpty());
}

namespace {

// SIGTERM reaches the window as its close box does: unsaved work is asked about, and No keeps it.
TEST_F(MainWindowTest, SigtermAsksAboutUnsavedWorkAsTheCloseBoxDoes)
{
    QObject::connect(
        TerminationSignal::install(), &TerminationSignal::received, form.get(), [this] { form->close(); });
    form->document().setDocumentSaved(false);
    m_dialogs.answers = { dialogs::Answer::No };
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialogs.shown.isEmpty(); }, 5000));
    EXPECT_EQ(m_dialogs.shown.first().title, "Confirm Exit!");
    EXPECT_TRUE(form->isVisible());

    m_dialogs.answers = { dialogs::Answer::Yes };
    ASSERT_EQ(::kill(::getpid(), SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, 5000));
    EXPECT_EQ(m_dialogs.shown.size(), 2);
}

} // namespace
