#include "rtfparser.h"

#include "keptproperties.h"
#include "listproperties.h"
#include "rtfbuffer.h"
#include "rtftabwriter.h"
#include "rtfunits.h"
#include "underlines.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <atomic>
#include <utility>

// The parts of the parser that turn collected state into tables, formats, lists and pictures.
namespace rtf {

namespace {

QTextListFormat::Style styleForNumberFormat(int format, int level)
{
    switch (format) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23: {
        static constexpr QTextListFormat::Style bullets[]
            = { QTextListFormat::ListDisc, QTextListFormat::ListCircle, QTextListFormat::ListSquare };
        return bullets[level % 3];
    }
    default:
        return QTextListFormat::ListDecimal;
    }
}

// RTF measures tab stops from the margin; Qt from where the paragraph's first line starts.
// Word's hanging indent is a tab stop of its own, so "1.<tab>" in a hanging paragraph reaches the
// text of its later lines; a list item's number has no tab in the editor.
// The stops left of where the line starts (a list's label stops) go to before, as RTF words.
QList<TabStop> layoutTabStops(const ParaState &p, int lineStart, bool inList, QByteArray &before)
{
    const bool hanging = p.firstIndent < 0 && !inList;
    if (p.tabs.isEmpty() && !hanging)
        return {};
    QList<TabStop> stops;
    RtfBuffer words;
    const auto add = [&](TabStop stop) {
        const int twips = int(stop.position);
        stop.position = twipsToUnits(twips - lineStart);
        if (stop.position <= 0) {
            writeTabStop(words, stop, twips);
            return;
        }
        const auto at = std::lower_bound(stops.begin(), stops.end(), stop.position,
            [](const TabStop &s, qreal position) { return s.position < position; });
        if (at == stops.end() || at->position != stop.position)
            stops.insert(at, stop);
    };
    for (const TabStop &stop : p.tabs)
        add(stop);
    if (hanging)
        add({ qreal(p.leftIndent), QTextOption::LeftTab, TabLeader::None });
    before = QByteArray::fromStdString(words.data());
    return stops;
}

// A bullet the editor's font has: not a symbol font's private character, nor a control.
void setBullet(ListSpec &list, const QString &text)
{
    const QString bullet = text.trimmed();
    if (bullet.size() == 1 && bullet.at(0) >= u'!'
        && !(bullet.at(0) >= QChar(0xE000) && bullet.at(0) <= QChar(0xF8FF)))
        list.bullet = bullet;
}

// \leveltext: its length, then the text with a character below 9 where a level's number stands.
// A bullet level's text is the bullet; a number's text of its own level alone gives the text
// before and after the number.
void setMarker(ListSpec &list, const QString &levelText, bool bullet)
{
    if (levelText.isEmpty())
        return;
    const QString text = levelText.mid(1, levelText.at(0).unicode());
    if (bullet) {
        setBullet(list, text);
        return;
    }
    const auto placeholder = [](QChar c) { return c.unicode() < 9; };
    const qsizetype at = std::find_if(text.begin(), text.end(), placeholder) - text.begin();
    if (at == text.size() || std::count_if(text.begin(), text.end(), placeholder) != 1
        || text.at(at).unicode() != list.level)
        return;
    list.affixes = true;
    list.prefix = text.left(at);
    list.suffix = text.mid(at + 1);
}

QString nextImageName()
{
    static std::atomic<quint64> counter { 0 };
    return QStringLiteral("rtfimage:/%1").arg(++counter);
}

// A light frame that stands for a picture the editor cannot draw.
QImage placeholderImage()
{
    static const QImage image = [] {
        QImage box(32, 32, QImage::Format_ARGB32);
        box.fill(QColor(235, 235, 235));
        for (int i = 0; i < 32; ++i) {
            for (const QPoint p : { QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i) })
                box.setPixelColor(p, QColor(160, 160, 160));
        }
        return box;
    }();
    return image;
}

} // namespace

