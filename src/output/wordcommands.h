#pragma once

#include <QObject>

class WordAutomation;

// The commands that hand the active document to the word processor and take it back: edit in the
// word processor, print, print preview and the spelling and grammar check.
class WordCommands : public QObject {
    Q_OBJECT
public:
    explicit WordCommands(WordAutomation &automation);

    void btnEditMSWord_Click();
    void btnPrint_Click();
    void mnuPrint_Click() { btnPrint_Click(); }
    void mnuPrintPreview_Click();
    void mnuPrintPreviewDrop_Click() { mnuPrintPreview_Click(); }
    void btnSpellCheck_Click();

private:
    void waitForPreviewEnd();

    WordAutomation &m_word;
};
