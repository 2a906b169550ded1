#include "spellingdialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

SpellingDialog::SpellingDialog(QTextDocument &document, const SpellChecker &checker, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_checker(checker)
{
    setWindowTitle(tr("Spelling and Grammar"));
    auto *grid = new QGridLayout(this);
    m_kind = new QLabel(this);
    m_word = new QLineEdit(this);
    m_word->setReadOnly(true);
    m_changeTo = new QLineEdit(this);
    m_suggestions = new QListWidget(this);
    grid->addWidget(m_kind, 0, 0);
    grid->addWidget(m_word, 1, 0);
    grid->addWidget(new QLabel(tr("Change to:"), this), 2, 0);
    grid->addWidget(m_changeTo, 3, 0);
    grid->addWidget(new QLabel(tr("Suggestions:"), this), 4, 0);
    grid->addWidget(m_suggestions, 5, 0);

    auto *buttons = new QVBoxLayout;
    auto addButton = [&](const QString &caption, void (SpellingDialog::*command)()) {
        auto *button = new QPushButton(caption, this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command);
        buttons->addWidget(button);
        return button;
    };
    addButton(tr("&Ignore Once"), &SpellingDialog::ignoreOnce);
    addButton(tr("I&gnore All"), &SpellingDialog::ignoreAll);
    m_changeButton = addButton(tr("&Change"), &SpellingDialog::change);
    m_changeAllButton = addButton(tr("Change A&ll"), &SpellingDialog::changeAll);
    buttons->addStretch();
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    grid->addLayout(buttons, 0, 1, 6, 1);

    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &SpellingDialog::change);
}

void SpellingDialog::run()
{
    start();
    if (m_issue)
        exec();
}

void SpellingDialog::findNext(int from)
{
    for (;;) {
        m_issue = m_checker.nextIssue(m_document.toRawText(), from, m_ignored);
        if (!m_issue || m_issue->kind != SpellChecker::Kind::Misspelt || !m_changeAll.contains(m_issue->word))
            break;
        const QString replacement = m_changeAll.value(m_issue->word);
        replaceIssue(replacement);
        from = m_issue->start + int(replacement.size());
    }
    if (m_issue)
        showIssue();
    else if (isVisible())
        accept();
}

// The replacement takes the format of the text it replaces.
void SpellingDialog::replaceIssue(const QString &replacement)
{
    QTextCursor cursor(&m_document);
    cursor.setPosition(m_issue->start);
    cursor.setPosition(m_issue->start + m_issue->length, QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
}

void SpellingDialog::showIssue()
{
    const bool repeated = m_issue->kind == SpellChecker::Kind::RepeatedWord;
    m_kind->setText(repeated ? tr("Repeated word:") : tr("Not in dictionary:"));
    m_word->setText(m_issue->word);
    m_suggestions->clear();
    if (repeated) {
        m_changeTo->clear();
        m_changeButton->setText(tr("&Delete"));
    } else {
        m_changeButton->setText(tr("&Change"));
        m_suggestions->addItems(m_checker.suggestions(m_issue->word));
        if (m_suggestions->count() > 0)
            m_suggestions->setCurrentRow(0);
        else
            m_changeTo->setText(m_issue->word);
    }
    m_changeAllButton->setEnabled(!repeated);
}

void SpellingDialog::ignoreOnce()
{
    if (m_issue)
        findNext(m_issue->start + m_issue->length);
}

void SpellingDialog::ignoreAll()
{
    if (!m_issue)
        return;
    m_ignored.insert(m_issue->word);
    findNext(m_issue->start + m_issue->length);
}

void SpellingDialog::change()
{
    if (!m_issue)
        return;
    const QString replacement
        = m_issue->kind == SpellChecker::Kind::RepeatedWord ? QString() : m_changeTo->text();
    replaceIssue(replacement);
    findNext(m_issue->start + int(replacement.size()));
}

void SpellingDialog::changeAll()
{
    if (!m_issue || m_issue->kind != SpellChecker::Kind::Misspelt)
        return;
    m_changeAll.insert(m_issue->word, m_changeTo->text());
    change();
}
