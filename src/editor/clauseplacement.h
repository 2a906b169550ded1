#pragma once

#include <QString>

// Where clause insertion puts a jurat or a verification-table clause in an editor's plain text.
namespace clauses {

// Short editors are filled with two spaces before a clause goes in, so that the placeholder scan
// has something to start on.
bool NeedsFilling(const QString &text);
inline const QString kFilling = QStringLiteral("  ");

// The 1-based position of the first occurrence of find in text, both compared in upper case, or 0.
// Letters are upper-cased one by one, so that a position in the upper-cased text is a position in
// text (a whole-string upper case turns "ß" into "SS" and shifts every later offset).
int FindUpperCase(const QString &text, const QString &find);

struct ClausePlacement {
    int selStart = 0; // 0-based
    int selLength = 0;
    int hitPosition = 1; // where the scan stopped: one past the placeholder, or 1 after an append
    // An append after text whose last paragraph has words: the clause starts a paragraph of its
    // own rather than running on from the form's last word.
    bool ownParagraph = false;
};

// The first placeholder heading, in any letter case, is replaced by the clause; without one the
// clause goes at the end. A text shorter than two characters is not scanned: the clause goes at
// its end.
ClausePlacement PlaceClause(const QString &text, const QString &heading);

} // namespace clauses
