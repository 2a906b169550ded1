#pragma once

#include "mainmenus.h"

#include <QString>
#include <span>

// The 22 standard clauses of tables Jurat, Caption and Verification, the placeholder each replaces
// and the menu item that inserts it, and the choice variables through which the menus and the two
// choosers name the clause to insert.
namespace clauses {

enum class ClauseTable { Jurat, Caption, Verification };

struct Clause {
    ClauseTable table;
    const char *number; // the key, stored and compared as text
    const char *heading; // the placeholder it replaces; captions have none and go to the start
    QAction *MainMenus::*menuItem;
};

// In key order: the eight of Jurat, then the eight of Caption, then the six of Verification; the
// jurat chooser's options follow the first eight, the pleading chooser's the other fourteen.
std::span<const Clause> allClauses();
std::span<const Clause> juratClauses();
std::span<const Clause> pleadingClauses();

// Empty text means nothing is chosen.
struct ClauseChoice {
    QString JuratChoice;
    QString CaptionChoice;
    QString VerificationChoice;
};

// Names the clause: its table's choice variable and, for jurats and verification-table clauses,
// the heading. A caption leaves the heading as it was.
void choose(const Clause &clause, ClauseChoice &choice, QString &clauseHeading);

} // namespace clauses
