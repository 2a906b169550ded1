#include "agreementparser.h"

#include "logcategories.h"
#include "proofingtext.h"

#include <QHash>
#include <QRegularExpression>
#include <link-grammar/dict-api.h>
#include <link-grammar/link-includes.h>
#include <memory>

namespace agreementparser {

namespace {

// Longer sentences take link-grammar long to parse and are mostly enumerations it cannot judge
// fairly; shorter ones are labels.
constexpr int kMaxWords = 25;
constexpr int kMinWords = 3;
constexpr int kParseSeconds = 1;

struct DictionaryDeleter {
    void operator()(Dictionary_s *dictionary) const { dictionary_delete(dictionary); }
};
using DictionaryPtr = std::unique_ptr<Dictionary_s, DictionaryDeleter>;

struct OptionsDeleter {
    void operator()(Parse_Options_s *options) const { parse_options_delete(options); }
};
using OptionsPtr = std::unique_ptr<Parse_Options_s, OptionsDeleter>;

// Loaded once for the program's life, on the first sentence that needs it; null without the
// English dictionary.
Dictionary_s *dictionary()
{
    static const DictionaryPtr loaded = [] {
        // link-grammar writes its notes to stderr unless given a handler. Only what it says while
        // loading is logged: later messages may quote the document's words.
        static bool loading = true;
        lg_error_set_handler(
            [](lg_errinfo *info, void *) {
                if (loading && info->severity <= lg_Error)
                    qCWarning(lcSpelling) << "link-grammar:" << info->text;
            },
            nullptr);
        DictionaryPtr english(dictionary_create_lang("en"));
        loading = false;
        if (!english)
            qCWarning(lcSpelling) << "link-grammar's English dictionary is not installed; grammar is checked "
                                     "by the rules alone";
        return english;
    }();
    return loaded.get();
}

OptionsPtr parseOptions()
{
    OptionsPtr options(parse_options_create());
    parse_options_set_verbosity(options.get(), 0);
    parse_options_set_max_parse_time(options.get(), kParseSeconds);
    parse_options_set_linkage_limit(options.get(), 1);
    parse_options_set_min_null_count(options.get(), 0);
    parse_options_set_max_null_count(options.get(), 0);
    parse_options_set_spell_guess(options.get(), 0);
    return options;
}

enum class Parse { Linked, Unlinked, Unknown };

// Whether every word of sentence links.
Parse parse(Dictionary_s *english, Parse_Options_s *options, const QByteArray &sentence)
{
    Sentence_s *lgSentence = sentence_create(sentence.constData(), english);
    if (!lgSentence)
        return Parse::Unknown;
    const int linkages = sentence_parse(lgSentence, options);
    sentence_delete(lgSentence);
    if (parse_options_timer_expired(options) || linkages < 0)
        return Parse::Unknown;
    return linkages == 0 ? Parse::Unlinked : Parse::Linked;
}

// The plural verbs and their singular. Only a plural is mended: after a phrase set off by commas
// link-grammar takes the phrase's last noun for the subject, so its plural would be a guess
// ("a claim ..., exclusive of interest and costs, is").
const QHash<QString, QString> &fixedPairs()
{
    static const QHash<QString, QString> pairs { { "are", "is" }, { "were", "was" }, { "have", "has" },
        { "do", "does" } };
    return pairs;
}

// Where a subject's number is hidden from the rules: a phrase set off by commas before the verb
// ("The lessee, together with his family, are") or subjects joined by "or" / "nor". Only these
// sentences are parsed; parsing every sentence costs seconds and finds mostly what is no error.
bool hidesSubject(const QString &sentence, const proofingtext::Span &verb)
{
    const QString before = sentence.left(verb.start).trimmed();
    if (before.endsWith(u','))
        return true;
    static const QRegularExpression joined(
        QStringLiteral("\\b(or|nor)\\b"), QRegularExpression::CaseInsensitiveOption);
    return joined.match(before).hasMatch();
}

QString inCaseOf(const QString &word, const QString &replacement)
{
    if (!word.isEmpty() && word[0].isUpper())
        return replacement.left(1).toUpper() + replacement.mid(1);
    return replacement;
}

} // namespace

std::optional<grammarrules::Finding> check(const QString &sentence)
{
    const QList<proofingtext::Span> words = proofingtext::words(sentence);
    if (words.size() < kMinWords || words.size() > kMaxWords)
        return std::nullopt;
    QList<proofingtext::Span> verbs;
    bool hidden = false;
    for (const proofingtext::Span &word : words) {
        if (fixedPairs().contains(sentence.mid(word.start, word.length).toLower())) {
            verbs.append(word);
            hidden = hidden || hidesSubject(sentence, word);
        }
    }
    Dictionary_s *english = hidden ? dictionary() : nullptr;
    if (!english)
        return std::nullopt;
    // A word link-grammar does not know it only guesses at: a name, a Latin term, a typo.
    for (const proofingtext::Span &word : words) {
        const QString written = sentence.mid(word.start, word.length);
        if (!dictionary_word_is_known(english, written.toUtf8().constData())
            && !dictionary_word_is_known(english, written.toLower().toUtf8().constData()))
            return std::nullopt;
    }
    const OptionsPtr options = parseOptions();
    if (parse(english, options.get(), sentence.toUtf8()) != Parse::Unlinked)
        return std::nullopt;

    std::optional<grammarrules::Finding> found;
    int swapsThatLink = 0;
    for (const proofingtext::Span &verb : verbs) {
        const QString written = sentence.mid(verb.start, verb.length);
        const QString replacement = inCaseOf(written, fixedPairs().value(written.toLower()));
        const QString swapped = sentence.left(verb.start) + replacement + sentence.mid(verb.end());
        const Parse result = parse(english, options.get(), swapped.toUtf8());
        if (result == Parse::Unknown)
            return std::nullopt;
        if (result != Parse::Linked)
            continue;
        if (++swapsThatLink > 1)
            return std::nullopt;
        found = grammarrules::Finding { verb.start, verb.length, grammarrules::agreementReason(),
            { replacement } };
    }
    return swapsThatLink == 1 ? found : std::nullopt;
}

} // namespace agreementparser
