#include "rtfparser.h"

#include "notestyle.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

// The parser's style sheet: reading each style, and applying one where a paragraph names it, as
// LibreOffice applies it.
namespace rtf {

namespace {
bool isHeadingName(const QByteArray &name)
{
    static const QRegularExpression heading(
        QStringLiteral("^heading [1-9]$"), QRegularExpression::CaseInsensitiveOption);
    return heading.match(QString::fromLatin1(name.trimmed())).hasMatch();
}

// What a style does not take from its base style.
bool isOwnSpacingWord(Word word)
{
    switch (word) {
    case Word::Li:
    case Word::Ri:
    case Word::Fi:
    case Word::Sb:
    case Word::Sa:
    case Word::Sl:
    case Word::SlMult:
        return true;
    default:
        return false;
    }
}
} // namespace

void Parser::styleSheetWord(Word word, const Token &token)
{
    StyleEntry &entry = m_styleEntry;
    if (entry.depth == 0)
        entry.depth = m_stack.size();
    if (isNoteStyleWord(token.data))
        keepWord(m_styleLayout, token, token.param, 255);
    switch (word) {
    case Word::ParagraphStyle:
    case Word::CharacterStyle:
        entry.index = token.param;
        entry.character = word == Word::CharacterStyle;
        break;
    case Word::BasedOn:
        entry.style.basedOn = token.param;
        entry.style.namesBase = true;
        break;
    case Word::Unknown:
    case Word::Pard:
    case Word::Plain:
        break;
    default:
        if (entry.style.words.size() < 64) {
            const bool kind = word == Word::BorderSingle || word == Word::BorderDouble;
            if (word == Word::Underline)
                entry.style.words.push_back({ word, underlineParam(token), true });
            else
                entry.style.words.push_back(
                    { word, kind ? borderKind(token.data) : token.param, token.hasParam });
        }
        break;
    }
}

void Parser::finishStyleEntry()
{
    if (m_styleEntry.depth != 0 && !m_styleEntry.character) {
        int halfPoints = 0;
        for (const StyleWord &w : m_styleEntry.style.words) {
            if (w.word == Word::FontSize && w.hasParam)
                halfPoints = w.param;
        }
        if (isNoteStyleName(m_styleEntry.name)) {
            m_noteStyle = "\\s" + QByteArray::number(m_styleEntry.index) + m_styleLayout + ' '
                + m_styleEntry.name.trimmed();
            m_noteHalfPoints = halfPoints;
        } else if (m_styleEntry.index == 0) {
            m_normalHalfPoints = halfPoints;
        }
    }
    m_styleLayout.clear();
    if (m_styleEntry.depth != 0) {
        QHash<int, Style> &styles = m_styleEntry.character ? m_characterStyles : m_paragraphStyles;
        Style &style = m_styleEntry.style;
        // As LibreOffice reads a style sheet, a style links only to a base defined before it;
        // a "heading N" without one sits on LibreOffice's own heading style.
        if (!styles.contains(style.basedOn)) {
            style.laterBase = style.basedOn;
            style.basedOn = -1;
        }
        style.builtInHeading
            = !m_styleEntry.character && style.basedOn < 0 && isHeadingName(m_styleEntry.name);
        m_headingsOnLaterBases = m_headingsOnLaterBases || (style.builtInHeading && style.laterBase >= 0);
        if (styles.size() < 4096)
            styles.emplace(m_styleEntry.index, std::move(style));
    }
    m_styleEntry = StyleEntry();
}

// A style's formatting is its base style's with its own words on top, as LibreOffice reads it:
// indents and paragraph spacing are each style's own, never its base's.
void Parser::applyStyle(const QHash<int, Style> &styles, int index, bool withCharacters, int depth)
{
    const auto it = styles.constFind(index);
    if (it == styles.cend() || depth > 8)
        return;
    if (it->basedOn >= 0 && it->basedOn != index) {
        applyStyle(styles, it->basedOn, withCharacters, depth + 1);
    }
    const Style *laterBase = nullptr;
    if (it->builtInHeading)
        laterBase = applyBuiltInHeading(styles, *it, withCharacters, depth);
    // A style's \dbch tells how its own font words read; the text's run stays as it was.
    const bool otherScript = std::exchange(state().otherScript, false);
    for (const StyleWord &w : it->words) {
        if (depth > 0 && isOwnSpacingWord(w.word))
            continue;
        // LibreOffice gives a paragraph only the space before and after that it names itself: the
        // space its style names is none.
        if (w.word == Word::Sb || w.word == Word::Sa) {
            paragraphWord(w.word, 0, true);
            continue;
        }
        if (w.word == Word::SpaceBeforeAuto || w.word == Word::SpaceAfterAuto)
            continue;
        if (laterBase && hasStyleWord(*laterBase, w.word, w.param, w.hasParam))
            continue;
        if (paragraphBorderWord(w.word, w.param, w.hasParam))
            continue;
        paragraphWord(w.word, w.param, w.hasParam);
        tabWord(w.word, w.param);
        if (withCharacters)
            characterWord(w.word, w.param, w.hasParam);
    }
    state().otherScript = otherScript;
}

// LibreOffice's own heading style under a "heading N": 12 pt before, 6 pt after, kept with the
// next paragraph, 14 pt. Where the heading named a base defined later, what it shares with that
// base is dropped, and a base that names a base of its own brings the first font at 12 pt.
const Parser::Style *Parser::applyBuiltInHeading(
    const QHash<int, Style> &styles, const Style &heading, bool withCharacters, int depth)
{
    if (depth == 0) {
        paragraphWord(Word::Sb, 240, true);
        paragraphWord(Word::Sa, 120, true);
    }
    paragraphWord(Word::KeepWithNext, 1, false);
    const auto base = heading.laterBase >= 0 ? styles.constFind(heading.laterBase) : styles.cend();
    const bool plainDefaults = base != styles.cend() && base->namesBase;
    if (withCharacters) {
        if (plainDefaults)
            characterWord(Word::Font, 0, true);
        characterWord(Word::FontSize, plainDefaults ? 24 : 28, true);
    }
    return base == styles.cend() ? nullptr : &*base;
}

// LibreOffice also ignores those shared words where a paragraph of the heading repeats them.
bool Parser::repeatsDroppedStyleWord(int style, Word word, int param, bool hasParam) const
{
    if (!m_headingsOnLaterBases)
        return false;
    const auto heading = m_paragraphStyles.constFind(style);
    if (heading == m_paragraphStyles.cend() || !heading->builtInHeading || heading->laterBase < 0)
        return false;
    const auto base = m_paragraphStyles.constFind(heading->laterBase);
    return base != m_paragraphStyles.cend() && hasStyleWord(*heading, word, param, hasParam)
        && hasStyleWord(*base, word, param, hasParam);
}

bool Parser::hasStyleWord(const Style &style, Word word, int param, bool hasParam)
{
    return std::any_of(style.words.cbegin(), style.words.cend(),
        [&](const StyleWord &w) { return w.word == word && w.param == param && w.hasParam == hasParam; });
}

} // namespace rtf
