#include "formattingcommands.h"

#include "clickwiring.h"
#include "dialogseam.h"
#include "editortargets.h"
#include "fontboxes.h"
#include "frmmain.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr int kIndentStepTwips = 700;
constexpr int kBulletIndentTwips = 350;
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 1;
constexpr int kAlignCenter = 2;

// Steps that each change the content count as one change (and one undo snapshot): the document
// reports its change once, when the outermost edit block ends.
class SingleChange {
public:
    explicit SingleChange(RichTextBox &editor)
        : m_cursor(editor.document())
    {
        m_cursor.beginEditBlock();
    }
    ~SingleChange() { m_cursor.endEditBlock(); }
    SingleChange(const SingleChange &) = delete;
    SingleChange &operator=(const SingleChange &) = delete;

private:
    QTextCursor m_cursor;
};

struct Run {
    int position;
    int length;
    QTextCharFormat format;
};

// The selection in runs of one character format each, so that a case change keeps the bold word
// bold; replacing the whole selection as plain text would give it all the first character's format.
QList<Run> selectedRuns(const QTextDocument &document, int start, int end)
{
    QList<Run> runs;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from < to)
                runs.append({ from, to - from, fragment.charFormat() });
        }
    }
    return runs;
}

void setPressed(MyButton *button, std::optional<bool> state)
{
    button->setValue(state.value_or(false));
}

} // namespace

FormattingCommands::FormattingCommands(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    attachHandlers();
    connect(form.txtContent, &RichTextBox::SelChange, this, [this] { txtContent_SelChange(); });
    connect(form.txtMyContent, &RichTextBox::SelChange, this, [this] { txtMyContent_SelChange(); });
}

void FormattingCommands::attachHandlers()
{
    wiring::connectClicks(this,
        {
            { m_form.editToolBar().btnBold, &FormattingCommands::btnBold_Click },
            { m_form.menus().mnuBold, &FormattingCommands::btnBold_Click },
            { m_form.editToolBar().btnItalic, &FormattingCommands::btnItalic_Click },
            { m_form.menus().mnuItalic, &FormattingCommands::btnItalic_Click },
            { m_form.editToolBar().btnUnderline, &FormattingCommands::btnUnderline_Click },
            { m_form.menus().mnuUnderline, &FormattingCommands::btnUnderline_Click },
            { m_form.editToolBar().btnLeft, &FormattingCommands::btnLeft_Click },
            { m_form.editToolBar().btnCenter, &FormattingCommands::btnCenter_Click },
            { m_form.editToolBar().btnRight, &FormattingCommands::btnRight_Click },
            { m_form.menus().mnuLeft, &FormattingCommands::mnuLeft_Click },
            { m_form.menus().mnuCenter, &FormattingCommands::mnuCenter_Click },
            { m_form.menus().mnuRight, &FormattingCommands::mnuRight_Click },
            { m_form.menus().mnuIncreaseIndent, &FormattingCommands::mnuIncreaseIndent_Click },
            { m_form.editToolBar().btnIncrease, &FormattingCommands::mnuIncreaseIndent_Click },
            { m_form.menus().mnuDecreaseIndent, &FormattingCommands::mnuDecreaseIndent_Click },
            { m_form.editToolBar().btnDecrease, &FormattingCommands::mnuDecreaseIndent_Click },
            { m_form.menus().mnuBullet, &FormattingCommands::mnuBullet_Click },
            { m_form.menus().mnuUpperCase, &FormattingCommands::mnuUpperCase_Click },
            { m_form.editToolBar().btnUpper, &FormattingCommands::mnuUpperCase_Click },
            { m_form.menus().mnuLowerCase, &FormattingCommands::mnuLowerCase_Click },
            { m_form.editToolBar().btnLower, &FormattingCommands::mnuLowerCase_Click },
            { m_form.menus().mnucolor, &FormattingCommands::mnucolor_Click },
            { m_form.editToolBar().btnFontColor, &FormattingCommands::mnucolor_Click },
            { m_form.menus().mnuPopColor, &FormattingCommands::mnucolor_Click },
            { m_form.menus().mnuFontDialog, &FormattingCommands::mnuFontDialog_Click },
            { m_form.editToolBar().btnFontDialog, &FormattingCommands::mnuFontDialog_Click },
            { m_form.menus().mnuPopFonts, &FormattingCommands::mnuFontDialog_Click },
        });
    connect(m_form.editToolBar().cboFonts, &QComboBox::currentIndexChanged, this,
        &FormattingCommands::cboFonts_Click);
    connect(m_form.editToolBar().cboFontSize, &QComboBox::currentIndexChanged, this,
        &FormattingCommands::cboFontSize_Click);
    connect(&m_form, &frmMain::SyncFormatToolbar, this, &FormattingCommands::SyncFormatToolbar);
    // After the box's own handling of a finished entry (Enter or leaving the box), which picks the
    // matching entry and was connected when the box became editable.
    QComboBox *const fontBoxes[] = { m_form.editToolBar().cboFonts, m_form.editToolBar().cboFontSize };
    for (QComboBox *box : fontBoxes)
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, &FormattingCommands::fontEntryFinished);
}

