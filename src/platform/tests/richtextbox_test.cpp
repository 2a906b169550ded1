#include "richtextbox.h"
#include "sections.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <functional>
#include <gtest/gtest.h>

namespace {

void select(RichTextBox &box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

// Three paragraphs: "Alpha beta" / "Gamma delta" / "Epsilon".
struct Editor : ::testing::Test {
    RichTextBox box;
    void SetUp() override { box.setText(QStringLiteral("Alpha beta\nGamma delta\nEpsilon")); }
};

struct MixedCase {
    const char *name;
    std::function<void(RichTextBox &)> format;
    int start;
    int length;
    std::function<bool(const RichTextBox &)> isMixed;
};

TEST_F(Editor, SelectionThatSpansTwoFormatsReadsAsMixed)
{
    const std::vector<MixedCase> cases = {
        { "partly bold", [](RichTextBox &b) { select(b, 0, 5), b.setSelBold(true); }, 0, 10,
            [](const RichTextBox &b) { return !b.SelBold(); } },
        { "partly italic", [](RichTextBox &b) { select(b, 6, 4), b.setSelItalic(true); }, 0, 10,
            [](const RichTextBox &b) { return !b.SelItalic(); } },
        { "partly underlined", [](RichTextBox &b) { select(b, 6, 4), b.setSelUnderline(true); }, 0, 10,
            [](const RichTextBox &b) { return !b.SelUnderline(); } },
        { "partly struck", [](RichTextBox &b) { select(b, 0, 1), b.setSelStrikeThru(true); }, 0, 2,
            [](const RichTextBox &b) { return !b.SelStrikeThru(); } },
        { "two fonts", [](RichTextBox &b) { select(b, 0, 5), b.setSelFontName(QStringLiteral("Arial")); }, 3,
            5, [](const RichTextBox &b) { return !b.SelFontName(); } },
        { "two sizes", [](RichTextBox &b) { select(b, 0, 5), b.setSelFontSize(14); }, 3, 5,
            [](const RichTextBox &b) { return !b.SelFontSize(); } },
        { "two colours", [](RichTextBox &b) { select(b, 0, 5), b.setSelColor(QColor(Qt::blue)); }, 3, 5,
            [](const RichTextBox &b) { return !b.SelColor(); } },
        { "two alignments", [](RichTextBox &b) { select(b, 0, 0), b.setSelAlignment(2); }, 3, 10,
            [](const RichTextBox &b) { return !b.SelAlignment(); } },
        { "two indents", [](RichTextBox &b) { select(b, 12, 0), b.setSelIndent(700); }, 3, 10,
            [](const RichTextBox &b) { return !b.SelIndent(); } },
        { "bullet and plain paragraph", [](RichTextBox &b) { select(b, 12, 0), b.setSelBullet(true); }, 3, 10,
            [](const RichTextBox &b) { return !b.SelBullet(); } },
    };
    for (const MixedCase &c : cases) {
        SetUp();
        c.format(box);
        select(box, c.start, c.length);
        EXPECT_TRUE(c.isMixed(box)) << c.name;
    }
}

TEST_F(Editor, UniformSelectionReadsItsValue)
{
    select(box, 0, 5);
    box.setSelBold(true);
    box.setSelFontName(QStringLiteral("Arial"));
    box.setSelFontSize(14);
    box.setSelColor(QColor(255, 0, 0));
    select(box, 1, 3);
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelItalic(), false);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(box.SelFontSize(), 14.0);
    EXPECT_EQ(box.SelColor(), QColor(255, 0, 0));
    select(box, 6, 4);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Times New Roman")) << "the document default";
    EXPECT_EQ(box.SelFontSize(), 12.0);
    EXPECT_EQ(box.SelColor(), QColor(Qt::black));
}

TEST_F(Editor, WritingMixedFailsAndChangesNothing)
{
    select(box, 0, 5);
    box.setSelBold(true);
    select(box, 0, 10);
    const QByteArray before = box.TextRTF();
    QSignalSpy changes(&box, &RichTextBox::Change);
    EXPECT_FALSE(box.setSelBold(std::nullopt));
    EXPECT_FALSE(box.setSelItalic(std::nullopt));
    EXPECT_FALSE(box.setSelFontName(std::nullopt));
    EXPECT_FALSE(box.setSelFontSize(std::nullopt));
    EXPECT_FALSE(box.setSelColor(std::nullopt));
    EXPECT_FALSE(box.setSelAlignment(std::nullopt));
    EXPECT_FALSE(box.setSelIndent(std::nullopt));
    EXPECT_FALSE(box.setSelBullet(std::nullopt));
    EXPECT_FALSE(box.setSelAlignment(3));
    EXPECT_FALSE(box.setSelFontSize(0));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(box.TextRTF(), before);
    EXPECT_FALSE(box.SelBold());
}

TEST_F(Editor, BoldOnWholeSelectionTogglesOff)
{
    select(box, 0, 5);
    ASSERT_TRUE(box.setSelBold(!*box.SelBold()));
    EXPECT_EQ(box.SelBold(), true);
    ASSERT_TRUE(box.setSelBold(!*box.SelBold()));
    EXPECT_EQ(box.SelBold(), false);
}

TEST_F(Editor, FormatWithNothingSelectedGoesToTheInsertionPointOnly)
{
    box.setSelStart(5);
    QSignalSpy changes(&box, &RichTextBox::Change);
    EXPECT_TRUE(box.setSelBold(true));
    EXPECT_TRUE(box.setSelFontSize(20));
    EXPECT_EQ(changes.count(), 0) << "no text changed";
    EXPECT_EQ(box.SelBold(), true);
    box.setSelText(QStringLiteral("XY"));
    EXPECT_EQ(changes.count(), 1);
    select(box, 5, 2);
    EXPECT_EQ(box.SelText(), QStringLiteral("XY"));
    EXPECT_EQ(box.SelBold(), true);
    EXPECT_EQ(box.SelFontSize(), 20.0);
    select(box, 0, 5);
    EXPECT_EQ(box.SelBold(), false) << "the text around stays as it was";
}

TEST_F(Editor, SelTextTakesTheFormatOfTheFirstReplacedCharacter)
{
    select(box, 0, 1);
    box.setSelBold(true);
    select(box, 0, 5);
    box.setSelText(QStringLiteral("Omega\nZeta"));
    EXPECT_EQ(box.Text(), QStringLiteral("Omega\nZeta beta\nGamma delta\nEpsilon"));
    EXPECT_EQ(box.SelStart(), 10) << "caret after the inserted text";
    EXPECT_EQ(box.SelLength(), 0);
    select(box, 0, 10);
    EXPECT_EQ(box.SelBold(), true);
}

TEST_F(Editor, PositionsCountOneCharacterPerParagraphBreak)
{
    select(box, 11, 5);
    EXPECT_EQ(box.SelText(), QStringLiteral("Gamma"));
    box.setSelStart(int(box.Text().size()) + 50);
    EXPECT_EQ(box.SelStart(), box.Text().size()) << "clamped to the end";
    box.setSelStart(-4);
    EXPECT_EQ(box.SelStart(), 0);
    select(box, 20, 100);
    EXPECT_EQ(box.SelLength(), box.Text().size() - 20);
}

void expectPositionsAgree(RichTextBox &box)
{
    const QString text = box.Text();
    ASSERT_EQ(text.size(), box.document()->characterCount() - 1);
    for (int start = 0; start <= text.size(); ++start) {
        for (int length = 0; start + length <= text.size(); length += 3) {
            select(box, start, length);
            ASSERT_EQ(box.SelText(), text.mid(box.SelStart(), box.SelLength())) << start << " " << length;
        }
    }
}

// Pictures, table cells, line breaks and no-break spaces each count one position.
TEST(RichTextBoxPositions, TextAgreesWithPositionsEverywhere)
{
    RichTextBox box;
    box.setText(QStringLiteral("Before"));
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(
        QString(QChar::LineSeparator) + QStringLiteral("line") + QChar(QChar::Nbsp) + QStringLiteral("x"));
    QTextImageFormat image;
    image.setName(QStringLiteral("missing.png"));
    cursor.insertImage(image);
    QTextTable *table = cursor.insertTable(2, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("a"));
    table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("bc"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(QStringLiteral("After"));

    expectPositionsAgree(box);
}

// Tables from a file, with merged cells and a table nested in a cell, count the same way.
TEST(RichTextBoxPositions, TextAgreesWithPositionsAcrossReadTables)
{
    RichTextBox box;
    box.setTextRTF(
        "{\\rtf1 Before\\par\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\clvmgf\\cellx3000"
        "\\pard\\intbl\\qc wide\\cell\\cell tall\\cell\\row"
        "\\trowd\\cellx1000\\cellx2000\\clvmrg\\cellx3000\\pard\\intbl one\\par two\\cell"
        "\\pard\\intbl\\itap2 n1\\nestcell n2\\nestcell{\\*\\nesttableprops\\trowd\\cellx500"
        "\\cellx1000\\nestrow}{\\nonesttables\\par}\\pard\\intbl x\\cell\\cell\\row\\pard After\\par}");
    ASSERT_TRUE(box.Text().contains("wide\ntall"));
    expectPositionsAgree(box);
}

TEST(RichTextBoxContent, WholeTextSetRaisesChangeOnceAndPutsTheCaretAtZero)
{
    RichTextBox box;
    QSignalSpy changes(&box, &RichTextBox::Change);
    struct Case {
        const char *name;
        std::function<void()> set;
        QString text;
    };
    const std::vector<Case> cases = {
        { "plain text", [&] { box.setText(QStringLiteral("one\ntwo")); }, QStringLiteral("one\ntwo") },
        { "rich text", [&] { box.setTextRTF(QByteArrayLiteral("{\\rtf1\\ansi one\\par two}")); }, QString() },
        { "data that is not rich text", [&] { box.setTextRTF(QByteArrayLiteral("plain\r\nwords")); },
            QStringLiteral("plain\nwords") },
        { "nothing", [&] { box.setTextRTF(QByteArray()); }, QString() },
    };
    for (const Case &c : cases) {
        box.setSelStart(3);
        changes.clear();
        c.set();
        EXPECT_EQ(changes.count(), 1) << c.name;
        EXPECT_EQ(box.SelStart(), 0) << c.name;
        if (!c.text.isNull()) {
            EXPECT_EQ(box.Text(), c.text) << c.name;
        }
    }
}

TEST(RichTextBoxContent, RichTextRoundTripKeepsTextAndFormat)
{
    RichTextBox box;
    box.setText(QStringLiteral("Title\nBody"));
    select(box, 0, 5);
    box.setSelBold(true);
    const QByteArray rtf = box.TextRTF();
    RichTextBox other;
    other.setTextRTF(rtf);
    EXPECT_EQ(other.Text(), QStringLiteral("Title\nBody"));
    select(other, 0, 5);
    EXPECT_EQ(other.SelBold(), true);
    select(other, 6, 4);
    EXPECT_EQ(other.SelBold(), false);
}

// Typed tabs and the forms' tabs fall on half-inch stops whatever the box last held.
TEST(RichTextBoxContent, TabsStopEveryHalfInchByDefault)
{
    RichTextBox box;
    const auto tabTwips = [&] { return qRound(box.document()->defaultTextOption().tabStopDistance() * 15); };
    EXPECT_EQ(tabTwips(), 720);
    box.setTextRTF(QByteArrayLiteral("{\\rtf1\\deftab1440 wide}"));
    EXPECT_EQ(tabTwips(), 1440);
    box.setText(QStringLiteral("a\tb"));
    EXPECT_EQ(tabTwips(), 720);
    box.setTextRTF(QByteArrayLiteral("{\\rtf1\\deftab1440 wide}"));
    box.setTextRTF(QByteArrayLiteral("not rich text"));
    EXPECT_EQ(tabTwips(), 720);
    box.setTextRTF(QByteArrayLiteral("{\\rtf1 no deftab}"));
    EXPECT_EQ(tabTwips(), 720);
}

// A section the editor shows as nothing (it runs on) is saved once, whatever is typed around it;
// plain text put in the box takes it away with the rest of the file.
TEST(RichTextBoxContent, ASectionBreakSurvivesTypingAroundIt)
{
    RichTextBox box;
    box.show();
    box.setTextRTF(QByteArrayLiteral("{\\rtf1 one\\sect\\sectd\\sbknone{\\header H}two\\par three\\par}"));
    box.setFocus();
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == &box || box.isAncestorOf(focus));
    box.setSelStart(4); // the start of "two"
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClick(focus, Qt::Key_End);
    QTest::keyClick(focus, Qt::Key_Return);
    QTest::keyClicks(focus, QStringLiteral("new"));
    EXPECT_EQ(box.Text(), QStringLiteral("one\n\ntwo\nnew\nthree"));
    const QByteArray rtf = box.TextRTF();
    EXPECT_EQ(rtf.count("\\sect "), 1) << rtf.constData();
    EXPECT_EQ(rtf.count("{\\header"), 1) << rtf.constData();
    EXPECT_LT(rtf.indexOf("one"), rtf.indexOf("\\sect ")) << rtf.constData();
    EXPECT_LT(rtf.indexOf("\\sect "), rtf.indexOf("two")) << rtf.constData();

    box.setText(QStringLiteral("plain"));
    EXPECT_TRUE(rtf::sections(*box.document()).isEmpty());
}

TEST(RichTextBoxContent, SelRtfInsertsAtTheSelection)
{
    RichTextBox source;
    source.setText(QStringLiteral("bold"));
    select(source, 0, 4);
    source.setSelBold(true);
    RichTextBox box;
    box.setText(QStringLiteral("a  z"));
    select(box, 1, 2);
    QSignalSpy changes(&box, &RichTextBox::Change);
    box.setSelRTF(source.SelRTF());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(box.Text(), QStringLiteral("aboldz"));
    select(box, 1, 4);
    EXPECT_EQ(box.SelBold(), true);
}

// Justified text is none of the three alignments a command sets, so it is not read as left.
TEST_F(Editor, AlignmentReadsJustifiedAsItsOwnAndNeverWritesIt)
{
    select(box, 0, 0);
    ASSERT_TRUE(box.setSelAlignment(1));
    EXPECT_EQ(box.SelAlignment(), 1);
    QTextCursor cursor(box.document());
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.setBlockFormat(justified);
    EXPECT_EQ(box.SelAlignment(), 3);
    EXPECT_FALSE(box.setSelAlignment(3));
    EXPECT_EQ(box.SelAlignment(), 3);
}

TEST_F(Editor, SelectionEndingAfterAParagraphBreakLeavesTheNextParagraphAlone)
{
    select(box, 0, 11); // "Alpha beta" and its paragraph break
    ASSERT_TRUE(box.setSelIndent(700));
    EXPECT_EQ(box.SelIndent(), 700);
    select(box, 11, 0);
    EXPECT_EQ(box.SelIndent(), 0);
    EXPECT_FALSE(box.setSelIndent(-700)) << "a negative indent is refused";
    EXPECT_EQ(box.SelIndent(), 0);
}

// The bullet command: bullets on then indent 350; bullets off then indent 0.
TEST_F(Editor, BulletOnAndOffGivesTheMarginBack)
{
    select(box, 3, 10);
    box.setSelIndent(700);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(box.setSelBullet(true));
        box.setBulletIndent(350);
        EXPECT_EQ(box.SelBullet(), true);
        EXPECT_EQ(box.BulletIndent(), 350);
        ASSERT_TRUE(box.setSelBullet(false));
        box.setBulletIndent(0);
        EXPECT_EQ(box.SelBullet(), false);
        EXPECT_EQ(box.BulletIndent(), 0);
        EXPECT_EQ(box.SelIndent(), 700) << "round " << round;
    }
    EXPECT_EQ(box.Text(), QStringLiteral("Alpha beta\nGamma delta\nEpsilon"));
}

