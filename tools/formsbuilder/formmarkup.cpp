#include "formmarkup.h"

#include "rtfunits.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>
#include <optional>

namespace formmarkup {

namespace {

constexpr int kHalfInchTwips = 720;
constexpr int kThreeInchesTwips = 4320;
constexpr int kTwipsPerInch = 1440;
constexpr int kMaxSignatures = 3;
// A signature line leaves this much of its column free, so that neighbouring lines stay apart.
constexpr double kSignatureGapInches = 0.5;
constexpr double kPointsPerInch = 72;

// Times New Roman's underscore is half an em: 12 to the inch at 12 points.
double underscoresPerInch(double pointSize)
{
    return kPointsPerInch / (pointSize / 2);
}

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

QTextCharFormat baseFormat(double pointSize)
{
    QTextCharFormat format;
    format.setFontFamilies({ QStringLiteral("Times New Roman") });
    format.setFontPointSize(pointSize);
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

// The stops of a "{tabs: S S ...}" list: each S is inches from the left margin, after an optional
// kind letter c (centre), r (right) or d (decimal point).
std::optional<QList<QTextOption::Tab>> parseTabStops(QStringView list, double textWidthInches, QString &error)
{
    QList<QTextOption::Tab> tabs;
    qreal previous = 0;
    for (const QStringView stop : list.split(u' ', Qt::SkipEmptyParts)) {
        QTextOption::Tab tab;
        QStringView number = stop;
        switch (stop.front().unicode()) {
        case 'c':
            tab.type = QTextOption::CenterTab;
            break;
        case 'r':
            tab.type = QTextOption::RightTab;
            break;
        case 'd':
            tab.type = QTextOption::DelimiterTab;
            tab.delimiter = QChar('.');
            break;
        default:
            break;
        }
        if (tab.type != QTextOption::LeftTab)
            number = stop.sliced(1);
        bool ok = !number.isEmpty() && (number.front().isDigit() || number.front() == u'.');
        const double inches = ok ? number.toDouble(&ok) : 0;
        if (!ok || !std::isfinite(inches) || inches <= 0) {
            error = "tab stop \"" + stop.toString() + "\" is not a position in inches";
            return std::nullopt;
        }
        if (inches > textWidthInches) {
            error = "tab stop \"" + stop.toString() + "\" lies beyond the text width ("
                + QString::number(textWidthInches) + " inches)";
            return std::nullopt;
        }
        tab.position = rtf::twipsToUnits(qRound(inches * kTwipsPerInch));
        if (tab.position <= previous) {
            error = "tab stop \"" + stop.toString() + "\" does not lie right of the one before it";
            return std::nullopt;
        }
        previous = tab.position;
        tabs.append(tab);
    }
    if (tabs.isEmpty()) {
        error = "\"{tabs:\" names no tab stop";
        return std::nullopt;
    }
    return tabs;
}

// A "%% Label | Label" block: a signature line over each label's column and the label centred
// under it. One label takes the right half of the text width; two or three share it equally.
struct SignatureBlock {
    QList<QTextOption::Tab> stops;
    QString lines;
    QString labels;
};

std::optional<SignatureBlock> parseSignatureBlock(QStringView rest, const Layout &layout, QString &error)
{
    const QList<QStringView> labels = rest.split(u" | ");
    if (labels.size() > kMaxSignatures) {
        error = "a signature block has at most " + QString::number(kMaxSignatures) + " labels";
        return std::nullopt;
    }
    SignatureBlock block;
    const bool single = labels.size() == 1;
    const double column = layout.textWidthInches / (single ? 2 : labels.size());
    const QString line(
        int((column - kSignatureGapInches) * underscoresPerInch(layout.pointSize)), QChar('_'));
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QStringView label = labels[i].trimmed();
        if (label.isEmpty() || label.contains(u'\t') || label.contains(u"\\t")) {
            error = "a signature block's label is empty or holds a tab";
            return std::nullopt;
        }
        const double centre = column * ((single ? 1 : i) + 0.5);
        block.stops.append({ rtf::twipsToUnits(qRound(centre * kTwipsPerInch)), QTextOption::CenterTab });
        block.lines += QChar('\t') + line;
        block.labels += QChar('\t') + label.toString();
    }
    return block;
}

class Renderer {
public:
    explicit Renderer(QTextDocument &document)
        : m_cursor(&document)
    {
    }

    void addParagraph(const QTextBlockFormat &block, const QTextCharFormat &format, QStringView text)
    {
        if (m_first) {
            m_cursor.setBlockFormat(block);
            m_cursor.setBlockCharFormat(format);
            m_first = false;
        } else {
            m_cursor.insertBlock(block, format);
        }
        insertInline(m_cursor, text, format);
    }

private:
    QTextCursor m_cursor;
    bool m_first = true;
};

} // namespace

QStringList render(const QString &body, QTextDocument &document, int firstLine, const Layout &layout)
{
    document.clear();
    const QTextCharFormat base = baseFormat(layout.pointSize);
    document.setDefaultFont(base.font());
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(rtf::twipsToUnits(kHalfInchTwips));
    document.setDefaultTextOption(option);

    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QChar('\n')))
        text.chop(1);
    const QStringList lines = text.split(QChar('\n'));

    QStringList errors;
    Renderer renderer(document);
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QString &line = lines[number];
        QString error;
        const auto report
            = [&] { errors.append(QStringLiteral("line %1: %2").arg(firstLine + number).arg(error)); };

        if (line.startsWith(u"%% ") || line == u"%%") {
            const std::optional<SignatureBlock> signatures
                = parseSignatureBlock(QStringView(line).sliced(2), layout, error);
            if (!signatures) {
                report();
                continue;
            }
            QTextBlockFormat block;
            block.setAlignment(Qt::AlignLeft);
            block.setTabPositions(signatures->stops);
            renderer.addParagraph(block, base, signatures->lines);
            renderer.addParagraph(block, base, signatures->labels);
            continue;
        }

        auto [style, content] = styleOf(line);
        QTextBlockFormat block;
        block.setAlignment(style.alignment);
        block.setLeftMargin(rtf::twipsToUnits(style.leftMarginTwips));
        block.setTextIndent(rtf::twipsToUnits(style.firstLineTwips));
        if (content.startsWith(u"{tabs:")) {
            const qsizetype close = content.indexOf(u'}');
            std::optional<QList<QTextOption::Tab>> stops;
            // Word counts stops from the margin, Qt from the paragraph's indent: on an indented
            // line the two would disagree.
            if (style.leftMarginTwips != 0 || style.firstLineTwips != 0)
                error = "\"{tabs: ...}\" needs a line without indent (no prefix, <, ^ or #)";
            else if (close < 0 || (close + 1 < content.size() && content[close + 1] != u' '))
                error = "\"{tabs: ...}\" must end with \"}\" and a space";
            else
                stops = parseTabStops(content.sliced(6, close - 6), layout.textWidthInches, error);
            if (!stops) {
                report();
                continue;
            }
            block.setTabPositions(*stops);
            content = content.sliced(std::min(close + 2, content.size()));
        }
        QTextCharFormat format = base;
        if (style.bold)
            format.setFontWeight(QFont::Bold);
        renderer.addParagraph(block, format, content);
    }
    return errors;
}

} // namespace formmarkup
