#include "mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace mnemonics {

QChar marked(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return {};
}

namespace {

// Where a mnemonic may go, best first: the first letter of each word, then every other letter or
// digit. Literal ampersands ("&&") are passed over.
QList<qsizetype> candidates(const QString &caption)
{
    QList<qsizetype> wordStarts, others;
    bool atWordStart = true;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == QLatin1Char('&')) {
            ++i;
            atWordStart = false;
            continue;
        }
        if (c.isLetterOrNumber())
            (atWordStart ? wordStarts : others).append(i);
        atWordStart = !c.isLetterOrNumber() && c != QLatin1Char('\'');
    }
    return wordStarts + others;
}

} // namespace

QStringList assign(const QStringList &captions)
{
    QSet<QChar> taken;
    for (const QString &caption : captions) {
        if (const QChar letter = marked(caption); !letter.isNull())
            taken.insert(letter);
    }
    QStringList result;
    for (const QString &caption : captions) {
        if (caption == QLatin1String("-") || !marked(caption).isNull()) {
            result.append(caption);
            continue;
        }
        QString withMnemonic = caption;
        for (const qsizetype at : candidates(caption)) {
            const QChar letter = caption.at(at).toLower();
            if (taken.contains(letter))
                continue;
            taken.insert(letter);
            withMnemonic.insert(at, QLatin1Char('&'));
            break;
        }
        result.append(withMnemonic);
    }
    return result;
}

void assignInMenus(QWidget *menuBarOrMenu)
{
    QList<QAction *> actions;
    for (QAction *action : menuBarOrMenu->actions()) {
        if (!action->isSeparator() && action->isVisible())
            actions.append(action);
    }
    QStringList captions;
    for (const QAction *action : actions)
        captions.append(action->text());
    const QStringList assigned = assign(captions);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (assigned.at(i) != captions.at(i))
            actions.at(i)->setText(assigned.at(i));
        if (QMenu *menu = actions.at(i)->menu())
            assignInMenus(menu);
    }
}

} // namespace mnemonics
