#pragma once

#include <QString>
#include <QStringView>

namespace searchtext {

// The form in which the search stores a form's text and binds a query's terms. SQLite's LIKE
// folds ASCII letters only, so both sides are case folded beforehand and "ñ" meets "Ñ". The
// folding is one character for one, so "?" still stands for one letter.
QString fold(QStringView text);

} // namespace searchtext
