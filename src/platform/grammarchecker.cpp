#include "grammarchecker.h"

#include "logcategories.h"

#include <QRegularExpression>
#include <link-grammar/link-includes.h>

namespace {

// Longer sentences take link-grammar seconds each and are mostly legal enumerations it cannot
// judge fairly anyway.
constexpr int kMaxWords = 40;
constexpr int kMinWords = 3;
constexpr int kParseSeconds = 2;

bool endsSentence(const QString &text, int i)
{
    const QChar c = text[i];
    if (c == QChar::ParagraphSeparator || c == u'\n' || c == QChar::LineSeparator)
        return true;
    if (c != u'.' && c != u'?' && c != u'!')
        return false;
    return i + 1 >= text.size() || text[i + 1].isSpace();
}

const QRegularExpression &leadingNumber()
{
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*(\(?[0-9]{1,3}[.)]|\(?[a-z][.)]|\([a-z0-9]+\))\s+)"));
    return number;
}

QStringList wordsOf(const QString &sentence)
{
    static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{M}']+)"));
    QStringList words;
    for (auto it = word.globalMatch(sentence); it.hasNext();)
        words << it.next().captured();
    return words;
}

} // namespace

GrammarChecker::GrammarChecker(Dictionary_s *dictionary, Parse_Options_s *options)
    : m_dictionary(dictionary)
    , m_options(options)
{
}

GrammarChecker::~GrammarChecker()
{
    parse_options_delete(m_options);
    dictionary_delete(m_dictionary);
}

std::unique_ptr<GrammarChecker> GrammarChecker::load()
{
    // link-grammar reports locale notes and warnings on stderr unless given a handler.
    lg_error_set_handler(
        [](lg_errinfo *info, void *) {
            if (info->severity <= lg_Error)
                qCWarning(lcSpelling) << "link-grammar:" << info->text;
        },
        nullptr);
    Dictionary dictionary = dictionary_create_lang("en");
    if (!dictionary) {
        qCWarning(lcSpelling) << "link-grammar's English dictionary is not installed; grammar is not checked";
        return nullptr;
    }
    Parse_Options options = parse_options_create();
    parse_options_set_verbosity(options, 0);
    parse_options_set_max_parse_time(options, kParseSeconds);
    parse_options_set_linkage_limit(options, 1);
    return std::unique_ptr<GrammarChecker>(new GrammarChecker(dictionary, options));
}

QList<GrammarChecker::Span> GrammarChecker::sentences(const QString &text)
{
    QList<Span> result;
    int start = 0;
    auto close = [&](int end) {
        QString piece = text.mid(start, end - start);
        int from = start;
        const auto number = leadingNumber().match(piece);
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
        const bool punctuation = text[i] == u'.' || text[i] == u'?' || text[i] == u'!';
        // "1." and "a." open a numbered paragraph; they do not end a sentence.
        static const QRegularExpression listMarker(QStringLiteral(R"(^\s*\(?([0-9]{1,3}|[A-Za-z])$)"));
        if (punctuation && listMarker.match(text.mid(start, i - start)).hasMatch())
            continue;
        close(punctuation ? i + 1 : i);
        start = i + 1;
    }
    close(int(text.size()));
    return result;
}

bool GrammarChecker::judgeable(
    const QString &sentence, const std::function<bool(const QString &)> &isEnglish) const
{
    if (sentence.contains(QStringLiteral("__")) || sentence.toUpper() == sentence)
        return false;
    const QStringList words = wordsOf(sentence);
    if (words.size() < kMinWords || words.size() > kMaxWords)
        return false;
    int english = 0;
    for (const QString &word : words) {
        if (isEnglish(word))
            ++english;
    }
    return english * 4 >= int(words.size()) * 3;
}

QStringList GrammarChecker::unfittingWords(const QString &sentence) const
{
    const QByteArray utf8 = sentence.toUtf8();
    Sentence parsed = sentence_create(utf8.constData(), m_dictionary);
    if (!parsed)
        return {};
    QStringList unfitting;
    parse_options_set_min_null_count(m_options, 0);
    parse_options_set_max_null_count(m_options, 0);
    if (sentence_parse(parsed, m_options) == 0 && !parse_options_timer_expired(m_options)) {
        parse_options_set_min_null_count(m_options, 1);
        parse_options_set_max_null_count(m_options, sentence_length(parsed));
        if (sentence_parse(parsed, m_options) > 0) {
            if (Linkage linkage = linkage_create(0, parsed, m_options)) {
                // Unlinked words come back in brackets: "[are]".
                for (size_t i = 0; i < linkage_get_num_words(linkage); ++i) {
                    const QString word = QString::fromUtf8(linkage_get_word(linkage, i));
                    if (word.size() > 2 && word.startsWith(u'[') && word.endsWith(u']'))
                        unfitting << word.mid(1, word.size() - 2);
                }
                linkage_delete(linkage);
            }
        }
    }
    sentence_delete(parsed);
    return unfitting;
}

std::optional<SpellChecker::Issue> GrammarChecker::nextIssue(const QString &text, int from,
    const std::function<bool(const QString &)> &isEnglish, const QSet<QString> &ignored) const
{
    for (const Span &span : sentences(text)) {
        // A sentence the check has entered (a word corrected in it) is still judged whole.
        if (span.start + span.length <= from)
            continue;
        const QString sentence = text.mid(span.start, span.length);
        if (ignored.contains(sentence) || !judgeable(sentence, isEnglish))
            continue;
        const QStringList unfitting = unfittingWords(sentence);
        if (!unfitting.isEmpty())
            return SpellChecker::Issue { SpellChecker::Kind::Grammar, span.start, span.length, sentence,
                unfitting };
    }
    return std::nullopt;
}
