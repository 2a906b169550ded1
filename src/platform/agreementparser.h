#pragma once

#include "grammarrules.h"

#include <QString>
#include <optional>

// link-grammar asked narrowly, where its answer is sure, for the agreement slips the rules cannot
// see: a subject hidden behind a phrase set off by commas ("The lessee, together with his family,
// are") or subjects joined by "or" / "nor". A short English sentence of known words is judged only
// when it leaves words unlinked as written while exactly one plural verb put in the singular
// ("are" -> "is", "were" -> "was", "have" -> "has", "do" -> "does") links every word; that verb
// is marked. Without link-grammar's English dictionary it never speaks, and says so once in the
// log.
namespace agreementparser {

std::optional<grammarrules::Finding> check(const QString &sentence);

} // namespace agreementparser
