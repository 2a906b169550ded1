#pragma once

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

// The interactive spelling and grammar check: it steps through a document's issues and makes the
// corrections the user chooses in the document itself.
class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    SpellingDialog(QTextDocument &document, const SpellChecker &checker, QWidget *parent = nullptr);

    // Runs the check; returns at once when the document has no issue.
    void run();
    // Finds the first issue without showing the dialog.
    void start() { findNext(0); }

    // The dialog's commands, also for tests.
    void ignoreOnce();
    void ignoreAll();
    void change();
    void changeAll();

    bool hasIssue() const { return m_issue.has_value(); }
    QString issueWord() const { return m_issue ? m_issue->word : QString(); }
    QLineEdit *changeTo() const { return m_changeTo; }

private:
    void findNext(int from);
    void replaceIssue(const QString &replacement);
    void showIssue();

    QTextDocument &m_document;
    const SpellChecker &m_checker;
    std::optional<SpellChecker::Issue> m_issue;
    QSet<QString> m_ignored;
    QHash<QString, QString> m_changeAll;
    QLabel *m_kind = nullptr;
    QLineEdit *m_word = nullptr;
    QLineEdit *m_changeTo = nullptr;
    QListWidget *m_suggestions = nullptr;
    QPushButton *m_changeButton = nullptr;
    QPushButton *m_changeAllButton = nullptr;
};
