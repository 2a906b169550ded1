#include "hitscan.h"

namespace hitscan {

namespace {

// The 1-based offset of term's first occurrence in the window of text that begins at the 1-based
// position from and holds length characters; 0 when none lies wholly inside it.
int offsetIn(const QString &text, int from, int length, const QString &term)
{
    if (term.isEmpty() || length <= 0 || from < 1)
        return 0;
    const QStringView window = QStringView(text).mid(from - 1, length);
    return int(window.indexOf(term, 0, Qt::CaseInsensitive)) + 1;
}

} // namespace

QList<int> HighlightStarts(const QString &text, const QString &term)
{
    QList<int> starts;
    const int length = int(text.size());
    int position = 1;
    while (position < length) {
        const int offset = offsetIn(text, position, length - position + 1, term);
        if (offset == 0)
            break;
        position += offset;
        starts.append(position - 2);
    }
    return starts;
}

Hit NextHit(const QString &text, const QStringList &entries, int hitPosition)
{
    Hit hit;
    const int length = int(text.size());
    // A position left before the text by another user of HitPosition scans from the top.
    hit.hitPosition = qMax(hitPosition, 1);
    if (hit.hitPosition >= length)
        return hit;
    int nearest = length;
    for (const QString &entry : entries) {
        const int offset = offsetIn(text, hit.hitPosition, length - hit.hitPosition, entry);
        if (offset != 0 && offset < nearest) {
            nearest = offset;
            hit.term = entry;
        }
    }
    hit.hitPosition += nearest;
    if (hit.hitPosition > length) {
        hit.term.clear();
        return hit;
    }
    hit.found = true;
    hit.selStart = hit.hitPosition - 2;
    return hit;
}

Hit PreviousHit(const QString &text, const QStringList &entries, int hitPosition)
{
    Hit hit;
    const int limit = qMin(hitPosition, int(text.size()));
    int best = 1;
    for (const QString &entry : entries) {
        int position = 1;
        while (position < limit) {
            const int offset = offsetIn(text, position, limit - position, entry);
            if (offset == 0)
                break;
            position += offset;
        }
        if (position > best) {
            best = position;
            hit.term = entry;
        }
    }
    hit.hitPosition = best;
    if (best > 1) {
        hit.found = true;
        hit.selStart = best - 2;
    }
    return hit;
}

} // namespace hitscan
