#include "rtfbuffer.h"

#include <charconv>

namespace rtf {

namespace {

// Word and WordPad keep their lines near this length; a line is only broken between tokens.
constexpr std::size_t kSoftLineLength = 200;
constexpr std::size_t kHardLineLength = 250;

constexpr char16_t kLineSeparator = 0x2028;
constexpr char16_t kParagraphSeparator = 0x2029;
constexpr char16_t kNoBreakSpace = 0x00A0;
constexpr char16_t kObjectReplacement = 0xFFFC;

// Windows-1252 bytes 0x80..0x9F; the rest of 0xA0..0xFF equals Latin-1.
constexpr char16_t kCp1252High[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6,
    0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };

constexpr char kHex[] = "0123456789abcdef";

void appendInt(std::string &out, int value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendHexByte(std::string &out, unsigned char byte)
{
    out += "\\'";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

} // namespace

unsigned char toCp1252(char16_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return static_cast<unsigned char>(c);
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

RtfBuffer::RtfBuffer(qsizetype reserve)
{
    m_out.reserve(std::size_t(reserve));
}

void RtfBuffer::controlWord(const char *name)
{
    if (m_out.size() - m_lineStart >= kHardLineLength)
        newLine();
    m_out += '\\';
    m_out += name;
    m_pendingDelimiter = true;
}

void RtfBuffer::controlWord(const char *name, int value)
{
    controlWord(name);
    appendInt(m_out, value);
}

void RtfBuffer::raw(QByteArrayView rtf, bool endsInControlWord)
{
    if (rtf.isEmpty())
        return;
    // Punctuation such as the ';' that ends a table entry stays on its line.
    if (m_out.size() - m_lineStart >= kHardLineLength && (rtf.front() == '\\' || rtf.front() == '{'))
        newLine();
    m_out.append(rtf.data(), std::size_t(rtf.size()));
    m_pendingDelimiter = endsInControlWord;
}

void RtfBuffer::hexByte(unsigned char byte)
{
    appendHexByte(m_out, byte);
    m_pendingDelimiter = false;
}

void RtfBuffer::hexData(QByteArrayView data)
{
    constexpr qsizetype kBytesPerLine = 64;
    m_out.reserve(
        m_out.size() + std::size_t(data.size()) * 2 + std::size_t(data.size() / kBytesPerLine) * 2 + 4);
    for (qsizetype i = 0; i < data.size(); ++i) {
        if (i % kBytesPerLine == 0)
            newLine();
        const auto byte = static_cast<unsigned char>(data[i]);
        m_out += kHex[byte >> 4];
        m_out += kHex[byte & 0xF];
    }
    newLine();
}

void RtfBuffer::openGroup()
{
    m_out += '{';
    m_pendingDelimiter = false;
}

void RtfBuffer::closeGroup()
{
    m_out += '}';
    m_pendingDelimiter = false;
}

void RtfBuffer::newLine()
{
    delimit();
    m_out += "\r\n";
    m_lineStart = m_out.size();
}

void RtfBuffer::delimit()
{
    if (m_pendingDelimiter) {
        m_out += ' ';
        m_pendingDelimiter = false;
    }
}

void RtfBuffer::text(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    for (; p != end; ++p) {
        const char16_t c = *p;
        const std::size_t column = m_out.size() - m_lineStart;
        if (column >= kHardLineLength)
            newLine();
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '{' && c != '}') {
            delimit();
            m_out += char(c);
            if (c == ' ' && column >= kSoftLineLength)
                newLine();
            continue;
        }
        escapedChar(c);
    }
}

void RtfBuffer::tableText(QStringView text)
{
    delimit();
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        const unsigned char byte = toCp1252(c);
        if (byte >= 0x80)
            hexByte(byte);
        else if (c >= 0x20 && c < 0x7F)
            escapedOrPlain(c);
        else if (byte == 0)
            escapedChar(c);
    }
}

void RtfBuffer::escapedOrPlain(char16_t c)
{
    if (c == '\\' || c == '{' || c == '}')
        m_out += '\\';
    m_out += char(c);
    m_pendingDelimiter = false;
}

void RtfBuffer::escapedChar(char16_t c)
{
    switch (c) {
    case '\\':
    case '{':
    case '}':
        m_out += '\\';
        m_out += char(c);
        m_pendingDelimiter = false;
        return;
    case '\t':
        controlWord("tab");
        return;
    case kLineSeparator:
    case kParagraphSeparator:
        controlWord("line");
        return;
    case kNoBreakSpace:
        m_out += "\\~";
        m_pendingDelimiter = false;
        return;
    case kObjectReplacement:
        return; // images and other objects are not written
    default:
        break;
    }
    // Other control characters and Qt's frame markers (U+FDD0, U+FDD1) are not text. A soft hyphen
    // and DEL go out as \uN: the reader takes \- for a hyphen that is not part of the text.
    if (c < 0x20 || (c >= 0xFDD0 && c <= 0xFDEF))
        return;
    // \uN takes a signed 16-bit N; the fallback is the one character \uc1 tells readers to skip.
    m_out += "\\u";
    appendInt(m_out, c > 0x7FFF ? int(c) - 0x10000 : int(c));
    const unsigned char fallback = toCp1252(c);
    if (fallback >= 0x80)
        appendHexByte(m_out, fallback);
    else
        m_out += '?';
    m_pendingDelimiter = false;
}

} // namespace rtf
