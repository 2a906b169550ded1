#include "spellingdialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

SpellingDialog::SpellingDialog(
    QTextDocument &document, SpellChecker &checker, const GrammarChecker *grammar, QWidget *parent)
    : QDialog(parent)
    , m_document(document)
    , m_checker(checker)
    , m_grammar(grammar)
{
    setWindowTitle(tr("Spelling and Grammar"));
    auto *grid = new QGridLayout(this);
    m_kind = new QLabel(this);
    m_word = new QLineEdit(this);
    m_word->setReadOnly(true);
    m_changeTo = new QLineEdit(this);
    m_suggestions = new QListWidget(this);
    // The sentence around the issue, so that three "ng" can be told apart; the document itself
    // below it, with the issue selected, as the word processor shows its page.
    m_context = new QLabel(this);
    m_context->setTextFormat(Qt::RichText);
    m_context->setWordWrap(true);
    m_view = new QTextEdit(this);
    m_view->setReadOnly(true);
    m_view->setDocument(&m_document);
    m_view->setMinimumHeight(120);
    grid->addWidget(m_kind, 0, 0);
    grid->addWidget(m_word, 1, 0);
    grid->addWidget(m_context, 2, 0);
    grid->addWidget(m_view, 3, 0);
    grid->addWidget(new QLabel(tr("Change to:"), this), 4, 0);
    grid->addWidget(m_changeTo, 5, 0);
    grid->addWidget(new QLabel(tr("Suggestions:"), this), 6, 0);
    grid->addWidget(m_suggestions, 7, 0);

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
    m_addButton = addButton(tr("&Add to Dictionary"), &SpellingDialog::addToDictionary);
    m_changeButton = addButton(tr("&Change"), &SpellingDialog::change);
    m_changeAllButton = addButton(tr("Change A&ll"), &SpellingDialog::changeAll);
    buttons->addStretch();
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    grid->addLayout(buttons, 0, 1, 8, 1);

    connect(m_suggestions, &QListWidget::currentTextChanged, m_changeTo, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &SpellingDialog::change);
}

void SpellingDialog::run()
{
    start();
    if (m_issue)
        exec();
}

// The nearer of the next spelling and the next grammar issue; a spelling issue inside the grammar
// issue's words goes first, since correcting it may mend them.
std::optional<SpellChecker::Issue> SpellingDialog::nextIssue(int from) const
{
    const QString text = m_document.toRawText();
    auto spelling = m_checker.nextIssue(text, from, m_ignored);
    if (!m_grammar)
        return spelling;
    auto grammar = m_grammar->nextIssue(text, from, m_ignored);
    if (!grammar || (spelling && spelling->start < grammar->start + grammar->length))
        return spelling;
    return grammar;
}

void SpellingDialog::findNext(int from)
{
    for (;;) {
        m_issue = nextIssue(from);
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
    const bool grammar = m_issue->kind == SpellChecker::Kind::Grammar;
    m_kind->setText(grammar ? m_issue->reason : repeated ? tr("Repeated word:") : tr("Not in dictionary:"));
    m_word->setText(m_issue->word);
    m_context->setText(contextText());

    QTextCursor selection(&m_document);
    selection.setPosition(m_issue->start);
    selection.setPosition(m_issue->start + m_issue->length, QTextCursor::KeepAnchor);
    m_view->setTextCursor(selection);
    m_view->ensureCursorVisible();

    m_suggestions->clear();
    m_addButton->setEnabled(m_issue->kind == SpellChecker::Kind::Misspelt);
    if (repeated) {
        m_changeTo->clear();
        m_changeButton->setText(tr("&Delete"));
    } else {
        m_changeButton->setText(tr("&Change"));
        m_suggestions->addItems(
            grammar ? m_issue->corrections : m_checker.suggestions(m_issue->word, language()));
        if (m_suggestions->count() > 0)
            m_suggestions->setCurrentRow(0);
        else
            m_changeTo->setText(m_issue->word);
    }
    m_changeAllButton->setEnabled(m_issue->kind == SpellChecker::Kind::Misspelt);
}

proofingtext::Language SpellingDialog::language() const
{
    const QString text = m_document.toRawText();
    const auto sentence = proofingtext::sentenceAt(text, m_issue ? m_issue->start : 0);
    return sentence ? proofingtext::languageOf(text.mid(sentence->start, sentence->length))
                    : proofingtext::Language::English;
}

// The sentence holding the issue, the issue in bold; a long sentence (a whole clause of a deed
// without a full stop) is cut to the words around the issue. The document's text is escaped,
// never read as markup.
QString SpellingDialog::contextText() const
{
    if (!m_issue)
        return QString();
    const QString text = m_document.toRawText();
    const auto sentence = proofingtext::sentenceAt(text, m_issue->start);
    if (!sentence)
        return m_issue->word.toHtmlEscaped();
    const int issueEnd = std::min(m_issue->start + m_issue->length, sentence->end());
    QList<proofingtext::Span> before;
    QList<proofingtext::Span> after;
    for (proofingtext::Span word : proofingtext::words(text.mid(sentence->start, sentence->length))) {
        word.start += sentence->start;
        if (word.end() <= m_issue->start)
            before.append(word);
        else if (word.start >= issueEnd)
            after.append(word);
    }
    const int from
        = before.size() > kContextWords ? before[before.size() - kContextWords].start : sentence->start;
    const int to = after.size() > kContextWords ? after[kContextWords - 1].end() : sentence->end();
    const QString ellipsis(u'\u2026');
    return (from > sentence->start ? ellipsis : QString())
        + text.mid(from, m_issue->start - from).toHtmlEscaped() + QStringLiteral("<b>")
        + text.mid(m_issue->start, issueEnd - m_issue->start).toHtmlEscaped() + QStringLiteral("</b>")
        + text.mid(issueEnd, to - issueEnd).toHtmlEscaped() + (to < sentence->end() ? ellipsis : QString());
}

std::pair<int, int> SpellingDialog::documentSelection() const
{
    const QTextCursor cursor = m_view->textCursor();
    return { cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart() };
}

void SpellingDialog::addToDictionary()
{
    if (!m_issue || m_issue->kind != SpellChecker::Kind::Misspelt)
        return;
    m_checker.addToPersonalWords(m_issue->word);
    findNext(m_issue->start + m_issue->length);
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
    m_ignored.insert(
        m_issue->kind == SpellChecker::Kind::Grammar ? GrammarChecker::ignoreKey(*m_issue) : m_issue->word);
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
