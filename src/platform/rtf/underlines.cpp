#include "underlines.h"

#include <QTextCharFormat>

#include <array>
#include <string_view>

namespace rtf {

namespace {

struct Kind {
    const char *word;
    QTextCharFormat::UnderlineStyle style; // the nearest Qt draws
};

// Index + 1 is the kind. The first word of each Qt style is the one a save writes for it.
constexpr std::array<Kind, 17> kKinds { {
    { "ul", QTextCharFormat::SingleUnderline },
    { "uld", QTextCharFormat::DotLine },
    { "uldash", QTextCharFormat::DashUnderline },
    { "uldashd", QTextCharFormat::DashDotLine },
    { "uldashdd", QTextCharFormat::DashDotDotLine },
    { "ulwave", QTextCharFormat::WaveUnderline },
    { "uldb", QTextCharFormat::SingleUnderline },
    { "ulw", QTextCharFormat::SingleUnderline },
    { "ulth", QTextCharFormat::SingleUnderline },
    { "ulthd", QTextCharFormat::DotLine },
    { "ulthdash", QTextCharFormat::DashUnderline },
    { "ulthdashd", QTextCharFormat::DashDotLine },
    { "ulthdashdd", QTextCharFormat::DashDotDotLine },
    { "ulldash", QTextCharFormat::DashUnderline },
    { "ulthldash", QTextCharFormat::DashUnderline },
    { "ulhwave", QTextCharFormat::WaveUnderline },
    { "ululdbwave", QTextCharFormat::WaveUnderline },
} };

const Kind *firstOfStyle(QTextCharFormat::UnderlineStyle style)
{
    for (const Kind &kind : kKinds) {
        if (kind.style == style)
            return &kind;
    }
    return nullptr;
}

} // namespace

int underlineKind(QByteArrayView word)
{
    const std::string_view name(word.data(), size_t(word.size()));
    for (size_t i = 0; i < kKinds.size(); ++i) {
        if (name == kKinds[i].word)
            return int(i) + 1;
    }
    return 0;
}

void setUnderline(QTextCharFormat &format, int kind)
{
    format.clearProperty(kUnderlineKindProperty);
    if (kind <= 0 || size_t(kind) > kKinds.size()) {
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        return;
    }
    const Kind &read = kKinds[size_t(kind) - 1];
    format.setUnderlineStyle(read.style);
    if (firstOfStyle(read.style) != &read)
        format.setProperty(kUnderlineKindProperty, QString::fromLatin1(read.word));
}

const char *underlineWord(const QTextCharFormat &format)
{
    const QTextCharFormat::UnderlineStyle style = format.underlineStyle();
    const Kind *drawn = firstOfStyle(style);
    if (!drawn)
        return nullptr; // none, or the spelling check's
    // The kind read stands while the editor still draws it in its style.
    const int kept = underlineKind(format.stringProperty(kUnderlineKindProperty).toLatin1());
    if (kept > 0 && kKinds[size_t(kept) - 1].style == style)
        return kKinds[size_t(kept) - 1].word;
    return drawn->word;
}

} // namespace rtf