void Parser::tableWord(Word word, const Token &token)
{
    const int param = token.param;
    GroupState &s = state();
    switch (s.destination) {
    case Destination::FontTable:
        if (word == Word::Font) {
            finishFontEntry();
            m_fontEntry.index = param;
            m_fontEntry.depth = m_stack.size();
        } else if (word == Word::FontCharset) {
            if (const int cp = codePageForCharset(param))
                m_fontEntry.codePage = cp;
        } else if (word == Word::Cpg && param > 0) {
            m_fontEntry.codePage = param;
        }
        break;
    case Destination::ColorTable:
        if (word == Word::Red)
            m_red = std::clamp(param, 0, 255);
        else if (word == Word::Green)
            m_green = std::clamp(param, 0, 255);
        else if (word == Word::Blue)
            m_blue = std::clamp(param, 0, 255);
        break;
    case Destination::ListTable:
        if (word == Word::List) {
            m_pendingLevels.clear();
            m_currentListId = -1;
        } else if (word == Word::ListLevel) {
            if (m_pendingLevels.size() < kMaxListLevels)
                m_pendingLevels.push_back({});
        } else if ((word == Word::LevelNfc || word == Word::LevelNfcN) && !m_pendingLevels.empty()) {
            m_pendingLevels.back().numberFormat = param;
        } else if ((word == Word::LevelJc || word == Word::LevelJcN) && !m_pendingLevels.empty()) {
            m_pendingLevels.back().alignment = std::clamp(param, 0, 2);
        } else if (word == Word::LevelStartAt && !m_pendingLevels.empty()) {
            m_pendingLevels.back().start = std::clamp(param, 0, 32767);
        } else if (word == Word::ListId) {
            m_currentListId = param;
        } else {
            break;
        }
        if (m_currentListId >= 0)
            m_listLevels.insert(m_currentListId, m_pendingLevels);
        break;
    case Destination::ListOverrideTable:
        if (word == Word::ListId)
            m_overrideListId = param;
        else if (word == Word::Ls)
            m_overrides.insert(param, m_overrideListId);
        break;
    default:
        break;
    }
}

int Parser::codePageOf(const GroupState &s) const
{
    if (s.chars.font < 0 && m_defaultFont >= 0) {
        const auto it = m_fonts.constFind(m_defaultFont);
        if (it != m_fonts.cend() && it->codePage)
            return it->codePage;
    }
    return s.codePage;
}

// A MACROBUTTON field shows its display text, the rest of its instruction, where Word shows it.
namespace {
bool isIndex(const QString &instruction)
{
    const QString trimmed = instruction.trimmed();
    return trimmed.startsWith(QLatin1String("TOC"), Qt::CaseInsensitive)
        && (trimmed.size() == 3 || trimmed[3].isSpace());
}
} // namespace

// LibreOffice lays out a table of contents as a section of whole paragraphs: text before it in
// its paragraph goes in a paragraph of its own, and an empty one parts it from a table just ended.
void Parser::beginFieldResult()
{
    if (m_noteDepth != 0 || state().para.tableDepth > 0 || !isIndex(m_fields.back().instruction))
        return;
    flushRun();
    if (m_builder.paragraphHasContent() || m_cursor.position() == m_indexEnd)
        endParagraph();
}

