#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// Every message box and common dialog of the program goes through this seam, so that tests can
// answer them and read back exactly what was shown.
namespace dialogs {

// Message box styles: 16 critical/OK, 36 question/Yes-No, 48 exclamation/OK, 64 information/OK.
// The low three bits choose the buttons (0 OK, 1 OK-Cancel, 3 Yes-No-Cancel, 4 Yes-No) and the
// next three the icon, so the sums of those parts work as well.
enum Style { Critical = 16, Question = 36, Exclamation = 48, Information = 64 };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

// The answer of a box closed without a choice: No for a Yes/No question, Cancel where the box has
// a Cancel button, else OK.
Answer defaultAnswer(int style);

struct FileRequest {
    QString title;
    QString filter; // "Name|*.a;*.b|Other|*.c"
    bool askBeforeReplacing = false;
    QString startFolder; // where the dialog starts when the proposed name has no folder
};

// "Word Document (*.doc)|*.doc" becomes Qt's "Word Document (*.doc)"; pairs are joined by ";;".
QString toQtFilter(const QString &filter);

// A value the text does not have one of (a selection that mixes fonts, sizes, attributes or
// colours) is blank: an empty name, size 0, no attribute, an invalid colour. The dialog shows it
// blank and gives it back blank unless the user sets it.
struct FontChoice {
    QString name;
    double size = 0;
    std::optional<bool> bold = false;
    std::optional<bool> italic = false;
    std::optional<bool> strikeThru = false;
    std::optional<bool> underline = false;
    QColor color;

    bool operator==(const FontChoice &) const = default;
};

class DialogSeam {
public:
    virtual ~DialogSeam() = default;

    virtual Answer messageBox(const QString &text, int style, const QString &title) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<QString> openFile(const FileRequest &request, const QString &proposedName) = 0;
    virtual std::optional<QString> saveFile(const FileRequest &request, const QString &proposedName) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    virtual std::optional<FontChoice> chooseFont(const FontChoice &initial) = 0;
    // True when the user confirmed the printer set-up (applied to printer()).
    virtual bool printerSetup() = 0;
    // The offer to stop a wait that takes long (a LibreOffice run): shown while the work goes on,
    // until hideWait(); cancel runs when the user takes the offer. A seam without such a window
    // offers nothing.
    virtual void showWait(const QString &text, const std::function<void()> &cancel)
    {
        Q_UNUSED(text);
        Q_UNUSED(cancel);
    }
    virtual void hideWait() { }
};

// The seam in use: the Qt dialogs unless a test installed its own.
DialogSeam &seam();
// Installs a replacement (tests) and returns the one it replaces; nullptr restores the Qt dialogs.
DialogSeam *install(DialogSeam *replacement);

// The window that dialogs centre on and belong to; the active window when none was set.
void setParentWindow(QWidget *window);
QWidget *parentWindow();

// The one printer the program keeps for the run: the printer set-up edits it, printing uses it.
QPrinter &printer();

// Convenience: a box titled "Quillory PRO" when title is empty.
Answer msgBox(const QString &text, int style = Information, const QString &title = QString());

// The one shared common dialog: the proposed file name, colour and font stay between uses, as the
// last dialog left them; a cancelled dialog leaves them unchanged. A file dialog with no folder of
// its own starts in the last folder used, also in an earlier run, else the documents folder.
class CommonDialog {
public:
    std::optional<QString> showOpen(const FileRequest &request);
    std::optional<QString> showSave(const FileRequest &request);
    std::optional<QColor> showColor();
    std::optional<FontChoice> showFont();
    bool showPrinter();

    // The name of fileName without its folder.
    QString fileTitle() const;

    QString fileName;
    QColor color = Qt::black;
    FontChoice font;

private:
    std::optional<QString> showFile(FileRequest request, bool save);
};

CommonDialog &commonDialog();

} // namespace dialogs
