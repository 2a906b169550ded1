#include "textdecoding.h"

#include "rtfcodepage.h"

#include <QStringDecoder>

namespace {

QString fromCp1252(QByteArrayView data)
{
    QString text(data.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : data)
        *out++ = QChar(rtf::windows1252ToUnicode(uchar(c)));
    return text;
}

std::optional<QString> fromUtf8(QByteArrayView data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeUnchecked(QByteArrayView data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(data.sliced(3));
    if (data.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE).decode(data.sliced(2));
    if (data.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE).decode(data.sliced(2));
    if (std::optional<QString> utf8 = fromUtf8(data))
        return *utf8;
    return fromCp1252(data);
}

QString normalizeLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Text allows tab, line feed, form feed, carriage return and the old end-of-file mark; a NUL or a
// run of other control codes means a program's data or a picture.
bool looksBinary(const QString &text)
{
    qsizetype controls = 0;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0)
            return true;
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\f' && u != '\r' && u != 0x1A)
            ++controls;
    }
    return controls > 8 && controls * 50 > text.size();
}

} // namespace

std::optional<QString> decodeTextFile(QByteArrayView data)
{
    QString text = decodeUnchecked(data);
    if (looksBinary(text))
        return std::nullopt;
    return normalizeLineEnds(std::move(text));
}

QString decodeTextLenient(QByteArrayView data)
{
    QString text = normalizeLineEnds(decodeUnchecked(data));
    text.remove(QChar(0));
    return text;
}
