#include "grammarrules.h"

#include "proofingtext.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <optional>

namespace grammarrules {

namespace {

struct Token {
    int start = 0;
    int length = 0;
    QString text;
    QString lower;
    // What stands between the previous token (or the sentence's start) and this one.
    QString gap;
    int end() const { return start + length; }
};

QList<Token> tokens(const QString &sentence)
{
    QList<Token> result;
    int previousEnd = 0;
    for (const proofingtext::Span &word : proofingtext::words(sentence)) {
        const QString text = sentence.mid(word.start, word.length);
        result.append({ word.start, word.length, text, text.toLower(),
            sentence.mid(previousEnd, word.start - previousEnd) });
        previousEnd = word.end();
    }
    return result;
}

// Only blanks between this token and the one before: no punctuation, no blank to fill in.
bool adjacent(const Token &token)
{
    if (token.gap.isEmpty())
        return false;
    for (QChar c : token.gap) {
        if (c != u' ' && c != u'\u00a0')
            return false;
    }
    return true;
}

// The nouns whose number is known: the persons and papers of a legal form. Words that also
// name a group ("board", "company") or either number ("accused", "undersigned") are left out.
const QStringList &singularNouns()
{
    static const QStringList nouns { "affiant", "deponent", "vendor", "vendee", "seller", "buyer", "lessor",
        "lessee", "sublessee", "mortgagor", "mortgagee", "pledgor", "pledgee", "donor", "donee", "principal",
        "agent", "attorney", "party", "heir", "borrower", "lender", "creditor", "debtor", "obligor",
        "obligee", "guarantor", "surety", "employer", "employee", "worker", "corporation", "partnership",
        "partner", "owner", "tenant", "landlord", "petitioner", "respondent", "plaintiff", "defendant",
        "complainant", "applicant", "assignor", "assignee", "payee", "drawer", "drawee", "holder", "indorser",
        "testator", "executor", "administrator", "guardian", "minor", "spouse", "husband", "wife", "witness",
        "notary", "contract", "agreement", "deed", "document", "property", "contractor", "client",
        "stockholder", "officer", "trustee", "beneficiary", "depositor", "bailee", "bailor", "appellant",
        "appellee", "claimant", "representative", "mother", "father", "child", "son", "daughter",
        "certificate", "check", "loan", "obligation", "tax", "rental", "vehicle", "parcel", "lot", "house",
        "building", "motion", "petition", "complaint", "affidavit", "receipt", "title" };
    return nouns;
}

QString pluralOf(const QString &noun)
{
    static const QHash<QString, QString> irregular { { "child", "children" }, { "wife", "wives" } };
    if (irregular.contains(noun))
        return irregular.value(noun);
    const QChar last = noun.back();
    if (last == u'y' && !QStringLiteral("aeiou").contains(noun[noun.size() - 2]))
        return noun.chopped(1) + QStringLiteral("ies");
    if (noun.endsWith(u's') || noun.endsWith(u'x') || noun.endsWith(QStringLiteral("ch"))
        || noun.endsWith(QStringLiteral("sh")))
        return noun + QStringLiteral("es");
    return noun + u's';
}

const QSet<QString> &singulars()
{
    static const QSet<QString> set(singularNouns().begin(), singularNouns().end());
    return set;
}

const QSet<QString> &plurals()
{
    static const QSet<QString> set = [] {
        QSet<QString> result;
        for (const QString &noun : singularNouns())
            result.insert(pluralOf(noun));
        return result;
    }();
    return set;
}

// Verbs a subject of a legal form takes, that are seldom nouns before another noun; their
// third-person form is made by the usual spelling rules.
const QStringList &baseVerbs()
{
    static const QStringList verbs { "agree", "warrant", "acknowledge", "certify", "declare", "undertake",
        "owe", "reside", "represent", "waive", "admit", "deny", "bind", "understand", "accept", "assume",
        "authorize", "appoint", "sell", "convey", "assign", "receive", "pray", "allege", "swear", "depose",
        "affirm", "confirm", "intend", "possess", "seek", "submit", "comply", "obligate", "know", "go",
        "consent", "own" };
    return verbs;
}

QString thirdPerson(const QString &verb)
{
    if (verb == u"go" || verb == u"do")
        return verb + QStringLiteral("es");
    if (verb.endsWith(u'y') && !QStringLiteral("aeiou").contains(verb[verb.size() - 2]))
        return verb.chopped(1) + QStringLiteral("ies");
    if (verb.endsWith(u's') || verb.endsWith(u'x') || verb.endsWith(QStringLiteral("ch"))
        || verb.endsWith(QStringLiteral("sh")))
        return verb + QStringLiteral("es");
    return verb + u's';
}

// The verb forms of each number, each with the form of the other number that mends it.
struct VerbForms {
    QHash<QString, QString> plural; // "are" -> "is"
    QHash<QString, QString> singular; // "is" -> "are"
};

const VerbForms &verbForms()
{
    static const VerbForms forms = [] {
        VerbForms result;
        const std::pair<const char *, const char *> auxiliaries[] = { { "are", "is" }, { "were", "was" },
            { "have", "has" }, { "do", "does" }, { "don't", "doesn't" } };
        for (const auto &[plural, singular] : auxiliaries) {
            result.plural.insert(QString::fromLatin1(plural), QString::fromLatin1(singular));
            result.singular.insert(QString::fromLatin1(singular), QString::fromLatin1(plural));
        }
        for (const QString &verb : baseVerbs()) {
            result.plural.insert(verb, thirdPerson(verb));
            result.singular.insert(thirdPerson(verb), verb);
        }
        return result;
    }();
    return forms;
}

// Words that may stand between a subject and its verb: "The parties hereto agree".
bool isInterposed(const QString &lower)
{
    static const QSet<QString> words { "hereto", "herein", "hereof", "thereto", "thereof", "aforesaid",
        "aforementioned", "above-named", "above-mentioned", "hereinabove", "concerned", "also", "hereby",
        "further", "jointly", "severally", "likewise", "still", "already", "herself", "himself", "themselves",
        "personally", "therefore", "duly", "not", "never", "respectively" };
    return words.contains(lower);
}

// Words that may stand between a determiner and its noun: "the above-named affiant".
bool isModifier(const QString &lower)
{
    static const QSet<QString> words { "above-named", "aforesaid", "aforementioned", "said", "same",
        "registered", "lawful", "present", "former", "new", "surviving", "legal", "other", "sole", "only",
        "first", "second", "named", "contracting", "interested", "prospective", "absolute", "actual",
        "original", "herein", "above-mentioned", "deceased", "late", "minor", "judgment", "said" };
    return words.contains(lower);
}

bool isSingularDeterminer(const QString &lower)
{
    static const QSet<QString> words { "the", "this", "that", "said", "such", "each", "every", "another", "a",
        "an", "my", "his", "her", "our", "their", "its", "your" };
    return words.contains(lower);
}

bool isPluralDeterminer(const QString &lower)
{
    static const QSet<QString> words { "the", "these", "those", "said", "such", "both", "all", "my", "his",
        "her", "our", "their", "its", "your", "two", "three", "several", "many" };
    return words.contains(lower);
}

// A verb after "that", "if" ... may be a subjunctive: "It is required that the lessee pay".
bool opensSubjunctive(const QString &lower)
{
    static const QSet<QString> words { "that", "if", "unless", "provided", "lest", "whether", "though",
        "although" };
    return words.contains(lower);
}

// Where a clause's subject may begin: the sentence's start, after a comma, a semicolon or a
// colon, or after a word that opens a clause.
bool startsClause(const QList<Token> &words, int i)
{
    if (i == 0)
        return true;
    const QString &gap = words[i].gap;
    if (gap.contains(u',') || gap.contains(u';') || gap.contains(u':'))
        return true;
    static const QSet<QString> openers { "that", "whereas", "when", "whenever", "if", "because", "since",
        "while", "although", "though", "unless", "where", "whereby", "provided", "once", "until", "but", "so",
        "hence", "thus", "however", "moreover", "furthermore", "therefore" };
    return adjacent(words[i]) && openers.contains(words[i - 1].lower);
}

Finding at(const Token &token, const QString &reason, const QStringList &corrections)
{
    return { token.start, token.length, reason, corrections };
}

// The mend keeps the word's capital: "Are" -> "Is".
QString likeCase(const QString &model, const QString &word)
{
    if (!model.isEmpty() && model[0].isUpper() && !word.isEmpty())
        return word[0].toUpper() + word.mid(1);
    return word;
}

const QString &agreementReason()
{
    static const QString reason = QStringLiteral("Subject and verb do not agree:");
    return reason;
}

// The verb after a noun phrase that starts at words[first], with the words in between passed.
int verbAfter(const QList<Token> &words, int noun)
{
    int i = noun + 1;
    for (int passed = 0; i < words.size() && passed < 2 && isInterposed(words[i].lower) && adjacent(words[i]);
         ++passed)
        ++i;
    return i < words.size() && adjacent(words[i]) ? i : -1;
}

// A base verb followed by a verb of its own was a noun: "the vendee consent form is".
bool nounUsedAsVerb(const QList<Token> &words, int verb)
{
    static const QSet<QString> following { "is", "are", "was", "were", "shall", "will", "may", "must", "has",
        "have", "form", "forms" };
    return verb + 1 < words.size() && following.contains(words[verb + 1].lower);
}

std::optional<Finding> checkAgreementAfterNoun(const QList<Token> &words, int det)
{
    if (!startsClause(words, det))
        return std::nullopt;
    const QString &determiner = words[det].lower;
    int noun = det + 1;
    while (noun < words.size() && adjacent(words[noun]) && isModifier(words[noun].lower) && noun - det < 3)
        ++noun;
    if (noun >= words.size() || !adjacent(words[noun]))
        return std::nullopt;
    const QString &nounWord = words[noun].lower;
    const bool singular = singulars().contains(nounWord) && isSingularDeterminer(determiner);
    const bool plural = plurals().contains(nounWord) && isPluralDeterminer(determiner);
    if (!singular && !plural)
        return std::nullopt;
    const int verb = verbAfter(words, noun);
    if (verb < 0 || nounUsedAsVerb(words, verb))
        return std::nullopt;
    const QString &verbWord = words[verb].lower;
    const bool subjunctive = det > 0 && opensSubjunctive(words[det - 1].lower) && adjacent(words[det]);
    if (singular && verbForms().plural.contains(verbWord)) {
        if (subjunctive && verbWord != u"are")
            return std::nullopt;
        return at(words[verb], agreementReason(),
            { likeCase(words[verb].text, verbForms().plural.value(verbWord)) });
    }
    if (plural && verbForms().singular.contains(verbWord))
        return at(words[verb], agreementReason(),
            { likeCase(words[verb].text, verbForms().singular.value(verbWord)) });
    return std::nullopt;
}

// "Each of the heirs are": the verb agrees with "each", not with "heirs".
std::optional<Finding> checkEachOf(const QList<Token> &words, int first)
{
    static const QSet<QString> singularPronouns { "each", "one", "either", "neither" };
    if (!singularPronouns.contains(words[first].lower) || !startsClause(words, first)
        || first + 3 >= words.size())
        return std::nullopt;
    if (words[first + 1].lower != u"of" || !adjacent(words[first + 1]) || !adjacent(words[first + 2])
        || !isPluralDeterminer(words[first + 2].lower))
        return std::nullopt;
    int noun = first + 3;
    while (noun < words.size() && adjacent(words[noun]) && isModifier(words[noun].lower))
        ++noun;
    if (noun >= words.size() || !adjacent(words[noun]) || !plurals().contains(words[noun].lower))
        return std::nullopt;
    const int verb = verbAfter(words, noun);
    if (verb < 0)
        return std::nullopt;
    static const QSet<QString> auxiliaries { "are", "were", "have", "do" };
    if (!auxiliaries.contains(words[verb].lower))
        return std::nullopt;
    return at(words[verb], agreementReason(),
        { likeCase(words[verb].text, verbForms().plural.value(words[verb].lower)) });
}

// Personal pronouns as subjects: "He have", "They was", "I is".
std::optional<Finding> checkPronoun(const QList<Token> &words, int i)
{
    if (i + 1 >= words.size() || !adjacent(words[i + 1]))
        return std::nullopt;
    // After an auxiliary or "let" the pronoun is inverted or an object: "should he have", "let it be".
    static const QSet<QString> before { "do", "does", "did", "should", "would", "could", "will", "shall",
        "may", "might", "must", "can", "let", "make", "makes", "made", "help", "have", "has", "had", "see",
        "hear", "bid", "to" };
    const Token &pronoun = words[i];
    // "he/she" is one subject: look before both.
    const int previous = pronoun.gap.trimmed() == u"/" ? i - 2 : i - 1;
    if (previous >= 0 && before.contains(words[previous].lower))
        return std::nullopt;
    // "it" and "you" are objects as often as subjects ("the taxes on it have"): only a clause's
    // first word is taken for its subject.
    if ((pronoun.lower == u"it" || pronoun.lower == u"you") && !startsClause(words, i))
        return std::nullopt;
    const Token &verb = words[i + 1];
    const QString &v = verb.lower;
    const bool subjunctive = i > 0 && adjacent(pronoun) && opensSubjunctive(words[i - 1].lower);
    if (pronoun.lower == u"he" || pronoun.lower == u"she" || pronoun.lower == u"it") {
        if (!verbForms().plural.contains(v) || v == u"were" || nounUsedAsVerb(words, i + 1))
            return std::nullopt;
        if (subjunctive && v != u"are" && v != u"don't")
            return std::nullopt;
        return at(verb, agreementReason(), { likeCase(verb.text, verbForms().plural.value(v)) });
    }
    if (pronoun.lower == u"we" || pronoun.lower == u"they" || pronoun.lower == u"you") {
        if (!verbForms().singular.contains(v))
            return std::nullopt;
        return at(verb, agreementReason(), { likeCase(verb.text, verbForms().singular.value(v)) });
    }
    // "I" after a capitalised word is a numeral: "Article I is".
    if (pronoun.text == u"I" && !(i > 0 && words[i - 1].text[0].isUpper() && !pronoun.gap.contains(u','))) {
        static const QHash<QString, QString> mends { { "is", "am" }, { "are", "am" }, { "has", "have" },
            { "does", "do" } };
        if (mends.contains(v))
            return at(verb, agreementReason(), { likeCase(verb.text, mends.value(v)) });
    }
    return std::nullopt;
}

bool soundsLikeVowel(const QString &word)
{
    static const QStringList consonantSounds { "eu", "ewe", "one", "once", "uni", "unan", "usu", "use", "uti",
        "ura", "uri", "uro", "ure", "ubiq", "uk" };
    static const QStringList vowelSounds { "heir", "hour", "honest", "honor", "honour", "herb" };
    for (const QString &start : consonantSounds) {
        if (word.startsWith(start))
            return false;
    }
    for (const QString &start : vowelSounds) {
        if (word.startsWith(start))
            return true;
    }
    return QStringLiteral("aeiou").contains(word[0]);
}

std::optional<Finding> checkArticle(const QList<Token> &words, int i)
{
    const Token &article = words[i];
    // Lower case, or capital at the sentence's start only: "Annex A and B" holds a letter.
    const bool isA = article.text == u"a" || (i == 0 && article.text == u"A");
    const bool isAn = article.text == u"an" || (i == 0 && article.text == u"An");
    if ((!isA && !isAn) || i + 1 >= words.size() || !adjacent(words[i + 1]) || article.gap.endsWith(u'('))
        return std::nullopt;
    const Token &next = words[i + 1];
    // Abbreviations ("an SEC", "a TIN") are read by their letters' names; leave them alone.
    if (next.length < 2 || next.text.toUpper() == next.text)
        return std::nullopt;
    const bool vowel = soundsLikeVowel(next.lower);
    if (isA && vowel)
        return at(
            article, QStringLiteral("Use \"an\" before a vowel sound:"), { likeCase(article.text, "an") });
    if (isAn && !vowel && next.lower[0] != u'u')
        return at(
            article, QStringLiteral("Use \"a\" before a consonant sound:"), { likeCase(article.text, "a") });
    return std::nullopt;
}

std::optional<Finding> checkWouldOf(const QList<Token> &words, int i)
{
    static const QSet<QString> modals { "would", "could", "should", "must", "might" };
    if (!modals.contains(words[i].lower) || i + 1 >= words.size() || words[i + 1].lower != u"of"
        || !adjacent(words[i + 1]))
        return std::nullopt;
    return at(words[i + 1], QStringLiteral("Use \"have\" after \"%1\":").arg(words[i].lower), { "have" });
}

std::optional<Finding> checkUncountable(const Token &word)
{
    static const QHash<QString, QString> nouns { { "informations", "information" },
        { "equipments", "equipment" }, { "furnitures", "furniture" } };
    // "Informations" with a capital is the charge sheets of a criminal case.
    if (!nouns.contains(word.text))
        return std::nullopt;
    return at(word, QStringLiteral("This noun has no plural:"), { nouns.value(word.text) });
}

// Two sentences joined by a comma alone: "..., however the" and "The debtor failed to pay, he is".
std::optional<Finding> checkCommaSplice(const QList<Token> &words, int i)
{
    const Token &word = words[i];
    const QString gap = word.gap.trimmed();
    if (gap != u"," || i == 0)
        return std::nullopt;
    const QString reason = QStringLiteral("Two sentences joined by a comma:");
    const int commaAt = word.start - int(word.gap.size()) + int(word.gap.indexOf(u','));
    if (word.lower == u"however") {
        if (i + 1 >= words.size() || !adjacent(words[i + 1]))
            return std::nullopt;
        return Finding { commaAt, word.end() - commaAt, reason, { QStringLiteral("; however,") } };
    }
    static const QSet<QString> subjects { "he", "she", "it", "we", "they" };
    if (!(subjects.contains(word.lower) || word.text == u"I") || i + 1 >= words.size()
        || !adjacent(words[i + 1]))
        return std::nullopt;
    static const QSet<QString> finite { "is", "are", "was", "were", "has", "have", "had", "shall", "will",
        "can", "may", "must", "did", "does", "cannot" };
    if (!finite.contains(words[i + 1].lower))
        return std::nullopt;
    // The part before the comma must be a sentence of its own: a plain subject first, a finite
    // verb in it, and no word that makes it a clause of the next ("If ..., he shall").
    static const QSet<QString> plainStarts { "the", "this", "these", "those", "i", "he", "she", "we", "they",
        "my", "his", "her", "our", "their", "said", "each", "every" };
    if (!plainStarts.contains(words[0].lower))
        return std::nullopt;
    static const QSet<QString> subordinating { "if", "when", "whenever", "because", "since", "while",
        "although", "though", "unless", "until", "as", "after", "before", "who", "whom", "whose", "which",
        "where", "provided", "whereas", "once", "should" };
    bool hasVerb = false;
    for (int k = 1; k < i; ++k) {
        const QString &w = words[k].lower;
        if (subordinating.contains(w) || words[k].gap.contains(u','))
            return std::nullopt;
        hasVerb = hasVerb || finite.contains(w) || w == u"am" || w.endsWith(QStringLiteral("ed"));
    }
    if (!hasVerb)
        return std::nullopt;
    const QString pronoun = word.text == u"I" ? word.text : word.lower;
    return Finding { commaAt, word.end() - commaAt, reason,
        { QStringLiteral("; ") + pronoun,
            QStringLiteral(". ") + word.text[0].toUpper() + word.text.mid(1) } };
}

} // namespace

QList<Finding> check(const QString &sentence)
{
    const QList<Token> words = tokens(sentence);
    QList<Finding> findings;
    auto add = [&findings](std::optional<Finding> finding) {
        if (finding)
            findings.append(*finding);
    };
    for (int i = 0; i < words.size(); ++i) {
        add(checkArticle(words, i));
        add(checkWouldOf(words, i));
        add(checkUncountable(words[i]));
        add(checkCommaSplice(words, i));
        add(checkEachOf(words, i));
        add(checkPronoun(words, i));
        if (isSingularDeterminer(words[i].lower) || isPluralDeterminer(words[i].lower))
            add(checkAgreementAfterNoun(words, i));
    }
    std::sort(findings.begin(), findings.end(),
        [](const Finding &a, const Finding &b) { return a.start < b.start; });
    return findings;
}

} // namespace grammarrules
