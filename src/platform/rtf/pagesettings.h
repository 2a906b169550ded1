#pragma once

class QTextDocument;

namespace rtf {

// Page size and margins an RTF document carries (\paperw \paperh \margl \margr \margt \margb), in twips.
struct PageSettings {
    int paperWidth = 0;
    int paperHeight = 0;
    int marginLeft = 0;
    int marginRight = 0;
    int marginTop = 0;
    int marginBottom = 0;

    bool isEmpty() const
    {
        return paperWidth == 0 && paperHeight == 0 && marginLeft == 0 && marginRight == 0 && marginTop == 0
            && marginBottom == 0;
    }
    bool operator==(const PageSettings &) const = default;
};

// The settings travel with the document they were read from, so that writing it back keeps them.
PageSettings pageSettings(const QTextDocument &document);
void setPageSettings(QTextDocument &document, const PageSettings &settings);

} // namespace rtf
