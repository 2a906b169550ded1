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

bool looksLikeDecodedBinary(QStringView text)
{
    // A few odd characters come with real documents (a symbol font's private-use glyphs); a share
    // of one in twenty printable characters does not.
    constexpr qsizetype kMinimumStrange = 8;
    constexpr qsizetype kShareDivisor = 20;
    qsizetype printable = 0;
    qsizetype strange = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isSpace())
            continue;
        ++printable;
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(unit, text[i + 1]);
            ++i;
            if (QChar::isNonCharacter(code) || QChar::category(code) == QChar::Other_NotAssigned)
                ++strange;
            continue;
        }
        const QChar::Category category = unit.category();
        if (unit.isSurrogate() || unit.isNonCharacter() || category == QChar::Other_PrivateUse
            || category == QChar::Other_NotAssigned)
            ++strange;
    }
    return strange >= kMinimumStrange && strange * kShareDivisor >= printable;
}
