#include "desktopwordprocessor.h"

#include "dialogseam.h"
#include "fileerror.h"
#include "grammarchecker.h"
#include "logcategories.h"
#include "officeconverter.h"
#include "pagesettings.h"
#include "printlayout.h"
#include "rtfreader.h"
#include "rtfwriter.h"
#include "safesave.h"
#include "spellchecker.h"
#include "spellingdialog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <cerrno>
#include <cmath>

namespace wordprocessor {

namespace {

constexpr int kTwipsPerPoint = 20;
// Word's limits: a page of at most 22 inches a side.
constexpr double kMaxPagePoints = 1584;
const char *const kRtfMimeTypes[] = { "text/rtf", "application/rtf" };

// A new document's page: Letter with margins of one inch.
rtf::PageSettings defaultPage()
{
    return { 12240, 15840, 1440, 1440, 1440, 1440 };
}

int saveErrorOf(int errnoValue, const QString &path)
{
    if (errnoValue == EROFS)
        return kDiskNotWritable;
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isWritable())
        return kPermissionDenied;
    switch (fileErrorFromErrno(errnoValue)) {
    case FileError::InUse:
        return kFileInUse;
    case FileError::PermissionDenied:
        return kPermissionDenied;
    case FileError::DiskFull:
        return kDiskFull;
    case FileError::DeviceNotReady:
        return kDiskNotReady;
    default:
        return kSaveFailed;
    }
}

class DesktopApplication final : public Application {
public:
    DesktopApplication(Need need, std::unique_ptr<SpellChecker> speller)
        : m_need(need)
        , m_speller(std::move(speller))
    {
    }

    ~DesktopApplication() override
    {
        closePreview();
        if (m_preview)
            m_preview->deleteLater();
    }

    bool setVisible(bool visible) override
    {
        if (visible && m_need == Need::Editing && m_hasDocument && !m_handedOver)
            m_handedOver = handOverToWriter();
        return !visible || m_need != Need::Editing || m_handedOver;
    }

    bool addDocument() override
    {
        m_document.clear();
        m_page = defaultPage();
        m_cursor = QTextCursor(&m_document);
        m_hasDocument = true;
        return true;
    }