// A bullet list as Word writes it: bullet at 360 twips, text at 720.
TEST(RichTextBoxBullets, ListFromAFileKeepsItsIndentWhenTheBulletGoes)
{
    RichTextBox box;
    box.setTextRTF(QByteArrayLiteral(
        "{\\rtf1\\ansi{\\*\\listtable{\\list\\listtemplateid1\\listsimple1{\\listlevel\\levelnfc23"
        "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}\\fi-360\\li720}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
        "\\pard\\li720\\fi-360\\ls1{\\listtext\\u8226 ?\\tab}Item\\par}"));
    ASSERT_EQ(box.Text(), QStringLiteral("Item"));
    EXPECT_EQ(box.SelBullet(), true);
    EXPECT_EQ(box.SelIndent(), 720);
    box.setSelBullet(false);
    box.setBulletIndent(0);
    EXPECT_EQ(box.SelBullet(), false);
    EXPECT_EQ(box.SelIndent(), 720);
}

// Undo and Redo restore RTF snapshots: a bullet paragraph must come back where it was.
TEST(RichTextBoxBullets, IndentsSurviveSaveAndReload)
{
    RichTextBox box;
    box.setText(QStringLiteral("Item one\nItem two"));
    select(box, 0, 3);
    box.setSelIndent(350);
    box.setSelBullet(true);
    box.setBulletIndent(360);
    const QByteArray saved = box.TextRTF();
    EXPECT_TRUE(saved.contains("\\li710\\fi-360")) << saved.constData();
    RichTextBox reloaded;
    reloaded.setTextRTF(saved);
    select(reloaded, 0, 3);
    EXPECT_EQ(reloaded.SelBullet(), true);
    EXPECT_EQ(reloaded.SelIndent(), 710);
    EXPECT_EQ(reloaded.BulletIndent(), 360);
    EXPECT_EQ(reloaded.TextRTF().toStdString(), saved.toStdString());

    reloaded.setTextRTF(
        "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23}\\listid1}}"
        "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\pard\\ls1\\li350\\fi360 odd\\par}");
    EXPECT_EQ(reloaded.SelIndent(), 350);
    EXPECT_TRUE(reloaded.TextRTF().contains("\\li350\\fi360")) << reloaded.TextRTF().constData();
    // Setting the indent again to what it shows keeps it there, left of the list's own indent.
    reloaded.setSelIndent(350);
    EXPECT_TRUE(reloaded.TextRTF().contains("\\li350\\fi360")) << reloaded.TextRTF().constData();
}

