#pragma once

#include <QMainWindow>

class QTextBrowser;

// The program's manual: HTML pages shipped in the folder "help" beside the program (in the shipped
// files' folder once installed), shown in a help window of the program's own.
namespace help {

// The default topic, relative to the folder of the shipped files.
inline constexpr char kManualIndex[] = "help/index.html";

// The application's help file: the manual's default topic.
void setHelpFile(const QString &path);
QString helpFile();

// Shows a help file at its default topic; replaceable so that tests can see the request.
class Viewer {
public:
    virtual ~Viewer() = default;
    virtual void displayTopic(const QString &helpFile, QWidget *owner) = 0;
};
// Returns the viewer it replaces; nullptr restores the help window.
Viewer *install(Viewer *replacement);

// Opens the application's help file at its default topic, in front of owner.
void displayTopic(QWidget *owner);

} // namespace help

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the file; a missing file shows a page that says so.
    void showFile(const QString &path);
    QTextBrowser *browser() const { return m_browser; }

    // The one help window of the run, made on first use.
    static HelpWindow *instance();

private:
    QTextBrowser *m_browser = nullptr;
};
