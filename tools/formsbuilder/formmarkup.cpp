#include "formmarkup.h"

#include "rtfunits.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace formmarkup {

namespace {

constexpr int kHalfInchTwips = 720;
constexpr int kThreeInchesTwips = 4320;

struct LineStyle {
    QStringView prefix;
    Qt::Alignment alignment;
    int leftMarginTwips;
    int firstLineTwips;
    bool bold;
};

// "||" before "|", so that the longer prefix wins.
constexpr LineStyle kStyles[] = {
    { u"#", Qt::AlignHCenter, 0, 0, true },
    { u"^", Qt::AlignHCenter, 0, 0, false },
    { u">", Qt::AlignJustify, 0, kHalfInchTwips, false },
    { u"||", Qt::AlignLeft, kThreeInchesTwips, 0, false },
    { u"|", Qt::AlignJustify, kHalfInchTwips, 0, false },
    { u"<", Qt::AlignLeft, 0, 0, false },
};
constexpr LineStyle kPlain { u"", Qt::AlignJustify, 0, 0, false };

// The style of a line and its text without the prefix; a prefix counts only when a space or the
// end of the line follows it.
std::pair<LineStyle, QStringView> styleOf(QStringView line)
{
    for (const LineStyle &style : kStyles) {
        if (!line.startsWith(style.prefix))
            continue;
        const QStringView rest = line.sliced(style.prefix.size());
        if (rest.isEmpty())
            return { style, rest };
        if (rest.front() == u' ')
            return { style, rest.sliced(1) };
    }
    return { kPlain, line };
}

QTextCharFormat baseFormat()
{
    QTextCharFormat format;
    format.setFontFamilies({ QStringLiteral("Times New Roman") });
    format.setFontPointSize(12);
    return format;
}

void insertInline(QTextCursor &cursor, QStringView text, QTextCharFormat format)
{
    struct Tag {
        QStringView open;
        QStringView close;
        void (*apply)(QTextCharFormat &, bool);
    };
    static const Tag tags[] = {
        { u"[b]", u"[/b]",
            [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); } },
        { u"[i]", u"[/i]", [](QTextCharFormat &f, bool on) { f.setFontItalic(on); } },
        { u"[u]", u"[/u]", [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); } },
    };
    const bool boldLine = format.fontWeight() == QFont::Bold;
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            cursor.insertText(run, format);
        run.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QStringView rest = text.sliced(i);
        bool matched = false;
        for (const Tag &tag : tags) {
            const bool opens = rest.startsWith(tag.open);
            if (opens || rest.startsWith(tag.close)) {
                flush();
                // A heading line stays bold after its own [/b].
                tag.apply(format, opens || (&tag == &tags[0] && boldLine));
                i += opens ? tag.open.size() : tag.close.size();
                matched = true;
                break;
            }
        }
        if (matched)
            continue;
        if (rest.startsWith(u"\\t")) {
            run += QChar('\t');
            i += 2;
            continue;
        }
        run += text[i];
        ++i;
    }
    flush();
}

} // namespace

void render(const QString &body, QTextDocument &document)
{
    document.clear();
    const QTextCharFormat base = baseFormat();
    document.setDefaultFont(base.font());
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(rtf::twipsToUnits(kHalfInchTwips));
    document.setDefaultTextOption(option);

    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QChar('\n')))
        text.chop(1);
    const QStringList lines = text.split(QChar('\n'));

    QTextCursor cursor(&document);
    bool first = true;
    for (const QString &line : lines) {
        const auto [style, content] = styleOf(line);
        QTextBlockFormat block;
        block.setAlignment(style.alignment);
        block.setLeftMargin(rtf::twipsToUnits(style.leftMarginTwips));
        block.setTextIndent(rtf::twipsToUnits(style.firstLineTwips));
        QTextCharFormat format = base;
        if (style.bold)
            format.setFontWeight(QFont::Bold);
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(format);
            first = false;
        } else {
            cursor.insertBlock(block, format);
        }
        insertInline(cursor, content, format);
    }
}

} // namespace formmarkup
