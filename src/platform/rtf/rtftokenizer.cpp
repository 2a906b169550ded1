#include "rtftokenizer.h"

#include <algorithm>
#include <limits>

namespace rtf {

namespace {

// Word never writes names longer than 32 letters or numbers past 32 bits; longer ones are junk
// that is consumed but cut to size.
constexpr int kMaxNameLength = 32;
constexpr int kMaxDigits = 10;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

Token Tokenizer::next()
{
    Token token;
    while (m_pos < m_data.size()) {
        const char c = m_data[m_pos];
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        if (c == '{') {
            ++m_pos;
            token.type = Token::GroupStart;
            return token;
        }
        if (c == '}') {
            ++m_pos;
            token.type = Token::GroupEnd;
            return token;
        }
        if (c != '\\') {
            const qsizetype start = m_pos;
            while (m_pos < m_data.size()) {
                const char d = m_data[m_pos];
                if (d == '\\' || d == '{' || d == '}' || d == '\r' || d == '\n')
                    break;
                ++m_pos;
            }
            token.type = Token::Text;
            token.data = m_data.sliced(start, m_pos - start);
            return token;
        }
        // A backslash.
        if (m_pos + 1 >= m_data.size()) {
            m_pos = m_data.size();
            return token;
        }
        const char s = m_data[m_pos + 1];
        if (isLetter(s)) {
            ++m_pos;
            return controlWord();
        }
        m_pos += 2;
        if (s == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_data.size() && hexValue(m_data[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_data[m_pos]);
                ++m_pos;
                ++digits;
            }
            if (digits == 0)
                continue;
            token.type = Token::HexByte;
            token.byte = uchar(value);
            return token;
        }
        token.type = Token::ControlSymbol;
        token.symbol = (s == '\r') ? '\n' : s;
        return token;
    }
    return token;
}

Token Tokenizer::controlWord()
{
    Token token;
    token.type = Token::ControlWord;
    const qsizetype start = m_pos;
    while (m_pos < m_data.size() && isLetter(m_data[m_pos]))
        ++m_pos;
    token.data = m_data.sliced(start, std::min<qsizetype>(m_pos - start, kMaxNameLength));

    bool negative = false;
    if (m_pos + 1 < m_data.size() && m_data[m_pos] == '-' && isDigit(m_data[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    qint64 value = 0;
    int digits = 0;
    while (m_pos < m_data.size() && isDigit(m_data[m_pos])) {
        if (digits < kMaxDigits)
            value = value * 10 + (m_data[m_pos] - '0');
        ++digits;
        ++m_pos;
    }
    if (digits > 0) {
        if (negative)
            value = -value;
        value = std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        token.hasParam = true;
        token.param = int(value);
    }
    if (m_pos < m_data.size() && m_data[m_pos] == ' ')
        ++m_pos;

    if (token.data == "bin" && token.hasParam) {
        const qsizetype length = std::clamp<qsizetype>(token.param, 0, m_data.size() - m_pos);
        token.type = Token::Binary;
        token.data = m_data.sliced(m_pos, length);
        m_pos += length;
    }
    return token;
}

} // namespace rtf