TEST_F(Editor, BulletsJoinOneListAcrossParagraphs)
{
    select(box, 0, 20);
    box.setSelBullet(true);
    const QTextList *list = box.document()->firstBlock().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc);
}

TEST_F(Editor, KeyPressReportsCharacterCodesAndCanDropOrReplaceThem)
{
    std::vector<int> codes;
    int replaceWith = -1;
    QObject::connect(&box, &RichTextBox::KeyPress, [&](int &keyAscii) {
        codes.push_back(keyAscii);
        if (replaceWith >= 0)
            keyAscii = replaceWith;
    });
    box.setSelStart(0);
    QTest::keyClick(&box, Qt::Key_Q, Qt::NoModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Right);
    EXPECT_EQ(codes, (std::vector<int> { 'q', 13, 3 }));
    EXPECT_TRUE(box.Text().startsWith(QStringLiteral("q\nAlpha")));

    replaceWith = 0;
    QTest::keyClick(&box, Qt::Key_W);
    EXPECT_TRUE(box.Text().startsWith(QStringLiteral("q\nAlpha"))) << "dropped";
    replaceWith = 'Z';
    QTest::keyClick(&box, Qt::Key_W);
    EXPECT_TRUE(box.Text().startsWith(QStringLiteral("q\nAZlpha"))) << box.Text().toStdString();

    // Characters composed by an input method are key presses too.
    codes.clear();
    replaceWith = -1;
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral(u"ñ"));
    QApplication::sendEvent(&box, &composed);
    EXPECT_EQ(codes, (std::vector<int> { 0xF1 }));
    EXPECT_TRUE(box.Text().startsWith(QStringLiteral(u"q\nAZñlpha"))) << box.Text().toStdString();
}

