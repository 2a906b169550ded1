#pragma once

#include "pagesettings.h"
#include "pagetexts.h"
#include "paragraphborders.h"
#include "rtfcodepage.h"
#include "rtfcontrolwords.h"
#include "rtfdocumentbuilder.h"
#include "rtftablebuilder.h"
#include "rtftokenizer.h"
#include "sections.h"
#include "tabstops.h"
#include "underlines.h"

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace rtf {

// Lengths past 22 inches are junk; clamping keeps the layout away from absurd sizes.
constexpr int kMaxTwips = 31680;
constexpr int kMaxListLevels = 9;
inline int clampTwips(int value)
{
    return std::clamp(value, -kMaxTwips, kMaxTwips);
}

// Adds a control word as read (\word and param where it has one) to words kept for the save,
// until they are longer than limit: past that, what a group names is junk.
inline void keepWord(QByteArray &words, const Token &token, int param, qsizetype limit)
{
    if (words.size() > limit)
        return;
    words += '\\';
    words += token.data;
    if (token.hasParam)
        words += QByteArray::number(param);
}

// An underline word's number as characterWord takes it: the kind of underline (underlines.h),
// 0 where the word takes the underline away (\ul0).
inline int underlineParam(const Token &token)
{
    return token.hasParam && token.param == 0 ? 0 : underlineKind(token.data);
}

// Where the text of a group goes.
enum class Destination {
    Normal,
    Skip,
    DropText,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrideTable,
    StyleSheet,
    FieldInstruction,
    Picture,
    Pn,
    PnAffix, // the text before or after a \pn number
    LevelText // a list level's number text
};

struct CharState {
    int font = -1;
    int halfPoints = 0;
    int foreground = -1;
    int background = -1;
    qint8 vertical = 0; // 1 superscript, -1 subscript
    bool bold = false;
    bool italic = false;
    quint8 underline = 0; // an underlineKind, 0 none
    bool strike = false;
    bool caps = false;
    bool smallCaps = false;
    bool hidden = false;
    quint8 effects = 0; // TextEffect mask
    int raise = 0; // \up (positive) or \dn, half-points
    int kerning = -1; // \kerning in half-points, -1 where the file leaves it to the reader
    quint8 note = 0; // NoteKind of a note's text, 0 elsewhere
    bool operator==(const CharState &) const = default;
};

struct ParaState {
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int autoSpacing = 0; // an AutoSpacing mask: \sbauto1, \saauto1
    int lineSpacing = 0;
    bool lineMultiple = false;
    bool pageBreakBefore = false;
    bool keepTogether = false; // \keep: the paragraph's lines stay on one page
    bool keepWithNext = false; // \keepn: on the page of the paragraph after it
    int style = 0; // \s
    bool contextualSpace = false; // no space between paragraphs of the same style
    qint8 widowControl = -1; // \widctlpar 1, \nowidctlpar 0, -1 where the paragraph names neither
    int listOverride = 0; // \ls
    int listLevel = 0; // \ilvl
    int tableDepth = 0; // \intbl, \itap: 0 outside tables, 1 in a table, 2 in a table in a cell ...
    int pnLevel = 0; // 0: not a \pn paragraph
    QTextListFormat::Style pnStyle = QTextListFormat::ListDisc;
    int pnStart = 1;
    QString pnBefore; // \pntxtb: a bullet's character, or the text before a number
    QString pnAfter; // \pntxta
    // Stops in twips from the margin; kind and leader words come before the \tx they belong to.
    QList<TabStop> tabs;
    QTextOption::TabType pendingTabType = QTextOption::LeftTab;
    TabLeader pendingLeader = TabLeader::None;
    ParagraphBorders borders;
    // The side the border words that follow describe: a BorderSide, kBoxSides for all four,
    // kLostBar or kLostWordBorder for borders not kept, -1 when they belong to a cell or a row.
    int borderSide = -1;
    // A positioned frame's words as the file wrote them: the editor shows the paragraph in the
    // flow, the save puts it back where the file placed it.
    QByteArray frame;
};

constexpr int kBoxSides = kBorderSides;
// Border words that follow describe a border the editor does not keep.
constexpr int kLostBar = kBoxSides + 1;
constexpr int kLostWordBorder = kBoxSides + 2;

struct GroupState {
    Destination destination = Destination::Normal;
    CharState chars;
    ParaState para;
    int unicodeSkip = 1;
    int codePage = 1252;
    bool otherScript = false; // after \dbch or \rtlch: \f and \af name that script's font
    qsizetype contentAtStart = 0; // the content count when the group opened
};

// One pass over the tokens of an RTF document, filling a document through a cursor.
class Parser {
public:
    // inserting: the data goes into existing text at the cursor rather than into an empty document.
    Parser(QByteArrayView data, QTextCursor &cursor, bool inserting);

    void run();
    bool damaged() const { return m_damaged; }
    PageSettings pageSettings() const;
    int defaultTabTwips() const { return m_defaultTab; }
    // Parts of the document the editor could not keep (headers and footers, comments ...).
    QStringList leftOut() const;
    const QList<PageText> &pageTexts() const { return m_pageTexts; }
    const PageTextPlacement &pageTextPlacement() const { return m_pageTextPlacement; }
    const QByteArrayList &documentSwitches() const { return m_documentSwitches; }
    // The footnote paragraph style's layout words and name, empty for none (notestyle.h).
    const QByteArray &noteStyle() const { return m_noteStyle; }
    // The sections after the first, with their words and headers; none when inserting.
    const QList<Section> &sections() const { return m_sections; }

private:
    struct Font {
        QString name;
        int codePage = 0;
    };
    struct FontEntry {
        int index = -1;
        int codePage = 0;
        size_t depth = 0; // of the group the entry started in; its subgroups do not end it
        QString name;
        QByteArray bytes; // not yet decoded, as the code page may still follow
    };
    // A style sheet entry keeps its formatting words, replayed where the style is used.
    struct StyleWord {
        Word word;
        int param;
        bool hasParam;
    };
    struct Style {
        int basedOn = -1;
        bool namesBase = false; // names a base, defined or not
        bool builtInHeading = false; // "heading N" without a base: LibreOffice's own heading under it
        int laterBase = -1; // a base named before it was defined
        std::vector<StyleWord> words;
    };
    struct StyleEntry {
        int index = 0; // style 0 (Normal) when the entry names none
        bool character = false;
        size_t depth = 0;
        QByteArray name;
        Style style;
    };
    struct Field {
        size_t depth = 0;
        qsizetype contentMark = 0; // what the document held when the field began
        QString instruction;
        int pageTextStart = -1; // where the result starts in a header or footer, -1 in the body
    };
    // Where the reading of one flow stands: the body's, or a header's while the body's waits.
    struct FlowPlace {
        FlowPlace(QTextCursor &cursor, const std::vector<std::optional<QColor>> &colors)
            : builder(cursor, false)
            , tables(cursor, builder, colors)
        {
        }
        QTextCursor cursor;
        DocumentBuilder builder;
        TableBuilder tables;
        qsizetype paragraphStart = 0;
        std::optional<ParaState> paragraphFormat;
        size_t paragraphFormatDepth = 0;
        QTextBlock lastBlock;
        int lastStyle = -1;
        bool lastContextual = false;
        int indexEnd = -1;
    };
    // The header or footer being read: the body's own machinery fills a document of its own, so
    // its tables, lists and paragraph formats are read as the body's are.
    struct PageTextEntry {
        QByteArray kind;
        size_t depth = 0;
        std::unique_ptr<QTextDocument> document;
        std::unique_ptr<FlowPlace> body; // the body's place, taken up again when the header ends
    };
    enum LeftOut : unsigned {
        HeadersFooters = 1,
        Comments = 2,
        Drawings = 4,
        Pictures = 8,
        BarBorders = 16,
        WordBorders = 32
    };
    struct Picture {
        int kind = 0; // 1 PNG, 2 JPEG, 0 anything else
        int width = 0, height = 0, goalWidth = 0, goalHeight = 0, scaleX = 100, scaleY = 100;
        QByteArray hex;
        QByteArray binary;
        QByteArray words; // kind, sizes and scaling, for a picture kept as read
    };

    GroupState &state() { return m_stack.back(); }
    void pushGroup();
    void popGroup();
    void controlWord(const Token &token);
    void controlSymbol(char symbol);
    void text(QByteArrayView bytes);
    void binary(QByteArrayView bytes);
    bool skipFallback();

    void tableWord(Word word, const Token &token);
    void paragraphWord(Word word, int param, bool hasParam);
    void tabWord(Word word, int param);
    // For a border kind word, param is its borderKind.
    bool paragraphBorderWord(Word word, int param, bool hasParam);
    void frameWord(const Token &token);
    void styleSheetWord(Word word, const Token &token);
    void finishStyleEntry();
    void applyStyle(const QHash<int, Style> &styles, int index, bool withCharacters, int depth = 0);
    bool repeatsDroppedStyleWord(int style, Word word, int param, bool hasParam) const;
    static bool hasStyleWord(const Style &style, Word word, int param, bool hasParam);
    const Style *applyBuiltInHeading(
        const QHash<int, Style> &styles, const Style &heading, bool withCharacters, int depth);
    int codePageOf(const GroupState &s) const;
    void beginFieldResult();
    void endField();
    void appendSymbol(const QString &instruction);
    void beginNote();
    void endNote(quint8 kind);
    bool noteText(QByteArrayView &bytes);
    void appendBracket(char16_t c, quint8 note);
    void characterWord(Word word, int param, bool hasParam);
    void pictureWord(Word word, const Token &token);
    void pnWord(Word word, int param);
    // The list's marker text a destination of it holds, nullptr elsewhere.
    QString *markerText();
    void beginPageText(QByteArrayView kind);
    bool pageTextWord(Word word);
    void endPageText(const GroupState &closed);
    void sectionWord(Word word, const Token &token);
    void exchangeFlow(FlowPlace &place);
    // Ends the open paragraph and tables of the flow being read, with the formats of state.
    void finishFlow(const GroupState &state);

    void beforeContent();
    void appendChar(char16_t c);
    void appendUnicode(int value);
    void flushBytes();
    void flushRun();
    void emitRun();
    bool paragraphAllHidden();
    void endParagraph();
    void breakPage();
    void dropContextualSpace(const ParaState &para);
    void endCell(int depth);
    void endRow(int depth);
    void enterTables(int depth);
    void finishParagraph(int depth);
    void finishFontEntry();
    void finishColorEntry();
    void finishPicture();

    QTextCharFormat charFormat(const CharState &chars);
    QTextBlockFormat blockFormat(const ParaState &para, bool inList) const;
    std::optional<ListSpec> listSpec(const ParaState &para) const;

    Tokenizer m_tokens;
    QTextCursor &m_cursor;
    DocumentBuilder m_builder;
    TableBuilder m_tables;
    CodePageDecoder m_decoder;
    std::vector<GroupState> m_stack;
    std::optional<GroupState> m_documentEnd;
    int m_overflowDepth = 0;
    bool m_damaged = false;
    bool m_starPending = false;
    int m_fallbackSkip = 0;
    int m_documentCodePage = 1252;

    QByteArray m_pendingBytes;
    int m_pendingCodePage = 1252;
    QString m_runText;
    CharState m_runState;
    CharState m_cachedState;
    QTextCharFormat m_cachedFormat;
    bool m_cacheValid = false;

    QHash<int, Font> m_fonts;
    FontEntry m_fontEntry;
    std::vector<std::optional<QColor>> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    // \listtable: the number format of each level of each list id; \listoverridetable: \ls to list id.
    struct ListLevel {
        int numberFormat = 0; // \levelnfc
        int start = 1;
        int alignment = 0; // \leveljc: 0 left, 1 centred, 2 right
        QString text; // \leveltext as read: its length, then text and level placeholders
    };
    QHash<int, std::vector<ListLevel>> m_listLevels;
    int m_currentListId = -1;
    std::vector<ListLevel> m_pendingLevels;
    int m_overrideListId = 0;
    QHash<int, int> m_overrides;
    // Text written loose in the list tables (some writers indent their groups with spaces), which
    // LibreOffice shows at the start of the body's text; it goes there, so the text keeps its place.
    QByteArray m_listTableText;
    quint64 m_pnSequence = 0;
    bool m_pnAfter = false; // the \pn text being read is \pntxta
    // The paragraph finished last, for the spacing between paragraphs of one style.
    QTextBlock m_lastBlock;
    int m_lastStyle = -1;
    bool m_lastContextual = false;
    bool m_sectionBreak = false; // a \sect whose page break a following \sbknone may take back
    bool m_firstSection = true;
    bool m_keepSections = true; // a whole document keeps its later sections; inserted text does not
    QList<Section> m_sections;

    unsigned m_leftOut = 0;
    qsizetype m_contentCount = 0;
    qsizetype m_paragraphStart = 0; // the content count where the open paragraph began
    std::optional<ParaState> m_paragraphFormat; // of a closed group that wrote the open paragraph
    size_t m_paragraphFormatDepth = 0;
    std::vector<Field> m_fields;
    int m_indexEnd = -1; // where the last table of contents ended in the document
    // A footnote's text stands in brackets in place of its mark, its paragraphs run together.
    size_t m_noteDepth = 0;
    bool m_noteFresh = false;
    bool m_noteSpace = false;

    int m_defaultFont = -1; // \deff
    QHash<int, Style> m_paragraphStyles;
    QHash<int, Style> m_characterStyles;
    StyleEntry m_styleEntry;
    // The layout words a footnote style keeps, as they are read.
    QByteArray m_styleLayout;
    QByteArray m_noteStyle;
    // The sizes (half-points, 0 none) of the Normal style and the footnote style: LibreOffice
    // gives a note's text the footnote style's size where the note sets the Normal size.
    int m_normalHalfPoints = 0;
    int m_noteHalfPoints = 0;
    bool m_headingsOnLaterBases = false;

    PageTextEntry m_pageText;
    QList<PageText> m_pageTexts;
    PageTextPlacement m_pageTextPlacement;
    QByteArrayList m_documentSwitches;

    Picture m_picture;
    PageSettings m_page { -1, -1, -1, -1, -1, -1 }; // -1: not named in the file
    int m_defaultTab = kDefaultTabTwips;
};

} // namespace rtf