void Parser::endField()
{
    const Field field = std::move(m_fields.back());
    m_fields.pop_back();
    if (field.pageTextStart < 0 && m_noteDepth == 0 && isIndex(field.instruction)) {
        flushRun();
        m_indexEnd = m_cursor.position();
    }
    // A field in a header or footer (a page number) keeps its instruction on its result.
    if (field.pageTextStart >= 0) {
        const QString instruction = field.instruction.simplified();
        if (!m_pageText.document || instruction.isEmpty())
            return;
        flushRun();
        // A page count or number written without its result still shows one.
        const QString name = instruction.section(u' ', 0, 0).toUpper();
        if (m_cursor.position() <= field.pageTextStart && (name == u"PAGE" || name == u"NUMPAGES")) {
            beforeContent();
            ++m_contentCount;
            m_builder.insertText(QStringLiteral("1"), charFormat(state().chars));
        }
        // The result's own paragraph: where the field began may be the end of the one before.
        QTextCursor cursor = m_cursor;
        const int start = std::max(field.pageTextStart, cursor.block().position());
        if (cursor.position() <= start)
            return;
        cursor.setPosition(start, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(kFieldProperty, instruction);
        cursor.mergeCharFormat(format);
        return;
    }
    if (m_contentCount != field.contentMark)
        return;
    const QStringList words = field.instruction.split(u' ', Qt::SkipEmptyParts);
    if (words.size() >= 2 && words[0].compare(QLatin1String("SYMBOL"), Qt::CaseInsensitive) == 0) {
        appendSymbol(field.instruction);
        return;
    }
    if (words.size() < 3 || words[0].compare(QLatin1String("MACROBUTTON"), Qt::CaseInsensitive) != 0)
        return;
    const QString display = words.mid(2).join(u' ');
    for (const QChar c : display)
        appendChar(c.unicode());
}

// A SYMBOL field the file left without its result shows its character in the font and size it
// names, as word processors show it: SYMBOL 74 \f "Wingdings" \s 12.
void Parser::appendSymbol(const QString &instruction)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^\s*SYMBOL\s+(\S+)(.*)$)re"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fontSwitch(QStringLiteral(R"re(\\f\s+(?:"([^"]*)"|(\S+)))re"));
    static const QRegularExpression sizeSwitch(QStringLiteral(R"re(\\s\s+(\d+))re"));
    const QRegularExpressionMatch match = pattern.match(instruction);
    bool ok = false;
    const int code = match.hasMatch() ? match.captured(1).toInt(&ok, 0) : 0;
    if (!ok || code <= 0 || code > 0xFFFF)
        return;
    const QString switches = match.captured(2);
    GroupState &s = state();
    const CharState outer = s.chars;
    if (const QRegularExpressionMatch font = fontSwitch.match(switches); font.hasMatch()) {
        const QString name = font.captured(1).isEmpty() ? font.captured(2) : font.captured(1);
        for (auto it = m_fonts.cbegin(); it != m_fonts.cend(); ++it) {
            if (it->name.compare(name, Qt::CaseInsensitive) == 0) {
                s.chars.font = it.key();
                break;
            }
        }
    }
    if (const QRegularExpressionMatch size = sizeSwitch.match(switches); size.hasMatch())
        s.chars.halfPoints = std::clamp(size.captured(1).toInt() * 2, 2, 3276);
    appendUnicode(code);
    s.chars = outer;
}

void Parser::beginNote()
{
    state().chars.note = Footnote;
    appendBracket(u'[', Footnote);
    m_noteDepth = m_stack.size();
    m_noteFresh = true;
    m_noteSpace = false;
}

void Parser::endNote(quint8 kind)
{
    m_noteDepth = 0;
    m_noteFresh = m_noteSpace = false;
    appendBracket(u']', kind);
}

// Drops the leading spaces of a note's text and puts back a paragraph break as a space; false
// when nothing is left.
bool Parser::noteText(QByteArrayView &bytes)
{
    if (m_noteFresh) {
        while (!bytes.isEmpty() && (bytes.front() == ' ' || bytes.front() == '\t'))
            bytes = bytes.sliced(1);
        if (bytes.isEmpty())
            return false;
        m_noteFresh = false;
    }
    if (std::exchange(m_noteSpace, false))
        appendChar(u' ');
    return true;
}

// The brackets around a note are in the text's own position, not in its mark's superscript.
void Parser::appendBracket(char16_t c, quint8 note)
{
    CharState &chars = state().chars;
    const CharState saved = chars;
    chars.vertical = 0;
    chars.note = note;
    appendChar(c);
    chars = saved;
}

