#pragma once

#include "wordprocessor.h"

#include <QObject>
#include <memory>

class RichTextBox;
class frmMain;

// What the word-processor commands share: the one instance WordApp, held for one command at a
// time, and the steps that hand the active document over to it. A step that fails is skipped.
class WordAutomation : public QObject {
    Q_OBJECT
public:
    // Attaches the shared steps to the window by name.
    explicit WordAutomation(frmMain &form);
    ~WordAutomation() override;

    // Empties WordApp first; false when the word processor is unavailable for need.
    bool createWordApp(wordprocessor::Need need);

    void CopyFormToClipboard();
    void BuildWordDocument();
    void ApplyPageSetup();
    void CloseWordInstance();
    // CloseWordInstance under the hourglass, then the normal pointer.
    void closeUnderHourglass();
    // The hourglass and a progress caption, then a new instance; false when there is none.
    bool start(const QString &progress, wordprocessor::Need need);

    // The caption shows a command's progress and the pointer the hourglass until restored.
    void showProgress(const QString &caption);
    void setHourglass(bool on);
    void restoreCaption();
    // The editor the commands act on: txtMyContent on the My Forms tab, txtContent elsewhere.
    RichTextBox *editor() const;
    void focusEditor();

    frmMain &form() const { return m_form; }

    std::unique_ptr<wordprocessor::Application> WordApp;

private:
    frmMain &m_form;
};

// Attaches the word-processor commands (edit, print, preview, .doc save, spelling) to the window.
void attachWordProcessor(frmMain &form);