    bool openDocument(const QString &path) override
    {
        QTemporaryDir folder(office::handOverFolder() + QStringLiteral("/convert-XXXXXX"));
        if (!folder.isValid() || !QFileInfo(path).isFile())
            return false;
        const QString converted = convert(path, QStringLiteral("rtf"), folder.path());
        QFile file(converted);
        if (converted.isEmpty())
            return false;
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcFiles) << "cannot read LibreOffice's conversion" << converted << "-"
                               << file.errorString();
            return false;
        }
        if (!rtf::read(file.readAll(), m_document).ok) {
            qCWarning(lcOffice) << "LibreOffice's conversion of" << path << "is not RTF";
            return false;
        }
        m_page = rtf::pageSettings(m_document);
        m_cursor = QTextCursor(&m_document);
        m_hasDocument = true;
        return true;
    }

    bool paste() override
    {
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        if (!m_hasDocument || !mime)
            return false;
        for (const char *type : kRtfMimeTypes) {
            if (mime->hasFormat(QString::fromLatin1(type)))
                return rtf::insert(mime->data(QString::fromLatin1(type)), m_cursor).ok;
        }
        if (!mime->hasText())
            return false;
        m_cursor.insertText(mime->text());
        return true;
    }

    bool selectAll() override
    {
        if (!m_hasDocument)
            return false;
        m_cursor.select(QTextCursor::Document);
        return true;
    }

    // Each run of the selection loses its own colour; everything else of its format stays.
    bool setAutomaticColor() override
    {
        if (!m_hasDocument)
            return false;
        const int start = m_cursor.selectionStart();
        const int end = m_cursor.selectionEnd();
        for (QTextBlock block = m_document.findBlock(start); block.isValid() && block.position() <= end;
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int from = std::max(start, fragment.position());
                const int to = std::min(end, fragment.position() + fragment.length());
                if (from >= to)
                    continue;
                QTextCharFormat format = fragment.charFormat();
                format.clearForeground();
                QTextCursor run(&m_document);
                run.setPosition(from);
                run.setPosition(to, QTextCursor::KeepAnchor);
                run.setCharFormat(format);
            }
        }
        return true;
    }

    bool goToStart() override
    {
        if (!m_hasDocument)
            return false;
        m_cursor.movePosition(QTextCursor::Start);
        return true;
    }

    bool copy() override { return toClipboard(false); }
    bool cut() override { return toClipboard(true); }

    bool setCaption(const QString &caption) override
    {
        m_caption = caption;
        return true;
    }

    bool setPageValue(PageValue which, double points) override
    {
        const bool size = which == PageValue::Width || which == PageValue::Height;
        if (!m_hasDocument || !(points <= kMaxPagePoints) || (size ? points <= 0 : points < 0))
            return false;
        const int twips = int(std::lround(points * kTwipsPerPoint));
        switch (which) {
        case PageValue::Width:
            m_page.paperWidth = twips;
            break;
        case PageValue::Height:
            m_page.paperHeight = twips;
            break;
        case PageValue::LeftMargin:
            m_page.marginLeft = twips;
            break;
        case PageValue::RightMargin:
            m_page.marginRight = twips;
            break;
        case PageValue::TopMargin:
            m_page.marginTop = twips;
            break;
        case PageValue::BottomMargin:
            m_page.marginBottom = twips;
            break;
        }
        return true;
    }

    int saveAs(const QString &path) override
    {
        QTemporaryDir folder(office::handOverFolder() + QStringLiteral("/convert-XXXXXX"));
        if (!m_hasDocument || !folder.isValid())
            return kSaveFailed;
        const QString source = writeRtf(folder.filePath(QStringLiteral("document.rtf")));
        const QString converted
            = source.isEmpty() ? QString() : convert(source, QStringLiteral("doc"), folder.path());
        QFile result(converted);
        if (converted.isEmpty())
            return kSaveFailed;
        if (!result.open(QIODevice::ReadOnly)) {
            qCWarning(lcFiles) << "cannot read LibreOffice's conversion" << converted << "-"
                               << result.errorString();
            return kSaveFailed;
        }
        const QByteArray bytes = result.readAll();
        if (result.error() != QFileDevice::NoError)
            return kSaveFailed;
        if (const int failed = writeFileSafely(path, bytes))
            return saveErrorOf(failed, path);
        return kSaved;
    }

    bool showPrintDialog() override
    {
        if (!m_hasDocument)
            return false;
        QPrinter &printer = dialogs::printer();
        const QPageLayout programPage = printer.pageLayout();
        applyPage(printer);
        QPrintDialog dialog(&printer, dialogs::parentWindow());
        if (dialog.exec() == QDialog::Accepted)
            print(&printer);
        printer.setPageLayout(programPage);
        return true;
    }

    bool printPreview() override
    {
        if (!m_hasDocument)
            return false;
        QPrinter &printer = dialogs::printer();
        if (!m_programPage)
            m_programPage = printer.pageLayout();
        applyPage(printer);
        // A window of its own, so that the program can hold its main window still meanwhile.
        m_preview = new QPrintPreviewDialog(&printer);
        m_preview->setAttribute(Qt::WA_DeleteOnClose);
        m_preview->setWindowTitle(m_caption);
        QObject::connect(m_preview, &QPrintPreviewDialog::paintRequested, m_preview,
            [this](QPrinter *target) { print(target); });
        m_preview->show();
        return true;
    }

    bool fitFullPage() override
    {
        auto *view = m_preview ? m_preview->findChild<QPrintPreviewWidget *>() : nullptr;
        if (!view)
            return false;
        view->fitInView();
        return true;
    }

    std::optional<bool> inPrintPreview() override
    {
        if (!m_preview)
            return std::nullopt;
        return m_preview->isVisible();
    }

    bool setCheckGrammarWithSpelling(bool on) override
    {
        m_checkWithSpelling = on;
        return true;
    }

    bool setStandardTexts(const QStringList &texts) override
    {
        m_standardTexts = texts;
        return true;
    }

    bool checkGrammar() override
    {
        if (!m_hasDocument || !m_speller)
            return false;
        // Grammar is checked along with spelling only when asked for.
        GrammarChecker grammar;
        grammar.setStandardTexts(m_standardTexts);
        SpellingDialog dialog(
            m_document, *m_speller, m_checkWithSpelling ? &grammar : nullptr, dialogs::parentWindow());
        dialog.run();
        return true;
    }

    bool activate() override { return true; }

    Failure lastFailure() const override { return m_failure; }

    bool closeDocument() override
    {
        if (!m_hasDocument)
            return false;
        closePreview();
        m_document.clear();
        m_hasDocument = false;
        return true;
    }

    bool quit() override
    {
        closePreview();
        return true;
    }

