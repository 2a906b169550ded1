#include "helpwindow.h"
#include "testpaths.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString shippedManual()
{
    return testpaths::binaryDir() + "/bin/" + help::kManualIndex;
}

class RecordingViewer final : public help::Viewer {
public:
    RecordingViewer()
        : m_previous(help::install(this))
    {
    }
    ~RecordingViewer() override { help::install(m_previous); }
    void displayTopic(const QString &file, QWidget *owner) override
    {
        files << file;
        owners << owner;
    }
    QStringList files;
    QList<QWidget *> owners;

private:
    help::Viewer *m_previous;
};

} // namespace

TEST(HelpWindow, OpensTheShippedManualAtItsDefaultTopic)
{
    ASSERT_TRUE(QFileInfo(shippedManual()).isFile()) << shippedManual().toStdString();
    help::setHelpFile(shippedManual());
    help::displayTopic(nullptr);

    HelpWindow *window = HelpWindow::instance();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(
        window->browser()->source(), QUrl::fromLocalFile(QFileInfo(shippedManual()).absoluteFilePath()));
    EXPECT_EQ(window->browser()->documentTitle(), "Contents");

    // Following a link and asking for help again comes back to the default topic.
    window->browser()->setSource(window->browser()->source().resolved(QUrl("library.html")));
    EXPECT_EQ(window->browser()->documentTitle(), "Browsing the library");
    help::displayTopic(nullptr);
    EXPECT_TRUE(window->browser()->source().path().endsWith("/help/index.html"));
    window->close();
}

TEST(HelpWindow, EveryLinkBetweenThePagesLeadsToAPageAndEveryPageIsReachable)
{
    const QDir dir = QFileInfo(shippedManual()).dir();
    const QStringList pages = dir.entryList({ "*.html" });
    ASSERT_GT(pages.size(), 1);
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#:]*)(#[^\"]*)?\""));
    QSet<QString> linked { "index.html" };
    for (const QString &page : pages) {
        QFile file(dir.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : href.globalMatch(html)) {
            if (m.captured(1).isEmpty())
                continue;
            EXPECT_TRUE(dir.exists(m.captured(1)))
                << page.toStdString() << " -> " << m.captured(1).toStdString();
            linked << m.captured(1);
        }
    }
    for (const QString &page : pages)
        EXPECT_TRUE(linked.contains(page)) << page.toStdString() << " is not linked from any page";
}

TEST(HelpWindow, AMissingManualShowsAPageThatSaysSo)
{
    HelpWindow window;
    window.showFile("/nonexistent/help/index.html");
    EXPECT_TRUE(window.browser()->toPlainText().contains("/nonexistent/help/index.html"));
    EXPECT_TRUE(window.browser()->toPlainText().contains("Help is not available"));
}

TEST(HelpWindow, RequestsGoThroughTheViewerSeam)
{
    RecordingViewer viewer;
    QWidget owner;
    help::setHelpFile("/opt/quillory/help/index.html");
    help::displayTopic(&owner);
    EXPECT_EQ(viewer.files, QStringList { "/opt/quillory/help/index.html" });
    EXPECT_EQ(viewer.owners, QList<QWidget *> { &owner });
}

// Escape closed every dialog but the help window, which had no Close button either; a screen
// reader announced it as a filler, not a window.
TEST(HelpWindow, EscapeOrItsCloseButtonClosesItAndItIsAnnouncedAsAWindow)
{
    help::setHelpFile(shippedManual());
    for (bool byKey : { true, false }) {
        help::displayTopic(nullptr);
        QPointer<HelpWindow> window = HelpWindow::instance();
        window->activateWindow();
        window->browser()->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(window.data())->role(), QAccessible::Window);
        if (byKey) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            QToolButton *close = nullptr;
            for (QToolButton *button : window->findChildren<QToolButton *>())
                if (button->text() == "Close")
                    close = button;
            ASSERT_NE(close, nullptr);
            EXPECT_EQ(QAccessible::queryAccessibleInterface(close)->text(QAccessible::Name), "Close");
            close->click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(!window || !window->isVisible()) << (byKey ? "Escape" : "Close");
    }
}
