#pragma once

#include <QStringList>

// Font family names as documents carry them.
namespace fontnames {

// "C059 [urw]" -> "C059": Qt tags a family with its foundry when several foundries install it, a
// name no word processor knows.
QString plainFamily(const QString &family);

// The families the font box and the font dialog offer: each once, without foundry tags, and the
// standard families documents name (Times New Roman, Arial, Courier New ...) wherever the machine
// has their metric-compatible stand-in, which fontconfig shows in their place.
QStringList familyList(const QStringList &installed);
// The same over the families installed here.
QStringList familyList();

} // namespace fontnames
