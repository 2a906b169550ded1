#include "spellchecker.h"

#include "installlayout.h"
#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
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

bool isWordChar(QChar c)
{
    return c.isLetter() || c.isMark();
}

// A word is a run of letters; an apostrophe between letters belongs to it (the owner's, don't).
struct Word {
    int start = 0;
    int length = 0;
};

std::optional<Word> nextWord(const QString &text, int from)
{
    int i = std::max(from, 0);
    const int n = int(text.size());
    while (i < n && !isWordChar(text[i]))
        ++i;
    if (i >= n)
        return std::nullopt;
    // A word that begins inside a run of letters and digits (a number such as 2nd) is not checked.
    const int start = i;
    while (i < n
        && (isWordChar(text[i])
            || ((text[i] == u'\'' || text[i] == u'\u2019') && i + 1 < n && isWordChar(text[i + 1]))))
        ++i;
    return Word { start, i - start };
}

bool touchesDigit(const QString &text, const Word &word)
{
    const int end = word.start + word.length;
    return (word.start > 0 && text[word.start - 1].isDigit()) || (end < text.size() && text[end].isDigit());
}

// Only blanks between the two words, no line break or punctuation: "that. That" is no repeat.
bool onlyBlanksBetween(const QString &text, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (text[i] != u' ' && text[i] != u'\t')
            return false;
    }
    return to > from;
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
        if (!tagalog)
            tagalog = checker->addDictionary(base + QStringLiteral(".aff"), base + QStringLiteral(".dic"));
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
    for (const QString &word : words)
        main.hunspell->add(encode(main, word));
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

bool SpellChecker::isCorrect(const QString &word) const
{
    for (const Dictionary &dictionary : m_dictionaries) {
        if (dictionary.hunspell->spell(encode(dictionary, word)))
            return true;
    }
    return false;
}

bool SpellChecker::isEnglish(const QString &word) const
{
    const Dictionary &main = m_dictionaries.front();
    return main.hunspell->spell(encode(main, word));
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    QStringList result;
    for (const Dictionary &dictionary : m_dictionaries) {
        for (const std::string &s : dictionary.hunspell->suggest(encode(dictionary, word))) {
            const QString suggestion = decode(dictionary, s);
            if (!result.contains(suggestion))
                result << suggestion;
        }
    }
    return result;
}

std::optional<SpellChecker::Issue> SpellChecker::nextIssue(
    const QString &text, int from, const QSet<QString> &ignored) const
{
    std::optional<Word> previous;
    int i = std::max(from, 0);
    while (auto word = nextWord(text, i)) {
        i = word->start + word->length;
        const QString value = text.mid(word->start, word->length);
        if (ignored.contains(value) || touchesDigit(text, *word)) {
            previous.reset();
            continue;
        }
        if (previous && word->start >= from
            && onlyBlanksBetween(text, previous->start + previous->length, word->start)
            && value.compare(text.mid(previous->start, previous->length), Qt::CaseInsensitive) == 0) {
            // The blanks before the repeat go with it, so that deleting it leaves one space.
            const int start = previous->start + previous->length;
            return Issue { Kind::RepeatedWord, start, word->start + word->length - start, value, {} };
        }
        if (word->start >= from && !isCorrect(value))
            return Issue { Kind::Misspelt, word->start, word->length, value, {} };
        previous = word;
    }
    return std::nullopt;
}
