#pragma once

#include <QObject>
#include <QString>

class ShownDocument;
class WordAutomation;

// Saving the active document as a .doc file through the word processor, with the save's answers
// to each kind of failure.
class WordDocSave : public QObject {
    Q_OBJECT
public:
    // Attaches "SaveAsMSDoc", which the save-options window calls, and the menu item.
    WordDocSave(WordAutomation &automation, ShownDocument &document);

    void SaveAsMSDoc();
    void mnuSaveAsDocFile_Click() { SaveAsMSDoc(); }

    // A name ending in a dot and three characters gets ".doc" in place of them; any other stays.
    static QString withDocExtension(const QString &path);

private:
    enum class Next { Done, Dialog, Ending };
    Next saveOnce();
    // report: the word processor's own words about the failure, shown with an unlisted error.
    Next answerSaveError(int error, const QString &report);
    void ending();

    WordAutomation &m_word;
    ShownDocument &m_document;
};
