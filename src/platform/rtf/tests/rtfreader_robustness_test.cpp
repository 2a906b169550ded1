#include "rtfreader.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Ends the whole test run when a case hangs. The limit is a guard against endless loops, far above
// any honest reading time; speed itself is measured in bench/.
class Watchdog {
public:
    Watchdog(std::string name, std::chrono::seconds limit)
        : m_name(std::move(name))
    {
        m_thread = std::thread([this, limit] {
            std::unique_lock lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                std::fprintf(stderr, "rtf reader hangs on input \"%s\"\n", m_name.c_str());
                std::abort();
            }
        });
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::string m_name;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

QByteArray repeat(const QByteArray &part, int times)
{
    return part.repeated(times);
}

QByteArray pngHex(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data().toHex();
}

quint32 crc32(QByteArrayView data)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char c : data) {
        crc ^= uchar(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A valid PNG whose header claims 60000 x 60000 pixels: decoding it would need gigabytes.
QByteArray hugePngHex()
{
    QByteArray png = QByteArray::fromHex(pngHex(1, 1));
    png.replace(16, 8, QByteArray::fromHex("0000ea600000ea60"));
    const quint32 crc = crc32(QByteArrayView(png).sliced(12, 17)); // chunk type and IHDR data
    const char crcBytes[4] = { char(crc >> 24), char(crc >> 16), char(crc >> 8), char(crc) };
    png.replace(29, 4, QByteArray(crcBytes, 4));
    return png.toHex();
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(20240611);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

struct PathologicalCase {
    const char *name;
    std::function<QByteArray()> input;
};

const std::vector<PathologicalCase> &cases()
{
    static const std::vector<PathologicalCase> list = {
        { "DeepNesting", [] { return "{\\rtf1 " + repeat("{", 100000) + "x" + repeat("}", 100000) + "}"; } },
        { "DeepNestingNeverClosed", [] { return "{\\rtf1 " + repeat("{\\b ", 500000); } },
        { "DeepSkippedDestinations", [] { return "{\\rtf1 " + repeat("{\\*\\x ", 200000) + "y"; } },
        { "ClosingBracesOnly", [] { return "{\\rtf1 a" + repeat("}", 100000) + "b"; } },
        { "HugeBinLength", [] { return QByteArray("{\\rtf1 a\\bin2147483647 xyz}"); } },
        { "NegativeBinLength", [] { return QByteArray("{\\rtf1 a\\bin-5 xyz}"); } },
        { "HugeBinInPicture",
            [] { return "{\\rtf1{\\pict\\pngblip\\bin999999999 " + randomBytes(100000) + "}}"; } },
        { "ManyParagraphs", [] { return "{\\rtf1 " + repeat("line\\par ", 200000) + "}"; } },
        { "FormatChangeEveryCharacter",
            [] { return "{\\rtf1 " + repeat("{\\b a}{\\i\\fs30 b}\\ul c\\ulnone ", 50000) + "}"; } },
        { "LongControlWord", [] { return "{\\rtf1 \\" + repeat("a", 1000000) + " x}"; } },
        { "LongNumber",
            [] { return "{\\rtf1 \\fs" + repeat("9", 1000000) + " x\\li-" + repeat("9", 100) + " y}"; } },
        { "HexWithoutDigits", [] { return "{\\rtf1 " + repeat("\\'", 200000) + "}"; } },
        { "ManyFonts",
            [] {
                QByteArray fonts;
                for (int i = 0; i < 50000; ++i)
                    fonts += "{\\f" + QByteArray::number(i) + "\\fcharset" + QByteArray::number(i % 256)
                        + " Font" + QByteArray::number(i) + ";}";
                return "{\\rtf1{\\fonttbl" + fonts + "}" + repeat("\\f49999 \\'c0", 10000) + "}";
            } },
        { "HugeFontName", [] { return "{\\rtf1{\\fonttbl{\\f0 " + repeat("N", 1000000) + ";}}\\f0 x}"; } },
        { "ManyColours", [] { return "{\\rtf1{\\colortbl" + repeat("\\red1;", 500000) + "}\\cf400000 x}"; } },
        { "HugeUnicodeSkip", [] { return "{\\rtf1\\uc2147483647\\u65 " + repeat("x", 1000) + "}"; } },
        { "UnicodeExtremes",
            [] { return QByteArray("{\\rtf1 \\u-2147483648 \\u2147483647 \\u0 \\u-1 x}"); } },
        { "ManyListLevelsAndOverrides",
            [] {
                return "{\\rtf1{\\*\\listtable{\\list" + repeat("{\\listlevel\\levelnfc4}", 10000)
                    + "\\listid1}}" + "{\\*\\listoverridetable"
                    + repeat("{\\listoverride\\listid1\\ls2147483647}", 10000) + "}"
                    + repeat("\\pard\\ls2147483647\\ilvl2147483647 x\\par\\pard\\ls-5 y\\par", 20000) + "}";
            } },
        { "ExtremeParagraphValues",
            [] {
                return QByteArray(
                    "{\\rtf1\\li2147483647\\ri-2147483648\\fi-2147483648\\sb2147483647\\sl-2147483648"
                    "\\fs2147483647\\paperw-5\\margl2147483647 x\\par}");
            } },
        { "ManyPictures",
            [] { return "{\\rtf1 " + repeat("{\\pict\\pngblip " + pngHex(4, 4) + "}", 3000) + "}"; } },
        { "PictureClaimingHugeSize",
            [] { return "{\\rtf1{\\pict\\pngblip\\picwgoal99999999 " + hugePngHex() + "}}"; } },
        { "PictureGarbage",
            [] { return "{\\rtf1{\\pict\\jpegblip " + repeat("ffd8ffe0zz", 200000) + "}}"; } },
        { "TablesWithoutRows",
            [] { return "{\\rtf1 " + repeat("\\cell", 200000) + repeat("\\row", 100000) + "}"; } },
        { "PageBreaks",
            [] { return "{\\rtf1 " + repeat("\\page", 100000) + "x" + repeat("\\sect", 1000) + "}"; } },
        { "BinaryJunkAfterHeader", [] { return "{\\rtf1 " + randomBytes(2000000); } },
        { "TruncatedHex", [] { return QByteArray("{\\rtf1 a\\'8"); } },
        { "TruncatedControlWord", [] { return QByteArray("{\\rtf1 a\\"); } },
        { "TruncatedUnicode", [] { return QByteArray("{\\rtf1 \\u-"); } },
    };
    return list;
}

TEST(RtfReaderRobustness, PathologicalInputsEndWithBoundedOutput)
{
    for (const PathologicalCase &c : cases()) {
        SCOPED_TRACE(c.name);
        const QByteArray input = c.input();
        Watchdog watchdog(c.name, std::chrono::seconds(60));
        QTextDocument document;
        const rtf::ReadResult result = rtf::read(input, document);
        EXPECT_TRUE(result.ok);
        EXPECT_LE(document.characterCount(), input.size() + 1);

        QTextDocument target;
        target.setPlainText("before after");
        QTextCursor cursor(&target);
        cursor.setPosition(7);
        EXPECT_TRUE(rtf::insert(input, cursor).ok);
        EXPECT_LE(target.characterCount(), input.size() + 14);
    }
}

TEST(RtfReaderRobustness, DeepNestingKeepsTheTextWithinTheLimit)
{
    QTextDocument document;
    const rtf::ReadResult shallow
        = rtf::read("{\\rtf1 " + repeat("{", 3000) + "x" + repeat("}", 3000) + "}", document);
    EXPECT_EQ(document.toPlainText(), "x");
    EXPECT_TRUE(shallow.warning.isEmpty());

    const rtf::ReadResult deep
        = rtf::read("{\\rtf1 a" + repeat("{", 20000) + "x" + repeat("}", 20000) + "b}", document);
    EXPECT_EQ(document.toPlainText(), "ab");
    EXPECT_FALSE(deep.warning.isEmpty());
}

} // namespace
