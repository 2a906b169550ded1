#pragma once

#include <QObject>

class RichTextBox;
class ShownDocument;
class frmMain;

// The document-file commands of the main window: New, Open, the rich-text save with its dialog,
// the direct save to the current path, and the printer set-up.
class DocumentFiles : public QObject {
    Q_OBJECT
public:
    // Attaches the commands and "SavetoDisk" to the window.
    DocumentFiles(frmMain &main, ShownDocument &document);

    void mnuNew_Click();
    void mnuOpen_Click();
    // A file named on the command line or handed over by a later start: opened as File > Open
    // opens the file chosen in its dialog.
    void openNamedFile(const QString &path);
    void mnuSaveAsRTFFile_Click();
    void SavetoDisk();
    void mnuPrintSetup_Click();

    // DocumentPath has just been set by another command: for the My Forms editor (tab 5) or for
    // the viewer.
    void documentPathChosen(bool forMyForms);

private:
    enum class Outcome { Saved, ChooseAgain, Stop };

    RichTextBox *editor() const;
    bool onMyFormsTab() const;
    void open(const QString &path);
    // False when the file could not be read; the editor keeps what it had.
    bool loadDirectly(const QString &path, const QString &title);
    bool importDoc(const QString &path, const QString &title);
    // Writes the editor to path and answers a failure by its kind; withDialog tells whether the
    // save has a dialog to return to.
    Outcome write(RichTextBox *from, const QString &path, bool withDialog);
    void saved(RichTextBox *from, const QString &path);
    void forgetPathOnOtherDocument();

    frmMain &m_main;
    ShownDocument &m_document;
    int m_characters = 0;
    bool m_loading = false;
    // The path of a file opened or chosen for the My Forms editor: DocumentPath names it, but the
    // viewer holds another document, which a direct save must not write over it.
    QString m_myFormsPath;
    // The file last opened when its content was damaged: saving over it needs the user's word.
    QString m_incompletePath;
};
