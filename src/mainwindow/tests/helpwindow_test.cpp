#include "helpwindow.h"
#include "testpaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBrowser>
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
