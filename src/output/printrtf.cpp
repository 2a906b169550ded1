#include "printrtf.h"

#include "dialogseam.h"
#include "editortargets.h"
#include "printlayout.h"
#include "richtextbox.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

namespace {

constexpr double kTwipsPerInch = 1440.0;

} // namespace

int PrintRTF(
    RichTextBox &editor, QPrinter &printer, int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return 0;

    // Twips to the printer's device pixels; the painter's origin is the first printable point, so
    // the margins, measured from the paper's edges, are moved by the physical offsets.
    const double perTwipX = printer.logicalDpiX() / kTwipsPerInch;
    const double perTwipY = printer.logicalDpiY() / kTwipsPerInch;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    const QPointF offset = printable.topLeft() - paper.topLeft();
    const QRectF drawing(QPointF(leftMargin * perTwipX - offset.x(), topMargin * perTwipY - offset.y()),
        QPointF(paper.width() - rightMargin * perTwipX - offset.x(),
            paper.height() - bottomMargin * perTwipY - offset.y()));
    if (drawing.width() <= 0 || drawing.height() <= 0) {
        painter.end();
        return 0;
    }

    // A copy laid out as the editor lays it out; the editor's own layout stays as it is.
    const std::unique_ptr<QTextDocument> document = printing::layoutCopy(*editor.document());
    // The layout pages the text itself: a line that does not fit moves whole to the next page, so
    // every page makes progress and the loop ends.
    const int printed = printing::printPages(*document, printer, painter, drawing);
    painter.end();
    return printed;
}

void PrintDocument(frmMain &main)
{
    RichTextBox *editor = editing::editorForTab(main);
    if (!editor)
        return;
    const QString title = QStringLiteral("Print");
    if (editor->Text().isEmpty()) {
        dialogs::msgBox(QStringLiteral("No open document!   "), dialogs::Exclamation, title);
        return;
    }
    if (dialogs::msgBox(QStringLiteral("Print Document?   "), dialogs::Question, title)
        != dialogs::Answer::Yes)
        return;
    // A printer that cannot be opened would otherwise pass for a printed document.
    if (PrintRTF(*editor, dialogs::printer(), 1620, 1440, 1440, 1440) == 0) {
        dialogs::msgBox(
            QStringLiteral(
                "The document could not be printed.   \nPlease check the printer and try again.   "),
            dialogs::Critical, title);
    }
    QCoreApplication::processEvents();
}
