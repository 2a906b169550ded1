#include "formmarkup.h"
#include "librarysource.h"
#include "rtfreader.h"
#include "tabstops.h"

#include "testpaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <optional>

// Every delivered form laid out at the default page's text width: the labels of a signature
// block stand under their lines and the columns of consecutive tabbed lines start together.
namespace {

constexpr qreal kUnitsPerInch = 96;
constexpr qreal kTolerance = 1.5; // layout units (pixels at 96 dpi)

// A piece of a paragraph between tabs, where the layout put it.
struct Segment {
    QString text;
    qreal left = 0;
    qreal right = 0;
    qreal anchor = 0; // the x the piece is aligned on: its start, centre or end
    bool onDefaultStop = false; // placed by a tab, but on none of its paragraph's own stops
    bool rule = false; // a signature or fill-in line: underscores only
};

struct Paragraph {
    QString text;
    QList<Segment> segments;
    bool tabbed = false;
    bool wraps = false;
    bool rightHalf = false; // set from the middle of the page: a signature or counsel's block
};

qreal middle(const Segment &segment)
{
    return (segment.left + segment.right) / 2;
}

// The position of the paragraph's own stop that placed a piece after a tab, if any.
std::optional<qreal> stopOf(const Segment &segment, const QList<QTextOption::Tab> &stops, qreal margin)
{
    for (const QTextOption::Tab &stop : stops) {
        const qreal at = stop.position + margin;
        switch (stop.type) {
        case QTextOption::CenterTab:
            if (qAbs(middle(segment) - at) < kTolerance)
                return at;
            break;
        case QTextOption::RightTab:
            if (qAbs(segment.right - at) < kTolerance)
                return at;
            break;
        case QTextOption::DelimiterTab:
            if (segment.left < at && segment.right >= at - kTolerance)
                return at;
            break;
        case QTextOption::LeftTab:
            if (qAbs(segment.left - at) < kTolerance)
                return at;
            break;
        }
    }
    return std::nullopt;
}

Paragraph measure(const QTextBlock &block)
{
    Paragraph paragraph;
    paragraph.text = block.text();
    paragraph.tabbed = paragraph.text.contains('\t');
    const QTextLayout *layout = block.layout();
    paragraph.wraps = layout->lineCount() > 1;
    const qreal margin = block.blockFormat().leftMargin();
    paragraph.rightHalf = margin >= 3 * kUnitsPerInch - kTolerance;
    qsizetype start = 0;
    for (const QString &part : paragraph.text.split('\t')) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) {
            const int from = int(start + part.indexOf(trimmed.front()));
            const int to = int(from + trimmed.size());
            const QTextLine line = layout->lineForTextPosition(from);
            Segment segment;
            segment.text = trimmed;
            segment.left = line.cursorToX(from);
            segment.right = line.cursorToX(to);
            segment.rule = trimmed.count('_') == trimmed.size();
            segment.anchor = segment.left;
            if (from > 0 && paragraph.text[from - 1] == '\t') {
                const std::optional<qreal> stop = stopOf(segment, block.blockFormat().tabPositions(), margin);
                segment.anchor = stop.value_or(segment.left);
                segment.onDefaultStop = !stop;
            }
            paragraph.segments.append(segment);
        }
        start += part.size() + 1;
    }
    return paragraph;
}

// The faults of one laid-out form, each naming its paragraph.
QStringList layoutFaults(const QTextDocument &document)
{
    QList<Paragraph> paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs.append(measure(block));

    QStringList faults;
    const auto fault = [&](const Paragraph &paragraph, const QString &what) {
        faults.append("\"" + QString(paragraph.text).replace('\t', "\\t") + "\": " + what);
    };
    // Half-inch default stops line pieces up only by the luck of the font's widths.
    const auto ownStops = [&](const Paragraph &paragraph) {
        for (const Segment &segment : paragraph.segments) {
            if (segment.onDefaultStop)
                fault(paragraph,
                    "\"" + segment.text + "\" stands on a default tab stop, not one of its line's own");
        }
    };
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        const Paragraph &current = paragraphs[i];
        if (current.tabbed && current.wraps)
            fault(current, "a tabbed line wraps, so its columns break");
        if (current.rightHalf && current.wraps && current.text.contains("__"))
            fault(current, "a line of the block on the right half wraps");
        if (i + 1 == paragraphs.size())
            break;
        const Paragraph &next = paragraphs[i + 1];
        const QList<Segment> &above = current.segments;
        const QList<Segment> &below = next.segments;

        // A signature block: lines over labels, one label to each line.
        const bool rules = !above.isEmpty()
            && std::all_of(above.begin(), above.end(), [](const Segment &s) { return s.rule; });
        const bool labels = !below.isEmpty()
            && std::none_of(below.begin(), below.end(), [](const Segment &s) { return s.rule; });
        const bool signatures = rules && labels && above.size() == below.size();
        if (signatures) {
            ownStops(current);
            ownStops(next);
            for (qsizetype k = 0; k < above.size(); ++k) {
                const qreal centre = middle(below[k]);
                if (centre < above[k].left - kTolerance || centre > above[k].right + kTolerance)
                    fault(next,
                        QStringLiteral("label \"%1\" is centred at %2 px, outside its line (%3 to %4 px)")
                            .arg(below[k].text)
                            .arg(centre, 0, 'f', 0)
                            .arg(above[k].left, 0, 'f', 0)
                            .arg(above[k].right, 0, 'f', 0));
            }
        }

        // Columns: consecutive tabbed lines with as many pieces align each piece on one x.
        if (!signatures && current.tabbed && next.tabbed && above.size() == below.size()
            && above.size() > 1) {
            ownStops(current);
            ownStops(next);
            for (qsizetype k = 0; k < above.size(); ++k) {
                if (qAbs(above[k].anchor - below[k].anchor) > kTolerance)
                    fault(next,
                        QStringLiteral("column %1 (\"%2\") is at %3 px, the line above has it at %4 px")
                            .arg(k + 1)
                            .arg(below[k].text)
                            .arg(below[k].anchor, 0, 'f', 0)
                            .arg(above[k].anchor, 0, 'f', 0));
            }
        }
    }
    faults.removeDuplicates(); // a line is checked with the line above it and with the one below
    return faults;
}

