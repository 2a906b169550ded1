#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The grammar rules of the check: patterns that are wrong wherever they stand, so that a user
// learns to trust what the check says. Each finding marks the words where the error is.
// - a subject and its verb that disagree, for subjects of known number: "The affiant have",
//   "The parties hereto agrees", "Each of the heirs are", "He have", "They was";
// - "a" before a vowel sound and "an" before a consonant sound: "a advance", "an contract";
// - "would of", "could of" ... for "would have";
// - nouns without a plural: "informations", "equipments";
// - two sentences joined by a comma alone: "The rent is due, it shall be paid", ", however the".
// A sentence is judged as a whole English sentence; blanks to fill in break every pattern.
namespace grammarrules {

struct Finding {
    int start = 0; // in the sentence
    int length = 0;
    QString reason;
    QStringList corrections;
};

QList<Finding> check(const QString &sentence);

} // namespace grammarrules
