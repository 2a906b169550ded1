#include "documentpage.h"

#include <cmath>

namespace documentpage {

namespace {

constexpr double kTwipsPerInch = 1440;

int twips(double inches)
{
    return int(std::lround(inches * kTwipsPerInch));
}

} // namespace

PageSettings printedPage(const QTextDocument &document, const PageSettings &pageSetup)
{
    const rtf::PageSettings own = rtf::pageSettings(document);
    if (own.isEmpty())
        return pageSetup;
    const auto inches = [](int value) { return value / kTwipsPerInch; };
    return { inches(own.paperWidth), inches(own.paperHeight), inches(own.marginLeft), inches(own.marginRight),
        inches(own.marginTop), inches(own.marginBottom) };
}

void setOwnPage(QTextDocument &document, const PageSettings &page)
{
    rtf::setPageSettings(document,
        { twips(page.width), twips(page.height), twips(page.left), twips(page.right), twips(page.top),
            twips(page.bottom) });
}

} // namespace documentpage
