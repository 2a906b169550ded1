#pragma once

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>

class QStringDecoder;

namespace rtf {

// The character a Windows-1252 byte stands for (the code page of most RTF and of old text files).
char16_t windows1252ToUnicode(uchar byte);

// The code page that \fcharset names for a font; 0 when the charset does not fix one.
int codePageForCharset(int charset);

// Turns the bytes of RTF text (plain bytes and \'hh) into text in a Windows code page. The reader
// hands over every run of consecutive bytes at once, so double-byte characters arrive whole.
class CodePageDecoder {
public:
    CodePageDecoder();
    ~CodePageDecoder();

    // Appends the text of bytes in code page codePage to out, without control characters other than tab.
    void decode(int codePage, QByteArrayView bytes, QString &out);

private:
    QStringDecoder *decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

} // namespace rtf
