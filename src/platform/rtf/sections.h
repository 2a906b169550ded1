#pragma once

#include "pagetexts.h"

#include <QByteArray>
#include <QList>
#include <QTextFormat>

class QTextBlock;
class QTextDocument;

namespace rtf {

// A section after the document's first, as the file had it. The editor shows a section that starts
// a page as a page break and one that runs on not at all; the section's own words (its break
// kind, page, margins, page numbers ...) and its headers and footers travel with the document so
// that saving writes the section back.
struct Section {
    QByteArray words; // the section's control words as read: "\\sbknone\\pgwsxn12240..."
    QList<PageText> texts; // its own headers and footers, empty ones included (they hide the last)
};

// Whether the section goes on from the page before (\sbknone, \sbkcol) rather than a new one.
bool runsOn(const Section &section);

// Block: the paragraph starts a later section; the value is its number in sections(), from 1. A
// paragraph split off keeps the number, and only the first paragraph that carries it starts the
// section, so an edit around the break neither loses nor doubles it.
constexpr int kSectionProperty = QTextFormat::UserProperty + 0x70;

// Whether a control word (without its backslash) describes a section rather than the text.
bool isSectionWord(QByteArrayView name);

QList<Section> sections(const QTextDocument &document);
void setSections(QTextDocument &document, const QList<Section> &sections);

// The sections a writer has yet to start, each once, at the first paragraph that carries it.
class SectionStarts {
public:
    explicit SectionStarts(const QTextDocument &document);
    // The section the block starts, or nullptr when it starts none or its section was started.
    const Section *take(const QTextBlock &block);

private:
    QList<Section> m_sections;
    QList<bool> m_started;
};

} // namespace rtf
