#pragma once

#include <QString>
#include <memory>
#include <optional>

// The word processor the program hands documents to, in place of Word's automation: one instance
// holds one document for one command. Documents travel to and from it through the clipboard's
// rich-text format. Every call may fail; each returns false (or an error number) and leaves the
// caller to skip it or report it.
namespace wordprocessor {

// What a command needs of the instance; creating one fails when that is missing.
enum class Need {
    Editing, // a desktop word processor to hand the document over to
    DocFiles, // reading and writing .doc files
    Printing, // the print dialog and the print preview
    Spelling, // a spelling dictionary
};

enum class PageValue { Width, Height, LeftMargin, RightMargin, TopMargin, BottomMargin };

// The error numbers saveAs reports, as the save's messages tell them apart.
enum SaveError {
    kSaved = 0,
    kPermissionDenied = 70,
    kDiskNotReady = 71,
    kDiskFull = 61,
    kDiskNotWritable = 5156,
    kFileInUse = 5356,
    kSaveFailed = 5152,
};

class Application {
public:
    virtual ~Application() = default;

    // What the word processor said about the last call that failed, for the user's message (its
    // own words, never the document's); cancelled when the user stopped the call.
    struct Failure {
        QString report;
        bool cancelled = false;
    };
    virtual Failure lastFailure() const { return {}; }

    virtual bool setVisible(bool visible) = 0;
    // A new empty document, active, with the caret in it.
    virtual bool addDocument() = 0;
    virtual bool openDocument(const QString &path) = 0;
    // The clipboard's rich text (else its plain text) in place of the selection.
    virtual bool paste() = 0;
    // Selection.WholeStory and ActiveDocument.Select.
    virtual bool selectAll() = 0;
    virtual bool setAutomaticColor() = 0;
    // Selection.HomeKey wdStory: caret at the start, nothing selected.
    virtual bool goToStart() = 0;
    virtual bool copy() = 0;
    virtual bool cut() = 0;
    virtual bool setCaption(const QString &caption) = 0;
    // Points; a value the page cannot take is refused and the page keeps its earlier one.
    virtual bool setPageValue(PageValue which, double points) = 0;
    // kSaved or one of the SaveError numbers; a file already there is replaced only when the
    // new one is complete.
    virtual int saveAs(const QString &path) = 0;
    // Modal; prints when the user confirms. False only when the dialog could not be shown.
    virtual bool showPrintDialog() = 0;
    virtual bool printPreview() = 0;
    virtual bool fitFullPage() = 0;
    // Nothing when the instance cannot be asked (the user closed it).
    virtual std::optional<bool> inPrintPreview() = 0;
    // The check covers spelling along with grammar.
    virtual bool setCheckGrammarWithSpelling(bool on) = 0;
    // The texts of the standard clauses: inserted into a document, they are the program's own
    // text, which the grammar check leaves alone.
    virtual bool setStandardTexts(const QStringList &texts) = 0;
    // The interactive check; returns when the user has finished or cancelled it.
    virtual bool checkGrammar() = 0;
    virtual bool activate() = 0;
    virtual bool closeDocument() = 0; // without saving or asking
    virtual bool quit() = 0;
};

class Factory {
public:
    virtual ~Factory() = default;
    // Nothing when the word processor is unavailable for need.
    virtual std::unique_ptr<Application> create(Need need) = 0;
};

// Creates "Word.Application" through the factory in use: the real one unless a test installed its
// own.
std::unique_ptr<Application> create(Need need);
// Installs a replacement (tests) and returns the one it replaces; nullptr restores the real one.
Factory *install(Factory *replacement);

float InchesToPoints(float inches);

} // namespace wordprocessor
