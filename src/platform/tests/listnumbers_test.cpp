#include "listnumberpainter.h"
#include "listnumbers.h"
#include "listproperties.h"
#include "printlayout.h"
#include "richtextbox.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

namespace {

// A list numbered from 4, the way Word writes one.
const QByteArray kFromFour = "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat4"
                             "{\\leveltext\\'02\\'00.;}}\\listid7}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
                             "\\pard\\ls1\\li720\\fi-360 fourth\\par\\pard\\ls1\\li720\\fi-360 fifth\\par}";

// A device that keeps the strings drawn on it, in order.
class TextRecorder : public QPaintDevice {
public:
    QStringList texts;
    QPaintEngine *paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 800;
        case PdmHeight:
            return 600;
        case PdmWidthMM:
        case PdmHeightMM:
            return 200;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(QStringList &texts)
            : m_texts(texts)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override { }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
        void drawTextItem(const QPointF &, const QTextItem &item) override { m_texts << item.text(); }
        Type type() const override { return User; }

    private:
        QStringList &m_texts;
    };
    mutable Engine m_engine { texts };
};

QStringList drawnTexts(RichTextBox &box)
{
    TextRecorder recorder;
    box.viewport()->render(&recorder);
    return recorder.texts;
}

QImage render(QTextDocument &document, bool numbers)
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    document.drawContents(&painter, image.rect());
    if (numbers)
        printing::paintListNumbers(painter, document, image.rect(), Qt::black);
    return image;
}

} // namespace

// Qt's own numbers for a list from 1, and ours for the same list, are the same pixels.
TEST(ListNumbers, DrawnWhereAndAsQtDrawsThem)
{
    struct Case {
        const char *name = "";
        QTextListFormat::Style style = QTextListFormat::ListDecimal;
        QString prefix;
        QString suffix;
        bool bold = false;
    };
    const Case cases[] = {
        { "decimal", QTextListFormat::ListDecimal, {}, {}, false },
        { "bold lower roman in brackets", QTextListFormat::ListLowerRoman, "(", ")", true },
        { "upper alpha", QTextListFormat::ListUpperAlpha, {}, ":", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QImage images[2];
        for (const bool own : { false, true }) {
            QTextDocument document;
            QTextCursor cursor(&document);
            QTextCharFormat text;
            text.setFontPointSize(14);
            text.setFontWeight(c.bold ? QFont::Bold : QFont::Normal);
            cursor.setBlockCharFormat(text);
            cursor.insertText(QStringLiteral("first"), text);
            QTextListFormat format;
            format.setStyle(c.style);
            if (!c.prefix.isEmpty())
                format.setNumberPrefix(c.prefix);
            if (!c.suffix.isEmpty())
                format.setNumberSuffix(c.suffix);
            if (own) {
                format.setProperty(rtf::kListStyleProperty, int(c.style));
                format.setStyle(QTextListFormat::ListStyleUndefined);
            }
            cursor.createList(format);
            for (int i = 0; i < 11; ++i) {
                cursor.insertBlock();
                cursor.insertText(QStringLiteral("next"), text);
            }
            images[own] = render(document, own);
        }
        EXPECT_EQ(images[0], images[1]);
        QTextDocument plain(QStringLiteral("first"));
        EXPECT_NE(images[0], render(plain, false));
    }
}

TEST(ListNumbers, ReadListFromFourShowsFourAndGoesOnFromThere)
{
    RichTextBox box;
    box.resize(500, 300);
    box.show();
    box.setTextRTF(kFromFour);
    QStringList texts = drawnTexts(box);
    ASSERT_TRUE(texts.contains(QStringLiteral("4."))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("5.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("1.")));

    // Enter at the end of the last item adds the next number.
    box.activateWindow();
    box.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.setSelStart(int(box.Text().size()));
    QWidget *focus = QApplication::focusWidget();
    ASSERT_EQ(focus, &box);
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClicks(focus, QStringLiteral("sixth"));
    texts = drawnTexts(box);
    EXPECT_TRUE(texts.contains(QStringLiteral("6."))) << texts.join(u'|').toStdString();

    // Saved and read again, it still starts at 4.
    const QByteArray saved = box.TextRTF();
    EXPECT_TRUE(saved.contains("\\levelstartat4")) << saved.constData();
    EXPECT_TRUE(saved.contains("\\levelnfc0")) << saved.constData();
    EXPECT_TRUE(saved.contains("{\\listtext") && saved.contains("4.\\tab}")) << saved.constData();
    RichTextBox reloaded;
    reloaded.resize(500, 300);
    reloaded.show();
    reloaded.setTextRTF(saved);
    texts = drawnTexts(reloaded);
    EXPECT_TRUE(texts.contains(QStringLiteral("4.")) && texts.contains(QStringLiteral("6.")))
        << texts.join(u'|').toStdString();
    EXPECT_EQ(reloaded.TextRTF().toStdString(), saved.toStdString());
}

TEST(ListNumbers, BulletButtonTakesTheNumbersOffAndGivesBullets)
{
    RichTextBox box;
    box.resize(500, 300);
    box.show();
    box.setTextRTF(kFromFour);
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    ASSERT_EQ(box.SelBullet(), true);
    ASSERT_TRUE(box.setSelBullet(false));
    EXPECT_EQ(box.SelBullet(), false);
    EXPECT_FALSE(drawnTexts(box).contains(QStringLiteral("4.")));
    ASSERT_TRUE(box.setSelBullet(true));
    EXPECT_EQ(box.SelBullet(), true);
    const QTextList *list = box.document()->firstBlock().textList();
    ASSERT_TRUE(list);
    EXPECT_EQ(rtf::listStyle(list->format()), QTextListFormat::ListDisc);
    EXPECT_FALSE(drawnTexts(box).contains(QStringLiteral("4.")));
    EXPECT_TRUE(box.TextRTF().contains("\\levelnfc23")) << box.TextRTF().constData();
}

TEST(ListNumbers, PrintedPageShowsTheSameNumbers)
{
    RichTextBox box;
    box.setTextRTF(kFromFour);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("form.pdf")));
    TextRecorder recorder;
    const auto copy = printing::layoutCopy(*box.document());
    QPainter painter(&recorder);
    ASSERT_EQ(printing::printPages(*copy, printer, painter, QRectF(0, 0, 800, 600), false), 1);
    painter.end();
    EXPECT_TRUE(recorder.texts.contains(QStringLiteral("4."))) << recorder.texts.join(u'|').toStdString();
    EXPECT_TRUE(recorder.texts.contains(QStringLiteral("5.")));
}