TEST_F(Editor, MouseDownReportsButtonShiftAndTwips)
{
    box.resize(400, 300);
    struct Report {
        int button, shift, x, y;
    };
    std::vector<Report> reports;
    int clicks = 0;
    QObject::connect(&box, &RichTextBox::MouseDown, [&](int b, int s, int x, int y) {
        reports.push_back({ b, s, x, y });
    });
    QObject::connect(&box, &RichTextBox::Click, [&] { ++clicks; });
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        int code, shift;
    };
    const Case cases[] = {
        { Qt::LeftButton, Qt::NoModifier, 1, 0 },
        { Qt::RightButton, Qt::ShiftModifier, 2, 1 },
        { Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, 4, 6 },
    };
    for (const Case &c : cases) {
        reports.clear();
        QTest::mouseClick(box.viewport(), c.button, c.mods, QPoint(10, 20));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].button, c.code);
        EXPECT_EQ(reports[0].shift, c.shift);
        EXPECT_EQ(reports[0].x, 150);
        EXPECT_EQ(reports[0].y, 300);
    }
    EXPECT_EQ(clicks, 1) << "only the left button clicks";
    EXPECT_EQ(box.Text(), QStringLiteral("Alpha beta\nGamma delta\nEpsilon"))
        << "the middle button pastes nothing";
}

