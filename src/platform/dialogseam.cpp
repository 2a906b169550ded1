#include "dialogseam.h"

#include "fontdialog.h"
#include "startfolder.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRegularExpression>

namespace dialogs {

namespace {

DialogSeam *g_installed = nullptr;
QPointer<QWidget> g_parent;
QPrinter *g_printer = nullptr;

constexpr int kButtonsMask = 0x7;
constexpr int kOkCancel = 1;
constexpr int kYesNoCancel = 3;
constexpr int kYesNo = 4;
constexpr int kIconMask = 0x70;
constexpr int kDefaultMask = 0x300;

QMessageBox::Icon iconFor(int style)
{
    switch (style & kIconMask) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QList<QMessageBox::StandardButton> buttonsFor(int style)
{
    switch (style & kButtonsMask) {
    case kOkCancel:
        return { QMessageBox::Ok, QMessageBox::Cancel };
    case kYesNoCancel:
        return { QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel };
    case kYesNo:
        return { QMessageBox::Yes, QMessageBox::No };
    default:
        return { QMessageBox::Ok };
    }
}

Answer answerFor(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

std::optional<FontChoice> execFontDialog(const FontChoice &initial, QWidget *parent)
{
    FontDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

std::optional<QString> execFileDialog(const FileRequest &request, const QString &proposedName, bool save)
{
    QFileDialog dialog(parentWindow(), request.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QString filter = toQtFilter(request.filter);
    if (!filter.isEmpty())
        dialog.setNameFilters(filter.split(QStringLiteral(";;")));
    if (save && !request.askBeforeReplacing)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Without a folder Qt would start in the working folder, the program's when started from the
    // desktop or the build tree.
    if (!request.startFolder.isEmpty())
        dialog.setDirectory(request.startFolder);
    if (!proposedName.isEmpty()) {
        const QFileInfo info(proposedName);
        if (info.dir().exists() && proposedName.contains(QLatin1Char('/')))
            dialog.setDirectory(info.dir());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

class QtDialogs final : public DialogSeam {
public:
    Answer messageBox(const QString &text, int style, const QString &title) override
    {
        QMessageBox box(iconFor(style), title, text, QMessageBox::NoButton, parentWindow());
        // Messages carry form titles and file names: a title holding markup is shown as typed.
        box.setTextFormat(Qt::PlainText);
        const QList<QMessageBox::StandardButton> buttons = buttonsFor(style);
        for (QMessageBox::StandardButton button : buttons)
            box.addButton(button);
        const int defaultIndex = (style & kDefaultMask) >> 8;
        box.setDefaultButton(buttons.value(defaultIndex, buttons.constFirst()));
        box.exec();
        return box.clickedButton() ? answerFor(box.standardButton(box.clickedButton()))
                                   : defaultAnswer(style);
    }
    std::optional<QString> openFile(const FileRequest &request, const QString &proposedName) override
    {
        return execFileDialog(request, proposedName, false);
    }
    std::optional<QString> saveFile(const FileRequest &request, const QString &proposedName) override
    {
        return execFileDialog(request, proposedName, true);
    }
    std::optional<QColor> chooseColor(const QColor &initial) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parentWindow());
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    }
    std::optional<FontChoice> chooseFont(const FontChoice &initial) override
    {
        return execFontDialog(initial, parentWindow());
    }
    bool printerSetup() override
    {
        QPrintDialog dialog(&printer(), parentWindow());
        return dialog.exec() == QDialog::Accepted;
    }
    void showWait(const QString &text, const std::function<void()> &cancel) override
    {
        hideWait();
        // Shown, not executed: the caller's own event loop runs the work and the painting.
        m_wait = new QProgressDialog(text, QStringLiteral("Cancel"), 0, 0, parentWindow());
        m_wait->setWindowTitle(QStringLiteral("Quillory PRO"));
        m_wait->setWindowModality(Qt::ApplicationModal);
        m_wait->setMinimumDuration(0);
        m_wait->setAutoClose(false);
        m_wait->setAutoReset(false);
        QObject::connect(m_wait, &QProgressDialog::canceled, m_wait, cancel);
        m_wait->show();
    }
    void hideWait() override
    {
        if (m_wait)
            m_wait->deleteLater();
        m_wait = nullptr;
    }

private:
    QPointer<QProgressDialog> m_wait;
};

} // namespace

Answer defaultAnswer(int style)
{
    switch (style & kButtonsMask) {
    case kOkCancel:
    case kYesNoCancel:
        return Answer::Cancel;
    case kYesNo:
        return Answer::No;
    default:
        return Answer::Ok;
    }
}

QString toQtFilter(const QString &filter)
{
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString &pattern : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        if (patterns.isEmpty())
            continue;
        // Names usually repeat their patterns ("Word Document (*.doc)"); Qt reads the patterns from
        // that last bracket, so it must hold the real list exactly once.
        QString name = parts.at(i).trimmed();
        name.remove(trailingPatterns);
        if (name.isEmpty())
            name = patterns.join(QLatin1Char(' '));
        result << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return result.join(QStringLiteral(";;"));
}

DialogSeam &seam()
{
    static QtDialogs qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

DialogSeam *install(DialogSeam *replacement)
{
    DialogSeam *previous = g_installed;
    g_installed = replacement;
    return previous;
}

void setParentWindow(QWidget *window)
{
    g_parent = window;
}

QWidget *parentWindow()
{
    return g_parent ? g_parent.data() : QApplication::activeWindow();
}

QPrinter &printer()
{
    if (!g_printer) {
        g_printer = new QPrinter(QPrinter::HighResolution);
        // The printer must go before the application object that its print engine relies on.
        qAddPostRoutine([] {
            delete g_printer;
            g_printer = nullptr;
        });
    }
    return *g_printer;
}

Answer msgBox(const QString &text, int style, const QString &title)
{
    return seam().messageBox(text, style, title.isEmpty() ? QStringLiteral("Quillory PRO") : title);
}

namespace {
template <typename T> std::optional<T> keep(T &slot, const std::optional<T> &chosen)
{
    if (chosen)
        slot = *chosen;
    return chosen;
}
} // namespace

std::optional<QString> CommonDialog::showFile(FileRequest request, bool save)
{
    request.startFolder = startFolder();
    const std::optional<QString> chosen
        = save ? seam().saveFile(request, fileName) : seam().openFile(request, fileName);
    if (chosen)
        rememberFolder(*chosen);
    return keep(fileName, chosen);
}

std::optional<QString> CommonDialog::showOpen(const FileRequest &request)
{
    return showFile(request, false);
}

std::optional<QString> CommonDialog::showSave(const FileRequest &request)
{
    return showFile(request, true);
}

std::optional<QColor> CommonDialog::showColor()
{
    return keep(color, seam().chooseColor(color));
}

std::optional<FontChoice> CommonDialog::showFont()
{
    return keep(font, seam().chooseFont(font));
}

bool CommonDialog::showPrinter()
{
    return seam().printerSetup();
}

QString CommonDialog::fileTitle() const
{
    return QFileInfo(fileName).fileName();
}

CommonDialog &commonDialog()
{
    static CommonDialog dialog;
    return dialog;
}

} // namespace dialogs
