#pragma once

#include "grammarchecker.h"
#include "spellchecker.h"

#include <QDialog>
#include <QHash>
#include <QSet>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextDocument;
class QTextEdit;

// The interactive spelling and grammar check: it steps through a document's issues, shows each in
// its sentence and selected in the document, and makes the corrections the user chooses in the
// document itself. Grammar is checked along when a grammar checker is given.
class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    SpellingDialog(QTextDocument &document, SpellChecker &checker, const GrammarChecker *grammar = nullptr,
        QWidget *parent = nullptr);

    // Runs the check; returns at once when the document has no issue.
    void run();
    // Words shown on either side of the issue in its sentence.
    static constexpr int kContextWords = 12;
    // Finds the first issue without showing the dialog.
    void start() { findNext(0); }

    // The dialog's commands, also for tests.
    void ignoreOnce();
    void ignoreAll();
    void change();
    void changeAll();
    void addToDictionary();

    bool hasIssue() const { return m_issue.has_value(); }
    QString issueWord() const { return m_issue ? m_issue->word : QString(); }
    std::optional<SpellChecker::Issue> issue() const { return m_issue; }
    // The issue's sentence as shown, and the span the document view has selected.
    QString contextText() const;
    std::pair<int, int> documentSelection() const;
    QLineEdit *changeTo() const { return m_changeTo; }

private:
    void findNext(int from);
    void replaceIssue(const QString &replacement);
    void showIssue();

    std::optional<SpellChecker::Issue> nextIssue(int from) const;
    // The language of the issue's sentence, whose dictionary suggests first.
    proofingtext::Language language() const;

    QTextDocument &m_document;
    SpellChecker &m_checker;
    const GrammarChecker *m_grammar = nullptr;
    std::optional<SpellChecker::Issue> m_issue;
    QSet<QString> m_ignored;
    QHash<QString, QString> m_changeAll;
    QLabel *m_kind = nullptr;
    QLabel *m_context = nullptr;
    QTextEdit *m_view = nullptr;
    QPushButton *m_addButton = nullptr;
    QLineEdit *m_word = nullptr;
    QLineEdit *m_changeTo = nullptr;
    QListWidget *m_suggestions = nullptr;
    QPushButton *m_changeButton = nullptr;
    QPushButton *m_changeAllButton = nullptr;
};
