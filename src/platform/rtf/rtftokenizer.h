#pragma once

#include <QByteArrayView>

namespace rtf {

struct Token {
    enum Type { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, HexByte, Text, Binary };
    Type type = End;
    QByteArrayView data; // control word name, text run or binary data
    int param = 0;
    bool hasParam = false;
    char symbol = 0;
    uchar byte = 0;
};

// Splits RTF into tokens without copying. Line breaks in the source are not text in RTF and are
// dropped here; \binN is read as one Binary token so that its bytes never reach the parser.
class Tokenizer {
public:
    explicit Tokenizer(QByteArrayView data)
        : m_data(data)
    {
    }

    Token next();
    bool atEnd() const { return m_pos >= m_data.size(); }

private:
    Token controlWord();

    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

} // namespace rtf
