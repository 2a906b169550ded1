#include "grammarchecker.h"

#include "grammarrules.h"

#include <algorithm>

namespace {

// Fewer words than this on a paragraph and it is a heading or a label, not a clause's text.
constexpr int kMinClauseWords = 4;

int wordCount(const QString &text)
{
    return int(proofingtext::words(text).size());
}

bool isParagraphEnd(QChar c)
{
    return c == QChar::ParagraphSeparator || c == u'\n' || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

} // namespace

void GrammarChecker::setStandardTexts(const QStringList &texts)
{
    m_standardParagraphs.clear();
    static const QRegularExpression paragraphBreak(QStringLiteral("[\\r\\n\\x{2029}]+"));
    static const QRegularExpression blank(QStringLiteral("_{2,}"));
    for (const QString &text : texts) {
        for (const QString &paragraph : text.split(paragraphBreak, Qt::SkipEmptyParts)) {
            if (wordCount(paragraph) < kMinClauseWords)
                continue;
            // A blank matches what it was filled in with; spacing is not compared.
            QStringList pieces;
            for (const QString &piece : paragraph.simplified().split(blank))
                pieces << QRegularExpression::escape(piece).replace(
                    QStringLiteral("\\ "), QStringLiteral("\\s+"));
            m_standardParagraphs.append(QRegularExpression(
                QStringLiteral("^\\s*") + pieces.join(QStringLiteral(".*")) + QStringLiteral("\\s*$")));
        }
    }
}

bool GrammarChecker::isStandardParagraph(const QString &paragraph) const
{
    if (m_standardParagraphs.isEmpty() || wordCount(paragraph) < kMinClauseWords)
        return false;
    const QString simplified = paragraph.simplified();
    return std::any_of(m_standardParagraphs.begin(), m_standardParagraphs.end(),
        [&simplified](const QRegularExpression &pattern) { return pattern.match(simplified).hasMatch(); });
}

bool GrammarChecker::judgeable(const QString &sentence) const
{
    return sentence.toUpper() != sentence
        && proofingtext::languageOf(sentence) == proofingtext::Language::English;
}

QString GrammarChecker::ignoreKey(const SpellChecker::Issue &issue)
{
    return issue.reason + u'\x1f' + issue.word.toLower();
}

// The paragraph around position: between paragraph breaks or table cells' edges.
QString GrammarChecker::paragraphAt(const QString &text, int position)
{
    int start = position;
    while (start > 0 && !isParagraphEnd(text[start - 1]))
        --start;
    int end = position;
    while (end < text.size() && !isParagraphEnd(text[end]))
        ++end;
    return text.mid(start, end - start);
}

std::optional<SpellChecker::Issue> GrammarChecker::nextIssue(
    const QString &text, int from, const QSet<QString> &ignored) const
{
    for (const proofingtext::Span &span : proofingtext::sentences(text)) {
        if (span.end() <= from)
            continue;
        const QString sentence = text.mid(span.start, span.length);
        if (!judgeable(sentence))
            continue;
        for (const grammarrules::Finding &finding : grammarrules::check(sentence)) {
            SpellChecker::Issue issue { SpellChecker::Kind::Grammar, span.start + finding.start,
                finding.length, sentence.mid(finding.start, finding.length), finding.reason,
                finding.corrections };
            if (issue.start < from || ignored.contains(ignoreKey(issue)))
                continue;
            // Asked only where a rule found something: comparing every paragraph with every
            // clause would cost more than the rules themselves.
            if (isStandardParagraph(paragraphAt(text, span.start)))
                break;
            return issue;
        }
    }
    return std::nullopt;
}
