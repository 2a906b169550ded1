#include "spellchecker.h"

#include "installlayout.h"
#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <hunspell.hxx>

extern const char kPhilippineWords[];

namespace {

const QStringList kDictionaryFolders = { QStringLiteral("/usr/share/hunspell"),
    QStringLiteral("/usr/share/myspell/dicts"), QStringLiteral("/usr/share/myspell") };

// One word a line; blank lines and lines starting with # are passed over.
QStringList wordList(const QString &text)
{
    QStringList words;
    for (const QString &line : text.split(u'\n')) {
        const QString word = line.trimmed();
        if (!word.isEmpty() && !word.startsWith(u'#'))
            words << word;
    }
    return words;
}

// The form a word of the own set is kept and looked up in: case folded, without a possessive.
QString ownForm(const QString &word)
{
    QString folded = word.toCaseFolded();
    folded.replace(u'\u2019', u'\'');
    if (folded.endsWith(QStringLiteral("'s")))
        folded.chop(2);
    return folded;
}

// Only blanks between the two words, no punctuation, tab or cell edge: "that. That" is no repeat.
bool onlyBlanksBetween(const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (text[i] != u' ' && text[i] != u'\u00a0')
            return false;
    }
    return to > from;
}

// Doubled on purpose: "the court held that that provision", "had had notice".
bool mayBeDoubled(const QString &word)
{
    return word.compare(u"that", Qt::CaseInsensitive) == 0 || word.compare(u"had", Qt::CaseInsensitive) == 0;
}

// typed is word with one or two of its letters after the first left out.
bool lettersLeftOut(const QString &typed, const QString &word)
{
    if (word.size() <= typed.size() || word.size() > typed.size() + 2
        || word[0].toLower() != typed[0].toLower())
        return false;
    qsizetype i = 0;
    for (QChar c : word) {
        if (i < typed.size() && c.toLower() == typed[i].toLower())
            ++i;
    }
    return i == typed.size();
}

} // namespace

SpellChecker::SpellChecker(Dictionary dictionary)
{
    m_dictionaries.push_back(std::move(dictionary));
}

SpellChecker::~SpellChecker() = default;

std::optional<SpellChecker::Dictionary> SpellChecker::openDictionary(
    const QString &affPath, const QString &dicPath)
{
    if (!QFileInfo(affPath).isFile() || !QFileInfo(dicPath).isFile())
        return std::nullopt;
    Dictionary dictionary;
    dictionary.hunspell = std::make_unique<Hunspell>(
        QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    dictionary.utf8 = QString::fromStdString(dictionary.hunspell->get_dict_encoding())
                          .compare(u"UTF-8", Qt::CaseInsensitive)
        == 0;
    return dictionary;
}

std::unique_ptr<SpellChecker> SpellChecker::fromFiles(const QString &affPath, const QString &dicPath)
{
    auto dictionary = openDictionary(affPath, dicPath);
    if (!dictionary)
        return nullptr;
    return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(*dictionary)));
}

bool SpellChecker::addDictionary(const QString &affPath, const QString &dicPath)
{
    auto dictionary = openDictionary(affPath, dicPath);
    if (!dictionary)
        return false;
    m_dictionaries.push_back(std::move(*dictionary));
    return true;
}

QString SpellChecker::defaultPersonalWordsPath()
{
    return installlayout::userDataFolder() + QStringLiteral("/personal-words.txt");
}

std::unique_ptr<SpellChecker> SpellChecker::load(const QString &personalWordsPath)
{
    std::unique_ptr<SpellChecker> checker;
    for (const QString &language : { QLocale::system().name(), QStringLiteral("en_US") }) {
        for (const QString &folder : kDictionaryFolders) {
            const QString base = folder + u'/' + language;
            if (!checker)
                checker = fromFiles(base + QStringLiteral(".aff"), base + QStringLiteral(".dic"));
        }
    }
    if (!checker)
        return nullptr;
    bool tagalog = false;
    for (const QString &folder : kDictionaryFolders) {
        const QString base = folder + QStringLiteral("/tl");
        if (!tagalog
            && checker->addDictionary(base + QStringLiteral(".aff"), base + QStringLiteral(".dic"))) {
            tagalog = true;
            checker->m_dictionaries.back().tagalog = true;
        }
    }
    if (!tagalog)
        qCWarning(lcSpelling) << "no Tagalog dictionary installed; checking against English only";
    checker->addWords(wordList(QString::fromUtf8(kPhilippineWords)));

    checker->m_personalWordsPath
        = personalWordsPath.isEmpty() ? defaultPersonalWordsPath() : personalWordsPath;
    QFile personal(checker->m_personalWordsPath);
    if (personal.open(QIODevice::ReadOnly))
        checker->addWords(wordList(QString::fromUtf8(personal.readAll())));
    else if (personal.exists())
        qCWarning(lcSpelling) << "cannot read the personal word list" << checker->m_personalWordsPath;
    return checker;
}

void SpellChecker::addWords(const QStringList &words)
{
    Dictionary &main = m_dictionaries.front();
    for (const QString &word : words) {
        if (word.size() > 1 && word.endsWith(u'-')) {
            m_hyphenPrefixes.insert(word.chopped(1).toCaseFolded());
            continue;
        }
        m_ownWords.insert(ownForm(word));
        // Also given to Hunspell, only so that it can suggest the word.
        main.hunspell->add(encode(main, word));
    }
}

