#include "spellchecker.h"

#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <hunspell.hxx>

namespace {

const QStringList kDictionaryFolders = { QStringLiteral("/usr/share/hunspell"),
    QStringLiteral("/usr/share/myspell/dicts"), QStringLiteral("/usr/share/myspell") };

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

SpellChecker::SpellChecker(std::unique_ptr<Hunspell> hunspell)
    : m_hunspell(std::move(hunspell))
{
    m_utf8
        = QString::fromStdString(m_hunspell->get_dict_encoding()).compare(u"UTF-8", Qt::CaseInsensitive) == 0;
}

SpellChecker::~SpellChecker() = default;

std::unique_ptr<SpellChecker> SpellChecker::fromFiles(const QString &affPath, const QString &dicPath)
{
    if (!QFileInfo(affPath).isFile() || !QFileInfo(dicPath).isFile())
        return nullptr;
    auto hunspell = std::make_unique<Hunspell>(
        QFile::encodeName(affPath).constData(), QFile::encodeName(dicPath).constData());
    return std::unique_ptr<SpellChecker>(new SpellChecker(std::move(hunspell)));
}

std::unique_ptr<SpellChecker> SpellChecker::load()
{
    for (const QString &language : { QLocale::system().name(), QStringLiteral("en_US") }) {
        for (const QString &folder : kDictionaryFolders) {
            const QString base = folder + u'/' + language;
            if (auto checker = fromFiles(base + QStringLiteral(".aff"), base + QStringLiteral(".dic")))
                return checker;
        }
    }
    return nullptr;
}

std::string SpellChecker::encode(const QString &word) const
{
    QString plain = word;
    plain.replace(u'\u2019', u'\'');
    return m_utf8 ? plain.toStdString() : plain.toLatin1().toStdString();
}

QString SpellChecker::decode(const std::string &word) const
{
    return m_utf8 ? QString::fromStdString(word) : QString::fromLatin1(word.data(), qsizetype(word.size()));
}

bool SpellChecker::isCorrect(const QString &word) const
{
    return m_hunspell->spell(encode(word));
}

QStringList SpellChecker::suggestions(const QString &word) const
{
    QStringList result;
    for (const std::string &s : m_hunspell->suggest(encode(word)))
        result << decode(s);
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
            return Issue { Kind::RepeatedWord, start, word->start + word->length - start, value };
        }
        if (word->start >= from && !isCorrect(value))
            return Issue { Kind::Misspelt, word->start, word->length, value };
        previous = word;
    }
    return std::nullopt;
}