QStringList Parser::leftOut() const
{
    QStringList parts;
    if (m_leftOut & HeadersFooters)
        parts << QStringLiteral("headers and footers");
    if (m_leftOut & Comments)
        parts << QStringLiteral("comments");
    if (m_leftOut & Drawings)
        parts << QStringLiteral("drawings");
    if (m_leftOut & Pictures)
        parts << QStringLiteral("pictures");
    if (m_leftOut & WordBorders)
        parts << QStringLiteral("borders around words");
    if (m_leftOut & BarBorders)
        parts << QStringLiteral("bars beside paragraphs");
    return parts;
}

void Parser::pictureWord(Word word, const Token &token)
{
    // What a picture the editor cannot draw needs to be written back as it was.
    static const QSet<QByteArrayView> kept
        = { "pngblip", "jpegblip", "wmetafile", "emfblip", "pmmetafile", "macpict", "dibitmap", "wbitmap",
              "wbmbitspixel", "wbmplanes", "wbmwidthbytes", "picw", "pich", "picwgoal", "pichgoal",
              "picscalex", "picscaley", "piccropl", "piccropr", "piccropt", "piccropb", "picbmp", "picbpp" };
    if (kept.contains(token.data))
        keepWord(m_picture.words, token, clampTwips(token.param), 255);
    const int param = token.param;
    switch (word) {
    case Word::PngBlip:
        m_picture.kind = 1;
        break;
    case Word::JpegBlip:
        m_picture.kind = 2;
        break;
    case Word::PicW:
        m_picture.width = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::PicH:
        m_picture.height = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::PicWGoal:
        m_picture.goalWidth = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::PicHGoal:
        m_picture.goalHeight = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::PicScaleX:
        m_picture.scaleX = std::clamp(param, 1, 1000);
        break;
    case Word::PicScaleY:
        m_picture.scaleY = std::clamp(param, 1, 1000);
        break;
    default:
        break;
    }
}

void Parser::pnWord(Word word, int param)
{
    ParaState &p = state().para;
    switch (word) {
    case Word::PnLevelBullet:
        p.pnLevel = 1;
        p.pnStyle = QTextListFormat::ListDisc;
        break;
    case Word::PnLevelBody:
        p.pnLevel = 1;
        break;
    case Word::PnLevelContinue:
        // A paragraph that continues an item: no number of its own.
        p.pnLevel = 0;
        break;
    case Word::PnLevel:
        p.pnLevel = std::clamp(param, 1, kMaxListLevels);
        break;
    case Word::PnDecimal:
        p.pnStyle = QTextListFormat::ListDecimal;
        break;
    case Word::PnUpperRoman:
        p.pnStyle = QTextListFormat::ListUpperRoman;
        break;
    case Word::PnLowerRoman:
        p.pnStyle = QTextListFormat::ListLowerRoman;
        break;
    case Word::PnUpperLetter:
        p.pnStyle = QTextListFormat::ListUpperAlpha;
        break;
    case Word::PnLowerLetter:
        p.pnStyle = QTextListFormat::ListLowerAlpha;
        break;
    case Word::PnStart:
        p.pnStart = std::clamp(param, 0, 32767);
        break;
    default:
        break;
    }
}

void Parser::finishFontEntry()
{
    if (m_fontEntry.index >= 0) {
        m_decoder.decode(m_fontEntry.codePage, m_fontEntry.bytes, m_fontEntry.name);
        m_fonts.insert(m_fontEntry.index, { m_fontEntry.name.trimmed(), m_fontEntry.codePage });
    }
    m_fontEntry = FontEntry();
}