// A mixed selection has no state to negate: the write fails and the text stays as it was.
void FormattingCommands::toggle(Read read, Write write, MyButton *button)
{
    RichTextBox *editor = editing::formattingEditor(m_form);
    if (!editor)
        return;
    const std::optional<bool> state = (editor->*read)();
    (editor->*write)(state ? std::optional<bool>(!*state) : std::nullopt);
    setPressed(button, (editor->*read)());
}

void FormattingCommands::btnBold_Click()
{
    toggle(&RichTextBox::SelBold, &RichTextBox::setSelBold, m_form.editToolBar().btnBold);
}

void FormattingCommands::btnItalic_Click()
{
    toggle(&RichTextBox::SelItalic, &RichTextBox::setSelItalic, m_form.editToolBar().btnItalic);
}

void FormattingCommands::btnUnderline_Click()
{
    toggle(&RichTextBox::SelUnderline, &RichTextBox::setSelUnderline, m_form.editToolBar().btnUnderline);
}

// The buttons show the new alignment at once: a paragraph's format changing moves no caret, so no
// selection change would show it.
void FormattingCommands::alignButton(int alignment, MyButton *other1, MyButton *other2)
{
    if (RichTextBox *editor = editing::formattingEditor(m_form)) {
        editor->setSelAlignment(alignment);
        showAlignment(*editor);
        return;
    }
    other1->setValue(false);
    other2->setValue(false);
}

void FormattingCommands::btnLeft_Click()
{
    alignButton(kAlignLeft, m_form.editToolBar().btnCenter, m_form.editToolBar().btnRight);
}

void FormattingCommands::btnCenter_Click()
{
    alignButton(kAlignCenter, m_form.editToolBar().btnLeft, m_form.editToolBar().btnRight);
}

void FormattingCommands::btnRight_Click()
{
    alignButton(kAlignRight, m_form.editToolBar().btnLeft, m_form.editToolBar().btnCenter);
}

void FormattingCommands::alignContent(int alignment)
{
    m_form.txtContent->setSelAlignment(alignment);
    if (editing::formattingEditor(m_form) == m_form.txtContent)
        showAlignment(*m_form.txtContent);
    m_form.txtContent->setFocus();
}

void FormattingCommands::mnuLeft_Click()
{
    alignContent(kAlignLeft);
}

void FormattingCommands::mnuCenter_Click()
{
    alignContent(kAlignCenter);
}

void FormattingCommands::mnuRight_Click()
{
    alignContent(kAlignRight);
}

// No bound of its own: the editor refuses an indent below 0 and keeps the old one.
void FormattingCommands::indent(int twips)
{
    RichTextBox *editor = editing::formattingEditor(m_form);
    if (!editor)
        return;
    if (const std::optional<int> current = editor->SelIndent())
        editor->setSelIndent(*current + twips);
}

void FormattingCommands::mnuIncreaseIndent_Click()
{
    indent(kIndentStepTwips);
}

void FormattingCommands::mnuDecreaseIndent_Click()
{
    indent(-kIndentStepTwips);
}

void FormattingCommands::mnuBullet_Click()
{
    ToggleBullet();
}

void FormattingCommands::ToggleBullet()
{
    RichTextBox &editor = *m_form.txtContent;
    const SingleChange change(editor);
    const std::optional<bool> bullet = editor.SelBullet();
    if (!bullet || !*bullet) {
        if (editor.setSelBullet(true))
            editor.setBulletIndent(kBulletIndentTwips);
    } else if (editor.setSelBullet(false)) {
        editor.setBulletIndent(0);
    }
}

void FormattingCommands::mnuUpperCase_Click()
{
    changeCase(editing::LetterCase::Upper);
}

void FormattingCommands::mnuLowerCase_Click()
{
    changeCase(editing::LetterCase::Lower);
}

// The same characters stay selected; a letter whose other case is longer (ß, ŉ) widens the
// selection by as much.
void FormattingCommands::changeCase(editing::LetterCase to)
{
    RichTextBox *editor = editing::formattingEditor(m_form);
    if (!editor)
        return;
    const int start = editor->SelStart();
    const int end = start + editor->SelLength();
    struct Replacement {
        Run run;
        QString text;
    };
    QList<Replacement> replacements;
    QTextCursor cursor(editor->document());
    for (const Run &run : selectedRuns(*editor->document(), start, end)) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        const QString before = cursor.selectedText();
        const QString after = editing::ChangeCase(before, to);
        if (after != before)
            replacements.append({ run, after });
    }
    int grown = 0;
    // An empty edit block still reports a change; text already in that case is no change at all.
    if (!replacements.isEmpty()) {
        const SingleChange change(*editor);
        // From the end, so that a run that changes length leaves the earlier positions valid.
        for (auto r = replacements.crbegin(); r != replacements.crend(); ++r) {
            cursor.setPosition(r->run.position);
            cursor.setPosition(r->run.position + r->run.length, QTextCursor::KeepAnchor);
            cursor.insertText(r->text, r->run.format);
            grown += int(r->text.size()) - r->run.length;
        }
    }
    editor->setSelStart(start);
    editor->setSelLength(end - start + grown);
    editor->setFocus();
}

