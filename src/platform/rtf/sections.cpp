#include "sections.h"

#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellSections";
} // namespace

bool isSectionWord(QByteArrayView name)
{
    static const QSet<QByteArray> words {
        "sbknone",
        "sbkcol",
        "sbkpage",
        "sbkeven",
        "sbkodd", // how the section starts
        "pgwsxn",
        "pghsxn",
        "marglsxn",
        "margrsxn",
        "margtsxn",
        "margbsxn",
        "guttersxn",
        "lndscpsxn",
        "headery",
        "footery",
        "titlepg",
        "vertalt",
        "vertalb",
        "vertalc",
        "vertalj",
        "endnhere",
        "pgnrestart",
        "pgncont",
        "pgnstarts",
        "pgndec",
        "pgnucrm",
        "pgnlcrm",
        "pgnucltr",
        "pgnlcltr",
        "pgnx",
        "pgny",
        "cols",
        "colsx",
        "colno",
        "colsr",
        "colw",
        "linebetcol",
        "linemod",
        "linex",
        "linestarts",
        "linerestart",
        "lineppage",
        "linecont",
        "ltrsect",
        "rtlsect",
        "sectunlocked",
    };
    return words.contains(QByteArray::fromRawData(name.data(), name.size()));
}

bool runsOn(const Section &section)
{
    for (const char *word : { "\\sbknone", "\\sbkcol" }) {
        const qsizetype at = section.words.indexOf(word);
        // Not the start of a longer word.
        const qsizetype end = at + qsizetype(qstrlen(word));
        if (at >= 0 && (end == section.words.size() || !QChar::isLetter(uchar(section.words[end]))))
            return true;
    }
    return false;
}

QList<Section> sections(const QTextDocument &document)
{
    return document.property(kProperty).value<QList<Section>>();
}

void setSections(QTextDocument &document, const QList<Section> &list)
{
    document.setProperty(kProperty, list.isEmpty() ? QVariant() : QVariant::fromValue(list));
}

SectionStarts::SectionStarts(const QTextDocument &document)
    : m_sections(sections(document))
    , m_started(m_sections.size(), false)
{
}

const Section *SectionStarts::take(const QTextBlock &block)
{
    const int number = block.blockFormat().intProperty(kSectionProperty);
    if (number < 1 || number > m_sections.size() || m_started[number - 1])
        return nullptr;
    m_started[number - 1] = true;
    return &m_sections[number - 1];
}

} // namespace rtf
