#include "proofingtext.h"

#include <QRegularExpression>
#include <QSet>

namespace proofingtext {

namespace {

bool isLetter(QChar c)
{
    return c.isLetter() || c.isMark();
}

bool joinsLetters(QChar c)
{
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

// Words after which a full stop does not end the sentence: "Atty. Reyes", "TCT No. 123".
const QSet<QString> &titles()
{
    static const QSet<QString> words { "no", "nos", "atty", "attys", "mr", "mrs", "ms", "dr", "engr", "hon",
        "sec", "secs", "art", "arts", "par", "pars", "sr", "jr", "inc", "corp", "co", "st", "ave", "brgy",
        "blk", "bldg", "rev", "gov", "gen", "vol", "rep", "vs", "v", "p", "pp", "blg", "fr", "sps", "mun",
        "prov", "dist", "lot", "ph", "cf", "approx", "tel", "sq", "m", "hr" };
    return words;
}

// The word ending just before position end, lower case.
QString wordBefore(const QString &text, int end)
{
    int start = end;
    while (start > 0 && isLetter(text[start - 1]))
        --start;
    return text.mid(start, end - start).toLower();
}

bool endsSentence(const QString &text, int i)
{
    const QChar c = text[i];
    if (isBoundary(c))
        return true;
    if (c != u'.' && c != u'?' && c != u'!')
        return false;
    if (i + 1 < text.size() && !text[i + 1].isSpace())
        return false;
    if (c != u'.')
        return true;
    // A lower-case word after the stop continues the sentence ("et al. and").
    int next = i + 1;
    while (next < text.size() && (text[next] == u' ' || text[next] == u'\u00a0'))
        ++next;
    if (next < text.size() && text[next].isLower())
        return false;
    const QString before = wordBefore(text, i);
    if (before.size() == 1 && text[i - 1].isUpper())
        return false; // an initial: "Juan A. Cruz"
    return !titles().contains(before);
}

const QRegularExpression &leadingNumber()
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*(\(?[0-9]{1,3}[.)]|\(?[a-zA-Z][.)]|\([a-z0-9]+\))\s+)"));
    return number;
}

const QRegularExpression &listMarker()
{
    static const QRegularExpression marker(QStringLiteral(R"(^\s*\(?([0-9]{1,3}|[A-Za-z])$)"));
    return marker;
}

} // namespace

bool isBoundary(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n' || c == u'\r'
        || c == u'\t' || c == QChar(0xfdd0) || c == QChar(0xfdd1) || c == QChar::ObjectReplacementCharacter;
}

std::optional<Span> nextWord(const QString &text, int from)
{
    int i = std::max(from, 0);
    const int n = int(text.size());
    while (i < n && !isLetter(text[i]))
        ++i;
    if (i >= n)
        return std::nullopt;
    const int start = i;
    while (i < n && (isLetter(text[i]) || (joinsLetters(text[i]) && i + 1 < n && isLetter(text[i + 1]))))
        ++i;
    return Span { start, i - start };
}

QList<Span> words(const QString &text)
{
    QList<Span> result;
    for (std::optional<Span> word = nextWord(text, 0); word; word = nextWord(text, word->end()))
        result.append(*word);
    return result;
}

bool touchesDigit(const QString &text, const Span &word)
{
    const int end = word.end();
    auto digitish = [](QChar c) { return c.isDigit(); };
    return (word.start > 0 && digitish(text[word.start - 1]))
        || (word.start > 1 && text[word.start - 1] == u'-' && digitish(text[word.start - 2]))
        || (end < text.size() && digitish(text[end]))
        || (end + 1 < text.size() && text[end] == u'-' && digitish(text[end + 1]));
}

QList<Span> sentences(const QString &text)
{
    QList<Span> result;
    int start = 0;
    auto close = [&](int end) {
        int from = start;
        const auto number = leadingNumber().match(text.mid(start, end - start));
        if (number.hasMatch())
            from += int(number.capturedLength());
        while (from < end && text[from].isSpace())
            ++from;
        int to = end;
        while (to > from && text[to - 1].isSpace())
            --to;
        if (to > from)
            result.append({ from, to - from });
    };
    for (int i = 0; i < text.size(); ++i) {
        if (!endsSentence(text, i))
            continue;
        const bool punctuation = !isBoundary(text[i]);
        // "1." and "a." open a numbered paragraph; they do not end a sentence.
        if (punctuation && listMarker().match(text.mid(start, i - start)).hasMatch())
            continue;
        close(punctuation ? i + 1 : i);
        start = i + 1;
    }
    close(int(text.size()));
    return result;
}

std::optional<Span> sentenceAt(const QString &text, int position)
{
    for (const Span &span : sentences(text)) {
        if (position >= span.start && position < std::max(span.end(), span.start + 1))
            return span;
    }
    return std::nullopt;
}

Language languageOf(const QString &sentence)
{
    static const QSet<QString> english { "the", "of", "and", "to", "in", "is", "that", "for", "by", "with",
        "shall", "this", "be", "as", "on", "or", "my", "are", "was", "have", "has", "will", "said", "which",
        "from", "his", "her", "their", "our", "an", "a", "it", "he", "she", "we", "they" };
    static const QSet<QString> tagalog { "ang", "ng", "mga", "sa", "ay", "na", "ako", "ko", "siya", "niya",
        "kami", "namin", "kanila", "ito", "iyon", "nang", "para", "kay", "ni", "nina", "sina", "si", "hindi",
        "din", "rin", "po", "isang", "aking", "akin", "kanyang", "kaniyang", "nasabing", "upang", "ating",
        "aming", "kung", "dahil", "pa", "lamang", "lang", "mula", "hanggang", "nito", "niyon", "ninyo",
        "kanilang", "ngunit", "subalit", "bilang", "tungkol", "ayon", "ukol" };
    int englishWords = 0;
    int tagalogWords = 0;
    for (const Span &word : words(sentence)) {
        const QString lower = sentence.mid(word.start, word.length).toLower();
        englishWords += english.contains(lower) ? 1 : 0;
        tagalogWords += tagalog.contains(lower) ? 1 : 0;
    }
    return tagalogWords > englishWords ? Language::Tagalog : Language::English;
}

} // namespace proofingtext
