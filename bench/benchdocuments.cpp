#include "benchdocuments.h"

namespace benchdocuments {

QByteArray fiftyPageForm(bool italics)
{
    return formOfPages(50, italics);
}

QByteArray formOfPages(int pages, bool italics)
{
    const char *const words[]
        = { "the", "Lessor", "hereby", "leases", "unto", "Lessee", "premises", "at", "Quezon", "City", "for",
              "a", "term", "of", "two", "years", "Se\\'f1or", "\\u8369?25,000", "monthly", "rent" };
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\n";
    int w = 0;
    for (int p = 0; p < pages * 5; ++p) {
        rtf += "\\pard\\qj\\sa120 ";
        for (int i = 0; i < 80; ++i, ++w) {
            const QByteArray word(words[w % 20]);
            if (w % 9 == 0)
                rtf += "{\\b " + word + "} ";
            else if (italics && w % 13 == 0)
                rtf += "{\\i " + word + "} ";
            else
                rtf += word + ' ';
        }
        rtf += "\\par\n";
    }
    return rtf + '}';
}

} // namespace benchdocuments