void Parser::finishColorEntry()
{
    if (m_colors.size() < 1024) {
        if (m_red < 0 && m_green < 0 && m_blue < 0)
            m_colors.emplace_back();
        else
            m_colors.emplace_back(QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
    }
    m_red = m_green = m_blue = -1;
}

void Parser::finishPicture()
{
    Picture picture = std::move(m_picture);
    m_picture = Picture();
    const Destination outer = state().destination;
    // A header is not shown: its pictures are kept as read, for the save.
    const bool inPageText = bool(m_pageText.document);
    if (outer != Destination::Normal || state().chars.hidden)
        return;
    const QByteArray data = picture.binary.isEmpty() ? QByteArray::fromHex(picture.hex) : picture.binary;
    QImage image;
    const bool shown = picture.kind != 0 && image.loadFromData(data, picture.kind == 1 ? "PNG" : "JPEG");
    if (data.isEmpty() || (!shown && (picture.goalWidth <= 0 || picture.goalHeight <= 0))) {
        m_leftOut |= Pictures;
        return;
    }
    QTextImageFormat format;
    const qreal width = picture.goalWidth > 0 ? twipsToUnits(picture.goalWidth) : qreal(image.width());
    const qreal height = picture.goalHeight > 0 ? twipsToUnits(picture.goalHeight) : qreal(image.height());
    format.setWidth(width * picture.scaleX / 100);
    format.setHeight(height * picture.scaleY / 100);
    if (!shown || inPageText) {
        // A kind the editor cannot draw keeps its place as a box of its size; it goes back into
        // the file as it came.
        format.setProperty(kPictureDataProperty, data);
        format.setProperty(kPictureWordsProperty, QString::fromLatin1(picture.words));
    }
    if (!inPageText) {
        const QString name = nextImageName();
        m_cursor.document()->addResource(
            QTextDocument::ImageResource, QUrl(name), shown ? image : placeholderImage());
        format.setName(name);
    }

    beforeContent();
    flushRun();
    ++m_contentCount;
    m_builder.insertImage(format);
}

QTextCharFormat Parser::charFormat(const CharState &c)
{
    if (m_cacheValid && c == m_cachedState)
        return m_cachedFormat;
    QTextCharFormat f;
    if (const int font = c.font >= 0 ? c.font : m_defaultFont; font >= 0) {
        const auto it = m_fonts.constFind(font);
        if (it != m_fonts.cend() && !it->name.isEmpty())
            f.setFontFamilies({ it->name });
    }
    if (c.halfPoints > 0)
        f.setFontPointSize(c.halfPoints / 2.0);
    if (c.bold)
        f.setFontWeight(QFont::Bold);
    if (c.italic)
        f.setFontItalic(true);
    if (c.underline)
        setUnderline(f, c.underline);
    if (c.strike)
        f.setFontStrikeOut(true);
    if (c.caps)
        f.setFontCapitalization(QFont::AllUppercase);
    else if (c.smallCaps)
        f.setFontCapitalization(QFont::SmallCaps);
    if (c.vertical > 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (c.vertical < 0)
        f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // Index 0 of a colour table is usually "auto": no colour of its own.
    if (c.foreground >= 0 && size_t(c.foreground) < m_colors.size() && m_colors[c.foreground])
        f.setForeground(*m_colors[c.foreground]);
    if (c.background > 0 && size_t(c.background) < m_colors.size() && m_colors[c.background])
        f.setBackground(*m_colors[c.background]);
    if (c.effects)
        f.setProperty(kTextEffectsProperty, int(c.effects));
    if (c.kerning >= 0) {
        f.setProperty(kKerningProperty, c.kerning);
        f.setFontKerning(c.kerning > 0);
    }
    if (c.raise != 0) {
        // Qt offsets the baseline by a share of the font size, the file by half-points.
        f.setProperty(kRaiseProperty, c.raise);
        f.setBaselineOffset(100.0 * c.raise / (c.halfPoints > 0 ? c.halfPoints : 24));
    }
    if (c.note)
        f.setProperty(kNoteProperty, int(c.note));
    m_cachedState = c;
    m_cachedFormat = f;
    m_cacheValid = true;
    return f;
}

QTextBlockFormat Parser::blockFormat(const ParaState &p, bool inList) const
{
    QTextBlockFormat f;
    if (p.alignment != Qt::AlignLeft)
        f.setAlignment(p.alignment);
    qreal left = twipsToUnits(p.leftIndent);
    qreal first = twipsToUnits(p.firstIndent);
    int lineStart = p.leftIndent + p.firstIndent;
    if (inList) {
        // The list's own indent already moves the item; the margin keeps only what lies beyond it.
        const ListSpec list = *listSpec(p);
        // The margin may be negative: a list at \li350 starts left of the list's own indent.
        const qreal listIndent = (list.level + 1) * m_cursor.document()->indentWidth();
        left -= listIndent;
        first = 0;
        lineStart = p.leftIndent;
        f.setProperty(kListFirstIndentProperty, p.firstIndent);
    }
    if (left != 0)
        f.setLeftMargin(left);
    if (first != 0)
        f.setTextIndent(first);
    if (p.rightIndent != 0)
        f.setRightMargin(twipsToUnits(p.rightIndent));
    if (p.spaceBefore != 0)
        f.setTopMargin(twipsToUnits(p.spaceBefore));
    if (p.spaceAfter != 0)
        f.setBottomMargin(twipsToUnits(p.spaceAfter));
    if (p.lineSpacing != 0) {
        // \sl counts twips; with \slmult1 it counts 240ths of single spacing. Negative means "exactly".
        if (p.lineMultiple && p.lineSpacing > 0) {
            if (p.lineSpacing != 240)
                f.setLineHeight(p.lineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        } else if (p.lineSpacing > 0) {
            f.setLineHeight(twipsToUnits(p.lineSpacing), QTextBlockFormat::MinimumHeight);
        } else {
            f.setLineHeight(twipsToUnits(-p.lineSpacing), QTextBlockFormat::FixedHeight);
        }
    }
    if (p.pageBreakBefore)
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (p.keepTogether)
        f.setNonBreakableLines(true);
    if (p.keepWithNext)
        f.setProperty(kKeepWithNextProperty, true);
    if (p.autoSpacing != 0)
        f.setProperty(kAutoSpacingProperty, p.autoSpacing);
    if (p.widowControl >= 0)
        f.setProperty(kWidowControlProperty, p.widowControl == 1);
    QByteArray stopsBefore;
    setTabStops(f, layoutTabStops(p, lineStart, inList, stopsBefore));
    if (!stopsBefore.isEmpty())
        f.setProperty(kStopsBeforeLineProperty, QString::fromLatin1(stopsBefore));
    setParagraphBorders(f, p.borders);
    if (!p.frame.isEmpty() && p.tableDepth == 0)
        f.setProperty(kFrameProperty, QString::fromLatin1(p.frame));
    return f;
}

std::optional<ListSpec> Parser::listSpec(const ParaState &p) const
{
    ListSpec list;
    if (p.listOverride > 0) {
        list.level = p.listLevel;
        const auto over = m_overrides.constFind(p.listOverride);
        // A list the file does not name in its tables is no list, as LibreOffice shows it: the
        // paragraph's own text holds its label, if any ("10.<tab>").
        if (over == m_overrides.cend())
            return std::nullopt;
        const auto levels = m_listLevels.constFind(*over);
        int format = 23;
        if (levels != m_listLevels.cend() && size_t(list.level) < levels->size()) {
            format = levels->at(list.level).numberFormat;
            list.start = levels->at(list.level).start;
            list.numberAlignment = levels->at(list.level).alignment;
            setMarker(list, levels->at(list.level).text, format == 23);
        }
        if (format == 255) // "no number": Word shows a plain paragraph
            return std::nullopt;
        list.style = styleForNumberFormat(format, list.level);
        list.key = (quint64(1) << 60) | (quint64(uint(p.listOverride)) << 8) | quint64(list.level);
        return list;
    }
    if (p.pnLevel > 0) {
        list.level = p.pnLevel - 1;
        list.style = p.pnStyle;
        list.start = p.pnStart;
        if (p.pnStyle == QTextListFormat::ListDisc) {
            setBullet(list, p.pnBefore);
        } else if (!p.pnBefore.isEmpty() || !p.pnAfter.isEmpty()) {
            list.affixes = true;
            list.prefix = p.pnBefore;
            list.suffix = p.pnAfter;
        }
        list.key = (quint64(2) << 60) | (m_pnSequence << 8) | quint64(list.level);
        return list;
    }
    return std::nullopt;
}

} // namespace rtf