bool SpellChecker::addToPersonalWords(const QString &word)
{
    addWords({ word });
    if (m_personalWordsPath.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_personalWordsPath).absolutePath());
    QFile file(m_personalWordsPath);
    const QByteArray line = word.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size()
        || !file.flush()) {
        qCWarning(lcSpelling) << "cannot add a word to the personal word list" << m_personalWordsPath
                              << file.errorString();
        return false;
    }
    return true;
}

std::string SpellChecker::encode(const Dictionary &dictionary, const QString &word)
{
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    return dictionary.utf8 ? plain.toStdString() : plain.toLatin1().toStdString();
}

QString SpellChecker::decode(const Dictionary &dictionary, const std::string &word)
{
    return dictionary.utf8 ? QString::fromStdString(word)
                           : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

bool SpellChecker::isKnown(const QString &word) const
{
    if (m_ownWords.contains(ownForm(word)))
        return true;
    for (const Dictionary &dictionary : m_dictionaries) {
        if (dictionary.hunspell->spell(encode(dictionary, word)))
            return true;
    }
    // A possessive of a word in capitals ("BROKER's") and the plural of an abbreviation ("TINs"),
    // which Hunspell does not make for itself.
    if (word.size() > 2 && (word.endsWith(QStringLiteral("'s")) || word.endsWith(QStringLiteral("\u2019s"))))
        return isKnown(word.chopped(2));
    if (word.size() > 2 && word.endsWith(u's') && word.chopped(1).toUpper() == word.chopped(1))
        return isKnown(word.chopped(1));
    return false;
}

// Every part a word (attorney-in-fact, isa-isa), a prefix before the rest (pinag-iwanan, co-owner),
// or a word written without its hyphen (pagmamay-ari).
bool SpellChecker::isKnownHyphenated(const QString &word) const
{
    const QStringList parts = word.split(u'-');
    const bool restKnown
        = std::all_of(parts.begin() + 1, parts.end(), [this](const QString &part) { return isKnown(part); });
    if (restKnown && (isKnown(parts.front()) || m_hyphenPrefixes.contains(parts.front().toCaseFolded())))
        return true;
    return isKnown(parts.join(QString()));
}

bool SpellChecker::isCorrect(const QString &word) const
{
    return isKnown(word) || (word.contains(u'-') && isKnownHyphenated(word));
}

QStringList SpellChecker::suggestions(const QString &word, proofingtext::Language language) const
{
    const bool tagalogFirst = language == proofingtext::Language::Tagalog;
    std::vector<const Dictionary *> order;
    for (const Dictionary &dictionary : m_dictionaries) {
        if (dictionary.tagalog == tagalogFirst)
            order.push_back(&dictionary);
    }
    for (const Dictionary &dictionary : m_dictionaries) {
        if (dictionary.tagalog != tagalogFirst)
            order.push_back(&dictionary);
    }
    QStringList result;
    for (const Dictionary *dictionary : order) {
        QStringList own;
        for (const std::string &s : dictionary->hunspell->suggest(encode(*dictionary, word))) {
            const QString suggestion = decode(*dictionary, s);
            if (!result.contains(suggestion) && !own.contains(suggestion))
                own << suggestion;
        }
        // A letter left out is the commonest slip of typing ("hinanp" for "hinanap"): a word that
        // holds the typed one with a letter or two more goes before Hunspell's other guesses.
        // A word in lower case is seldom meant as a name ("anka" is not "Lanka").
        std::stable_sort(own.begin(), own.end(), [&word](const QString &a, const QString &b) {
            const auto rank = [&word](const QString &suggestion) {
                const bool caseKept = suggestion[0].isUpper() == word[0].isUpper();
                return (caseKept ? 2 : 0) + (caseKept && lettersLeftOut(word, suggestion) ? 1 : 0);
            };
            return rank(a) > rank(b);
        });
        result << own;
    }
    return result;
}

std::optional<SpellChecker::Issue> SpellChecker::nextIssue(
    const QString &text, int from, const QSet<QString> &ignored) const
{
    std::optional<proofingtext::Span> previous;
    int i = std::max(from, 0);
    while (auto word = proofingtext::nextWord(text, i)) {
        i = word->end();
        const QString value = text.mid(word->start, word->length);
        if (ignored.contains(value) || proofingtext::touchesDigit(text, *word)) {
            previous.reset();
            continue;
        }
        if (previous && word->start >= from && onlyBlanksBetween(text, previous->end(), word->start)
            && value.compare(text.mid(previous->start, previous->length), Qt::CaseInsensitive) == 0
            && !mayBeDoubled(value)) {
            // The blanks before the repeat go with it, so that deleting it leaves one space.
            const int start = previous->end();
            return Issue { Kind::RepeatedWord, start, word->end() - start, value, {}, {} };
        }
        if (word->start >= from && !isCorrect(value))
            return Issue { Kind::Misspelt, word->start, word->length, value, {}, {} };
        previous = word;
    }
    return std::nullopt;
}