// Shown even where no editor takes the colour.
void FormattingCommands::mnucolor_Click()
{
    const std::optional<QColor> color = dialogs::commonDialog().showColor();
    if (!color)
        return;
    if (RichTextBox *editor = editing::formattingEditor(m_form))
        editor->setSelColor(*color);
}

// A value the selection mixes opens blank, as in the word processors, and a value left blank keeps
// each character's own; the first value the editor refuses ends the command.
void FormattingCommands::mnuFontDialog_Click()
{
    RichTextBox *editor = editing::editorForTab(m_form);
    dialogs::CommonDialog &dialog = dialogs::commonDialog();
    dialog.font = { editor->SelFontName().value_or(QString()), editor->SelFontSize().value_or(0),
        editor->SelBold(), editor->SelItalic(), editor->SelStrikeThru(), editor->SelUnderline(),
        editor->SelColor().value_or(QColor()) };
    const dialogs::FontChoice preset = dialog.font;
    const std::optional<dialogs::FontChoice> chosen = dialog.showFont();
    if (!chosen)
        return;
    // OK on what the selection has already is no change to it.
    if (*chosen != preset) {
        const SingleChange change(*editor);
        const auto write = [](bool blank, auto set) { return blank || set(); };
        const bool written
            = write(chosen->name.isEmpty(), [&] { return editor->setSelFontName(chosen->name); })
            && write(chosen->size <= 0, [&] { return editor->setSelFontSize(chosen->size); })
            && write(!chosen->bold, [&] { return editor->setSelBold(chosen->bold); })
            && write(!chosen->italic, [&] { return editor->setSelItalic(chosen->italic); })
            && write(!chosen->strikeThru, [&] { return editor->setSelStrikeThru(chosen->strikeThru); })
            && write(!chosen->underline, [&] { return editor->setSelUnderline(chosen->underline); })
            && write(!chosen->color.isValid(), [&] { return editor->setSelColor(chosen->color); });
        if (!written)
            return;
    }
    if (const std::optional<double> shown = editor->SelFontSize())
        editing::showInFontBox(*m_form.editToolBar().cboFontSize, QString::number(*shown));
}

void FormattingCommands::cboFonts_Click()
{
    if (RichTextBox *editor = editing::formattingEditor(m_form))
        editor->setSelFontName(m_form.editToolBar().cboFonts->currentText());
}

void FormattingCommands::cboFontSize_Click()
{
    RichTextBox *editor = editing::formattingEditor(m_form);
    if (!editor)
        return;
    bool ok = false;
    const double points
        = QLocale::c().toDouble(m_form.editToolBar().cboFontSize->currentText().trimmed(), &ok);
    if (ok)
        editor->setSelFontSize(points);
}

// Runs whatever the tab, also while the toolbar is hidden.
void FormattingCommands::txtContent_SelChange()
{
    showFormat(*m_form.txtContent);
}

void FormattingCommands::txtMyContent_SelChange()
{
    showFormat(*m_form.txtMyContent);
}

void FormattingCommands::SyncFormatToolbar()
{
    if (RichTextBox *editor = editing::formattingEditor(m_form))
        showFormat(*editor);
}

// A mixed value leaves its control as it was, except the buttons, which show released.
void FormattingCommands::showFormat(const RichTextBox &editor)
{
    setPressed(m_form.editToolBar().btnBold, editor.SelBold());
    setPressed(m_form.editToolBar().btnItalic, editor.SelItalic());
    setPressed(m_form.editToolBar().btnUnderline, editor.SelUnderline());
    showAlignment(editor);
    const std::optional<QString> name = editor.SelFontName();
    editing::showInFontBox(
        *m_form.editToolBar().cboFonts, name.value_or(m_form.editToolBar().cboFonts->currentText()));
    const std::optional<double> size = editor.SelFontSize();
    editing::showInFontBox(*m_form.editToolBar().cboFontSize,
        size ? QString::number(*size) : m_form.editToolBar().cboFontSize->currentText());
}

// Justified text and a mixed selection show none of the three pressed.
void FormattingCommands::showAlignment(const RichTextBox &editor)
{
    const std::optional<int> alignment = editor.SelAlignment();
    m_form.editToolBar().btnLeft->setValue(alignment == kAlignLeft);
    m_form.editToolBar().btnCenter->setValue(alignment == kAlignCenter);
    m_form.editToolBar().btnRight->setValue(alignment == kAlignRight);
}

// A finished entry in a font box has picked the entry that matches the typed text (its click has
// run by now); a text the list lacks is refused and must not stay shown as if the selection had it.
void FormattingCommands::fontEntryFinished()
{
    const RichTextBox *editor = editing::formattingEditor(m_form);
    if (!editor)
        return;
    const std::optional<QString> name = editor->SelFontName();
    editing::showInFontBox(*m_form.editToolBar().cboFonts, name.value_or(QString()));
    const std::optional<double> size = editor->SelFontSize();
    editing::showInFontBox(*m_form.editToolBar().cboFontSize, size ? QString::number(*size) : QString());
}
