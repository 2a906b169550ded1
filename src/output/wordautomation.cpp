#include "wordautomation.h"

#include "documentpage.h"
#include "editortargets.h"
#include "frmmain.h"
#include "pagesetupcommands.h"
#include "richtextbox.h"
#include "wordcommands.h"
#include "worddocsave.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocument>

using wordprocessor::PageValue;

namespace {

const QString kProductCaption = QStringLiteral("Quillory by Atty. Corvane");

} // namespace

WordAutomation::WordAutomation(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("WordAutomation"));
}

WordAutomation::~WordAutomation() = default;

bool WordAutomation::createWordApp(wordprocessor::Need need)
{
    WordApp.reset();
    WordApp = wordprocessor::create(need);
    return WordApp != nullptr;
}

void WordAutomation::CopyFormToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    RichTextBox *source = editor();
    auto *mime = new QMimeData;
    const QByteArray rtf = source->TextRTF();
    mime->setData(QStringLiteral("text/rtf"), rtf);
    mime->setData(QStringLiteral("application/rtf"), rtf);
    mime->setText(source->Text());
    clipboard->setMimeData(mime);
}

void WordAutomation::BuildWordDocument()
{
    if (!WordApp)
        return;
    WordApp->paste();
    WordApp->selectAll();
    // Text the editor coloured, search hits for one, prints in the automatic colour.
    WordApp->setAutomaticColor();
    WordApp->goToStart();
    WordApp->setCaption(QStringLiteral("from Quillory"));
}

void WordAutomation::ApplyPageSetup()
{
    if (!WordApp)
        return;
    const PageSettings page = documentpage::printedPage(*editor()->document(), currentPageSettings(m_form));
    // Each value stands alone: one the page refuses keeps its default and the next still applies.
    const std::pair<PageValue, double> values[] = {
        { PageValue::Width, page.width },
        { PageValue::Height, page.height },
        { PageValue::LeftMargin, page.left },
        { PageValue::RightMargin, page.right },
        { PageValue::TopMargin, page.top },
        { PageValue::BottomMargin, page.bottom },
    };
    for (const auto &[which, inches] : values)
        WordApp->setPageValue(which, wordprocessor::InchesToPoints(float(inches)));
}

void WordAutomation::CloseWordInstance()
{
    if (WordApp) {
        WordApp->closeDocument();
        WordApp->quit();
    }
    WordApp.reset();
}

void WordAutomation::closeUnderHourglass()
{
    setHourglass(true);
    CloseWordInstance();
    setHourglass(false);
}

bool WordAutomation::start(const QString &progress, wordprocessor::Need need)
{
    setHourglass(true);
    showProgress(progress);
    return createWordApp(need);
}

void WordAutomation::showProgress(const QString &caption)
{
    m_form.setWindowTitle(caption);
}

void WordAutomation::setHourglass(bool on)
{
    if (on)
        m_form.setCursor(Qt::WaitCursor);
    else
        m_form.unsetCursor();
}

void WordAutomation::restoreCaption()
{
    m_form.setWindowTitle(kProductCaption);
}

RichTextBox *WordAutomation::editor() const
{
    return editing::editorForTab(m_form);
}

void WordAutomation::focusEditor()
{
    editor()->setFocus();
}

void attachWordProcessor(frmMain &form)
{
    auto *automation = new WordAutomation(form);
    auto *commands = new WordCommands(*automation, form, form.leftToolBar(), form.menus());
    QObject::connect(commands, &WordCommands::PrintDocument, &form, &frmMain::PrintDocument);
    new WordDocSave(*automation, form.document());
}
