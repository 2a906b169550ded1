#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

// Text files as users have them: UTF-8 (with or without a byte-order mark), UTF-16 with its mark,
// or Windows-1252 from older Windows programs. Line ends (CR LF, CR, LF) become '\n'.
// Nothing when the data holds binary content rather than text.
std::optional<QString> decodeTextFile(QByteArrayView data);

// The same decoding for data that must go in as text whatever it holds: binary bytes are dropped
// or mapped, never refused.
QString decodeTextLenient(QByteArrayView data);

// True when text reads like binary data taken for UTF-16, which is what a word processor's
// plain-text fallback makes of a damaged document: private-use, unassigned or non-characters and
// lone surrogates are a noticeable share of it, where real text of any script has next to none.
bool looksLikeDecodedBinary(QStringView text);