private:
    // The program's printer gets its page back: its own printing does not take the page settings.
    void closePreview()
    {
        if (m_preview)
            m_preview->close();
        if (m_programPage) {
            dialogs::printer().setPageLayout(*m_programPage);
            m_programPage.reset();
        }
    }

    // The converted file, or empty; a failure is kept for the caller's message.
    QString convert(const QString &source, const QString &format, const QString &outDir)
    {
        const office::Conversion conversion = office::convert(source, format, outDir);
        m_failure = { conversion.report, conversion.cancelled };
        return conversion.path;
    }

    bool toClipboard(bool removeSelection)
    {
        if (!m_hasDocument)
            return false;
        auto *mime = new QMimeData;
        const QTextDocumentFragment fragment = m_cursor.selection();
        const QByteArray rtf = rtf::writeSelection(m_cursor);
        for (const char *type : kRtfMimeTypes)
            mime->setData(QString::fromLatin1(type), rtf);
        mime->setText(fragment.toPlainText());
        QGuiApplication::clipboard()->setMimeData(mime);
        if (removeSelection)
            m_cursor.removeSelectedText();
        return true;
    }

    // The document with its page settings as an RTF file; empty when it could not be written whole
    // (a temporary folder on a full disk would otherwise hand LibreOffice a cut document).
    QString writeRtf(const QString &path)
    {
        rtf::setPageSettings(m_document, m_page);
        return writeFileSafely(path, rtf::write(m_document)) == 0 ? path : QString();
    }

    bool handOverToWriter()
    {
        // Writer reads the file after we have returned; the folder goes when the program ends (or at
        // the next start after a killed run).
        QTemporaryFile file(office::handOverFolder() + QStringLiteral("/Form-XXXXXX.rtf"));
        file.setAutoRemove(false);
        if (!file.open())
            return false;
        const QString path = file.fileName();
        file.close();
        office::Launch launch;
        if (!writeRtf(path).isEmpty())
            launch = office::openInWriter(path);
        m_failure = { launch.report, launch.cancelled };
        if (!launch.started)
            QFile::remove(path);
        return launch.started;
    }

    void applyPage(QPrinter &printer) const
    {
        const QPageSize size(QSizeF(m_page.paperWidth, m_page.paperHeight) / kTwipsPerPoint, QPageSize::Point,
            QString(), QPageSize::ExactMatch);
        const QMarginsF margins
            = QMarginsF(m_page.marginLeft, m_page.marginTop, m_page.marginRight, m_page.marginBottom)
            / kTwipsPerPoint;
        printer.setFullPage(false);
        printer.setPageLayout(
            QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Point, QMarginsF()));
    }

    // Laid out on the printer's own page, so the margins of the page settings are the text's.
    void print(QPrinter *printer) const
    {
        const std::unique_ptr<QTextDocument> copy = printing::layoutCopy(m_document, *printer);
        copy->setDocumentMargin(0);
        copy->setPageSize(printer->pageRect(QPrinter::DevicePixel).size());
        QPainter painter;
        if (!painter.begin(printer))
            return;
        printing::printPages(*copy, *printer, painter, QRectF(QPointF(0, 0), copy->pageSize()), true);
    }

    Need m_need;
    std::unique_ptr<SpellChecker> m_speller;
    QTextDocument m_document;
    QTextCursor m_cursor;
    rtf::PageSettings m_page = defaultPage();
    QString m_caption;
    QPointer<QPrintPreviewDialog> m_preview;
    std::optional<QPageLayout> m_programPage;
    bool m_hasDocument = false;
    bool m_handedOver = false;
    bool m_checkWithSpelling = false;
    QStringList m_standardTexts;
    Failure m_failure;
};

} // namespace

std::unique_ptr<Application> createDesktopApplication(Need need)
{
    std::unique_ptr<SpellChecker> speller;
    switch (need) {
    case Need::Editing:
        if (!office::canShowWriter())
            return nullptr;
        break;
    case Need::DocFiles:
        if (office::sofficePath().isEmpty())
            return nullptr;
        break;
    case Need::Spelling:
        speller = SpellChecker::load();
        if (!speller)
            return nullptr;
        break;
    case Need::Printing:
        break;
    }
    return std::make_unique<DesktopApplication>(need, std::move(speller));
}

} // namespace wordprocessor