TEST_F(Editor, SelChangeFollowsTheSelectionOnly)
{
    QSignalSpy moves(&box, &RichTextBox::SelChange);
    select(box, 2, 3);
    EXPECT_GE(moves.count(), 1);
    moves.clear();
    box.setSelBold(true);
    EXPECT_EQ(moves.count(), 0);
    box.setSelStart(2);
    EXPECT_EQ(moves.count(), 1);
}

TEST_F(Editor, CopyAndPasteKeysCarryTheFormat)
{
    std::vector<int> codes;
    QObject::connect(&box, &RichTextBox::KeyPress, [&](int &keyAscii) { codes.push_back(keyAscii); });
    select(box, 0, 5);
    box.setSelBold(true);
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
    box.setSelStart(int(box.Text().size()));
    QSignalSpy changes(&box, &RichTextBox::Change);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(codes, (std::vector<int> { 3, 22 }));
    EXPECT_EQ(box.Text(), QStringLiteral("Alpha beta\nGamma delta\nEpsilonAlpha"));
    select(box, int(box.Text().size()) - 5, 5);
    EXPECT_EQ(box.SelBold(), true);
}

// The reset of an emptied user form replaces the content from inside Change while the editor is
// still handling the key that emptied it.
TEST(RichTextBoxContent, ResetFromInsideChangeDuringTyping)
{
    RichTextBox box;
    box.setText(QStringLiteral("x"));
    int resets = 0;
    bool resetting = false;
    QObject::connect(&box, &RichTextBox::Change, [&] {
        if (resetting || !box.Text().isEmpty())
            return;
        resetting = true;
        ++resets;
        box.setTextRTF(QByteArray());
        box.setSelFontName(QStringLiteral("Arial"));
        box.setSelFontSize(20);
        resetting = false;
    });
    box.setSelStart(1);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(resets, 1);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_EQ(box.Text(), QStringLiteral("a"));
    select(box, 0, 1);
    EXPECT_EQ(box.SelFontName(), QStringLiteral("Arial")) << "typed in the reset's insertion format";
    EXPECT_EQ(box.SelFontSize(), 20.0);
}

} // namespace
