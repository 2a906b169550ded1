#pragma once

#include <QColor>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// Every message box and common dialog of the program goes through this seam, so that tests can
// answer them and read back exactly what was shown.
namespace dialogs {

// Message box styles: 16 critical/OK, 36 question/Yes-No, 48 exclamation/OK, 64 information/OK.
enum Style { Critical = 16, Question = 36, Exclamation = 48, Information = 64 };
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct FileRequest {
    QString title;
    QString filter;               // "Name|*.a;*.b|Other|*.c"
    bool askBeforeReplacing = false;
};

struct FontChoice {
    QString name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool strikeThru = false;
    bool underline = false;
    QColor color;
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
    // True when the user confirmed the printer set-up.
    virtual bool printerSetup() = 0;
};

// The seam in use: the Qt dialogs unless a test installed its own.
DialogSeam &seam();
// Installs a replacement (tests); nullptr restores the Qt dialogs.
void install(DialogSeam *replacement);

// The window that dialogs centre on and belong to.
void setParentWindow(QWidget *window);
QWidget *parentWindow();

// Convenience: a box titled "Quillory PRO" when title is empty.
Answer msgBox(const QString &text, int style = Information, const QString &title = QString());

// The one shared common dialog: its proposed file name, colour and font stay between uses.
class CommonDialog {
public:
    std::optional<QString> showOpen(const FileRequest &request);
    std::optional<QString> showSave(const FileRequest &request);
    std::optional<QColor> showColor();
    std::optional<FontChoice> showFont();
    bool showPrinter();

    QString fileName;
    QColor color = Qt::black;
    FontChoice font;
};

CommonDialog &commonDialog();

} // namespace dialogs
