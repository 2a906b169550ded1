#pragma once

#include <QObject>

class MainMenus;
class QWidget;
class WordAutomation;
struct LeftToolBarControls;

// The commands that hand the active document to the word processor and take it back: edit in the
// word processor, print, print preview and the spelling and grammar check.
class WordCommands : public QObject {
    Q_OBJECT
public:
    // window: the main window, which takes no input while the preview is shown.
    WordCommands(WordAutomation &automation, QWidget &window, const LeftToolBarControls &toolbar,
        const MainMenus &menus);

    void btnEditMSWord_Click();
    void btnPrint_Click();
    void mnuPrint_Click() { btnPrint_Click(); }
    void mnuPrintPreview_Click();
    void mnuPrintPreviewDrop_Click() { mnuPrintPreview_Click(); }
    void btnSpellCheck_Click();

signals:
    // The word processor could not start: the program prints the document itself.
    void PrintDocument();

private:
    void waitForPreviewEnd();

    WordAutomation &m_word;
    QWidget &m_window;
    const LeftToolBarControls &m_toolbar;
};
