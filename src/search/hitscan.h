#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Finding search terms in the plain text of an editor, free of widgets. Letter case is ignored.
// Positions follow HitPosition: 1-based, and after a hit has been found it is the hit's first
// character plus 1, so the hit's selection starts at HitPosition - 2 counted from 0.
namespace hitscan {

// The 0-based starts of the occurrences of term that highlighting marks: overlapping ones and ones
// inside longer words included, but never one that starts at the last character of the text.
QList<int> HighlightStarts(const QString &text, const QString &term);

struct Hit {
    // Where HitPosition stands afterwards.
    int hitPosition = 1;
    // The entry found, with the selection it gives; found is false when there is none.
    bool found = false;
    QString term;
    int selStart = 0;
};

// The nearest occurrence of any entry behind the hit at hitPosition (the first entry wins a tie).
// None found leaves hitPosition beyond the end of the text, so that further calls find nothing.
Hit NextHit(const QString &text, const QStringList &entries, int hitPosition);
// The last occurrence of any entry that ends at or before the first character of the hit at
// hitPosition. None found puts hitPosition back at 1.
Hit PreviousHit(const QString &text, const QStringList &entries, int hitPosition);

} // namespace hitscan
