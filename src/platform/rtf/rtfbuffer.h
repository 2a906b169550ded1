#pragma once

#include <QByteArray>
#include <QStringView>

#include <string>

namespace rtf {

// Growable 7-bit output for the writer. Keeps track of the pending control-word delimiter and of
// the line length: RTF readers ignore CR and LF between tokens, so lines are broken the way Word
// and WordPad break them, never inside a control word.
class RtfBuffer {
public:
    explicit RtfBuffer(qsizetype reserve = 0);

    // "\name" or "\nameN"; the delimiter is written only when the next token needs it.
    void controlWord(const char *name);
    void controlWord(const char *name, int value);
    // Raw RTF that is known to be complete: a cached run of control words, or punctuation.
    void raw(QByteArrayView rtf, bool endsInControlWord = false);
    // \'hh: a byte of the code page, or a length byte of a list level's text.
    void hexByte(unsigned char byte);
    // Binary data (a picture) as hex digits on lines of their own.
    void hexData(QByteArrayView data);
    void openGroup();
    void closeGroup();
    // Document text: escapes braces and backslashes, writes tabs, line separators and hard spaces
    // as control words and everything past ASCII as \uN with a Windows-1252 (or '?') fallback.
    void text(QStringView text);
    void newLine();
    // A name in a table (a font's): Windows-1252 characters as \'hh, which every reader decodes
    // in the table's code page, and only the rest as \uN.
    void tableText(QStringView text);

    qsizetype size() const { return qsizetype(m_out.size()); }
    const std::string &data() const { return m_out; }

private:
    void delimit();
    void escapedChar(char16_t c);
    void escapedOrPlain(char16_t c);

    std::string m_out;
    std::size_t m_lineStart = 0;
    bool m_pendingDelimiter = false;
};

// The Windows-1252 byte for a UTF-16 unit, or 0 when the code page has none.
unsigned char toCp1252(char16_t c);

} // namespace rtf
