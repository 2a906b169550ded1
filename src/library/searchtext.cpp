#include "searchtext.h"

namespace searchtext {

QString fold(QStringView text)
{
    return text.toString().toCaseFolded();
}

} // namespace searchtext
