#include "helpwindow.h"

#include <QAction>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace help {

namespace {
QString g_helpFile;
Viewer *g_viewer = nullptr;
} // namespace

void setHelpFile(const QString &path)
{
    g_helpFile = path;
}
QString helpFile()
{
    return g_helpFile;
}

Viewer *install(Viewer *replacement)
{
    return std::exchange(g_viewer, replacement);
}

void displayTopic(QWidget *owner)
{
    if (g_viewer) {
        g_viewer->displayTopic(g_helpFile, owner);
        return;
    }
    HelpWindow *window = HelpWindow::instance();
    window->showFile(g_helpFile);
    if (owner && !window->isVisible())
        window->move(owner->geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace help

HelpWindow::HelpWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("HelpWindow"));
    // The help window neither keeps the program running after the main window closes nor outlives
    // its own closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Quillory PRO Help"));
    resize(760, 620);

    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(true);

    auto *bar = new QToolBar(this);
    QAction *back = bar->addAction(
        QIcon::fromTheme(QStringLiteral("go-previous")), tr("Back"), m_browser, &QTextBrowser::backward);
    QAction *forward = bar->addAction(
        QIcon::fromTheme(QStringLiteral("go-next")), tr("Forward"), m_browser, &QTextBrowser::forward);
    bar->addAction(
        QIcon::fromTheme(QStringLiteral("go-home")), tr("Contents"), m_browser, &QTextBrowser::home);
    QWidget *spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    // Escape closes it as it closes every other window of the program.
    QAction *closeWindow = bar->addAction(
        QIcon::fromTheme(QStringLiteral("window-close")), tr("Close"), this, &QWidget::close);
    closeWindow->setShortcut(QKeySequence(Qt::Key_Escape));
    closeWindow->setShortcutContext(Qt::WindowShortcut);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setWindowTitle(tr("Help navigation"));
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = m_browser->documentTitle();
        setWindowTitle(title.isEmpty() ? tr("Quillory PRO Help") : tr("Quillory PRO Help - %1").arg(title));
    });

    addToolBar(bar);
    setCentralWidget(m_browser);
    m_browser->setAccessibleName(tr("Help topic"));
}

void HelpWindow::showFile(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        m_browser->clearHistory();
        m_browser->setHtml(
            tr("<h2>Help is not available</h2><p>The manual was not found at:</p><p><tt>%1</tt></p>"
               "<p>Reinstalling Quillory PRO puts it back in its folder.</p>")
                .arg(path.toHtmlEscaped()));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    if (m_browser->source() != url) {
        m_browser->clearHistory();
        m_browser->setSource(url);
    } else {
        m_browser->home();
    }
}

HelpWindow *HelpWindow::instance()
{
    static QPointer<HelpWindow> window;
    if (!window)
        window = new HelpWindow;
    return window;
}
