#pragma once

#include <QString>

// The rules that clean and rewrite the text of the query box, free of widgets.
namespace queryrules {

enum class SearchMode { AllWords, AnyWord, Phrase };

// Every occurrence of find replaced by replacement in one left-to-right pass: occurrences do not
// overlap, inserted text is not scanned again, letter case matters. An empty find changes nothing.
QString ReplaceAll(const QString &text, const QString &find, const QString &replacement);

// Rewrites the query for the mode: words one space apart, every word after the first marked "+"
// in All Words, the whole text in double quotes in Phrase.
QString NormalizeQuery(const QString &query, SearchMode mode);

// The operator words AND, OR and NOT in any letter case, between words (StripOperatorWords), at
// the start (StripLeadingOperators), behind the last word while the user types on
// (StripTrailingOperators) and at the end (StripDanglingOperators). The caller applies the first
// three only outside Phrase mode. cutAtEnd tells that the end of the text was cut, after which the
// caret goes back to the end.
QString StripOperatorWords(const QString &text);
QString StripLeadingOperators(const QString &text);
QString StripTrailingOperators(const QString &text, bool *cutAtEnd = nullptr);
QString StripDanglingOperators(const QString &text);

// What TypedKeys must end with for the last word typed to be an operator word: "OR " is checked
// first, then "AND " or "NOT ".
bool EndsWithTypedOperator(const QString &typedKeys);

// The two lines of the search guide: the mode sentence and the query as it will be searched.
struct SearchGuide {
    QString mode;
    QString query;
};
SearchGuide RenderSearchGuide(const QString &query, SearchMode mode);

// The characters the query box admits as typed: backspace, space, ASCII digits, DEL, letters
// (those with accents too) and their combining accents, and the apostrophe, straight or curly.
bool IsAdmittedKey(char16_t character);

} // namespace queryrules