QStringList layoutFaultsOf(
    const QString &markup, const formmarkup::Layout &layout = formmarkup::kDefaultLayout)
{
    QTextDocument document;
    formmarkup::render(markup, document, 1, layout);
    document.setDocumentMargin(0);
    document.setTextWidth(layout.textWidthInches * kUnitsPerInch);
    document.size(); // lays the whole document out
    return layoutFaults(document);
}

const formmarkup::Layout &layoutOf(const FormSource &form)
{
    return form.court ? formmarkup::kCourtLayout : formmarkup::kDefaultLayout;
}

// The form as the program opens it: its stored RTF through the reader that fills the editor.
QStringList layoutFaultsOfRtf(const QByteArray &rtfText, double textWidthInches)
{
    QTextDocument document;
    if (!rtf::read(rtfText, document).ok)
        return { QStringLiteral("the RTF does not read") };
    document.setDocumentMargin(0);
    document.setTextWidth(textWidthInches * kUnitsPerInch);
    document.size();
    return layoutFaults(document);
}

TEST(LibraryLayout, TheCheckFindsMisalignedLabelsAndColumns)
{
    struct Case {
        const char *markup;
        const char *fault; // empty: lined up
    };
    const QList<Case> cases {
        { "%% Vendor | Vendee", "" },
        { "%% The Chairman of the Board of Directors of the Corporation | Witness | Witness",
            "label \"Witness\" is centred at" },
        { "< ____________________________\\t\\t\\t____________________________\n"
          "< \\tVendor\\t\\t\\t\\t\\t\\t\\tVendee",
            "\"Vendee\" stands on a default tab stop" },
        { "< ______________\\t\\t\\t______________\n< \\t\\tVendor\\t\\t\\t\\t\\t\\t\\tVendee",
            "label \"Vendor\" is centred at" },
        { "|| ______________________\n|| Affiant", "" },
        { "< Name:\\t____\n< Address:\\t____",
            "column 2 (\"____\") is at 96 px, the line above has it at 48 px" },
        { "< {tabs: 0.5 2.5 2.75} \\tPlate No.\\t:\\t____\n"
          "< {tabs: 0.5 2.5 2.75} \\tCertificate of Reg. No.\\t:\\t____",
            "" },
        { "< {tabs: 1.75 r6.5} Name:\\t____\\tPhp 1.00\n< {tabs: 1.75 r6.5} Address:\\t____\\tPhp 100.00",
            "" },
        { "< {tabs: 1 2} \\tone\\ttwo words that run on past the right margin of the text, wrapping the "
          "line so its columns break apart",
            "wraps" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.markup);
        const QStringList faults = layoutFaultsOf(QString::fromUtf8(c.markup));
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
            continue;
        }
        ASSERT_FALSE(faults.isEmpty());
        EXPECT_TRUE(faults.join('\n').contains(c.fault)) << faults.join('\n').toStdString();
    }
}

TEST(LibraryLayout, EveryDeliveredFormLinesUpItsSignatureBlocksAndColumns)
{
    const LibrarySource library = readLibrarySource(QDir(testpaths::sourceDir()).filePath("data"));
    ASSERT_EQ(library.errors, QStringList());
    ASSERT_FALSE(library.forms.isEmpty());
    int faulty = 0;
    for (const FormSource &form : library.forms) {
        if (form.markup.isEmpty())
            continue;
        const QStringList faults = layoutFaultsOf(form.markup, layoutOf(form));
        if (!faults.isEmpty())
            ++faulty;
        EXPECT_TRUE(faults.isEmpty())
            << form.file.toStdString() << "\n  " << faults.join("\n  ").toStdString();
    }
    EXPECT_EQ(faulty, 0);
}

// What the user sees: the RTF the build stores, read back the way the editor reads it, keeps every
// signature block and column lined up.
TEST(LibraryLayout, EveryStoredFormReadsBackLinedUp)
{
    const LibrarySource library = readLibrarySource(QDir(testpaths::sourceDir()).filePath("data"));
    ASSERT_EQ(library.errors, QStringList());
    for (const FormSource &form : library.forms) {
        const QStringList faults = layoutFaultsOfRtf(form.rtf, layoutOf(form).textWidthInches);
        EXPECT_TRUE(faults.isEmpty())
            << form.file.toStdString() << "\n  " << faults.join("\n  ").toStdString();
    }
}

} // namespace

namespace {

// The x of every ")" that closes a venue line ("REPUBLIC OF THE PHILIPPINES )", "CITY OF ___ ) S.S.").
QList<qreal> venueColumns(const QTextDocument &document)
{
    static const QRegularExpression venue(R"([\t ]\)( S\.S\.)?$)");
    QList<qreal> columns;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QRegularExpressionMatch found = venue.match(text);
        if (!found.hasMatch())
            continue;
        const int at = int(found.capturedStart()) + 1;
        columns.append(block.layout()->lineForTextPosition(at).cursorToX(at));
    }
    return columns;
}

QString venueFault(const QList<qreal> &columns)
{
    if (columns.isEmpty())
        return {};
    for (const qreal x : columns) {
        if (qAbs(x - columns.front()) > kTolerance)
            return QStringLiteral("the venue's \")\" stand at %1 and %2 px").arg(columns.front()).arg(x);
    }
    return {};
}

} // namespace

// The venue block stands on a tab stop, so its ")" form one column whatever the font's widths: a
// form's on its own stop, a clause's (plain text, put where the user inserts it) on the editor's
// default half-inch stops.
TEST(LibraryLayout, VenueBlocksStandInOneColumn)
{
    const LibrarySource library = readLibrarySource(QDir(testpaths::sourceDir()).filePath("data"));
    ASSERT_EQ(library.errors, QStringList());
    static const QRegularExpression spaced(R"(\S \)( S\.S\.)?$)", QRegularExpression::MultilineOption);
    int venues = 0;
    for (const FormSource &form : library.forms) {
        EXPECT_FALSE(form.markup.contains(spaced))
            << form.file.toStdString() << ": a venue aligned with spaces";
        QTextDocument document;
        if (!rtf::read(form.rtf, document).ok)
            continue;
        document.setTextWidth(layoutOf(form).textWidthInches * kUnitsPerInch);
        document.size(); // lays the whole document out
        const QList<qreal> columns = venueColumns(document);
        venues += columns.isEmpty() ? 0 : 1;
        EXPECT_EQ(venueFault(columns), QString()) << form.file.toStdString();
    }
    for (const ClauseSource &clause : library.clauses) {
        const QString name = clause.table + "/" + clause.key;
        EXPECT_FALSE(clause.content.contains(spaced))
            << name.toStdString() << ": a venue aligned with spaces";
        QTextDocument document;
        rtf::setDefaultTabTwips(document);
        QTextCharFormat format;
        format.setFontFamilies({ QStringLiteral("Times New Roman") });
        format.setFontPointSize(12);
        QTextCursor(&document).insertText(clause.content, format);
        document.setTextWidth(formmarkup::kTextWidthInches * kUnitsPerInch);
        document.size();
        const QList<qreal> columns = venueColumns(document);
        venues += columns.isEmpty() ? 0 : 1;
        EXPECT_EQ(venueFault(columns), QString()) << name.toStdString();
    }
    EXPECT_GE(venues, 40);
}

// A paper filed in court (it addresses the court, asks a hearing, or is signed by counsel for a
// party) is set for the court's page: 14 points, its columns within a 6.0-inch text width, which
// the layout checks above hold it to.
TEST(LibraryLayout, CourtPapersAreSetForTheCourtsPage)
{
    const LibrarySource library = readLibrarySource(QDir(testpaths::sourceDir()).filePath("data"));
    ASSERT_EQ(library.errors, QStringList());
    static const QRegularExpression court(
        R"(Honorable Court|\(NOTICE OF HEARING\)|\(EXPLANATION\)|)"
        R"(Counsel for the (Plaintiff|Defendant|Petitioner|Accused|Respondent)s?\b)",
        QRegularExpression::CaseInsensitiveOption);
    int papers = 0;
    for (const FormSource &form : library.forms) {
        SCOPED_TRACE(form.file.toStdString());
        // The NLRC and the Department of Justice are not courts: their papers keep the ordinary page.
        const bool filedInCourt = form.text.contains(court) && !form.text.contains("NLRC")
            && !form.text.contains("DEPARTMENT OF JUSTICE");
        if (filedInCourt) {
            EXPECT_TRUE(form.court) << "a court paper without \"Paper: court\"";
        }
        if (!form.court)
            continue;
        ++papers;
        QTextDocument document;
        ASSERT_TRUE(rtf::read(form.rtf, document).ok);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().text().trimmed().isEmpty())
                    continue;
                EXPECT_EQ(it.fragment().charFormat().fontPointSize(), formmarkup::kCourtLayout.pointSize)
                    << it.fragment().text().toStdString();
            }
        }
    }
    EXPECT_GE(papers, 55);
}
