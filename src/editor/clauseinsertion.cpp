#include "clauseinsertion.h"

#include "clauseplacement.h"
#include "clickwiring.h"
#include "editortargets.h"
#include "formsdatabase.h"
#include "frmjurat.h"
#include "frmmain.h"
#include "frmverification.h"
#include "richtextbox.h"

#include <QTextCursor>
#include <QTextDocument>

using clauses::ClauseTable;

namespace {

QStringView lookupSql(ClauseTable table)
{
    switch (table) {
    case ClauseTable::Jurat:
        return u"SELECT Content FROM Jurat WHERE JuratNo = ?1";
    case ClauseTable::Caption:
        return u"SELECT Content FROM Caption WHERE CaptionNo = ?1";
    case ClauseTable::Verification:
        break;
    }
    return u"SELECT Content FROM Verification WHERE VerificationNo = ?1";
}

template <typename Chooser> void dropUnloaded(QPointer<Chooser> &chooser)
{
    if (chooser && chooser->unloaded()) {
        delete chooser.data();
        chooser.clear();
    }
}

// A chooser closed by its close box is made afresh at the next showing, with nothing selected.
template <typename Chooser>
void showChooser(QPointer<Chooser> &chooser, frmMain &form, clauses::ClauseChoice &choice)
{
    dropUnloaded(chooser);
    if (!chooser)
        chooser = new Chooser(choice, form.ClauseHeading, &form);
    chooser->showModal();
    dropUnloaded(chooser);
}

// A caption heads the pleading as a block of its own: plain left-aligned paragraphs on the default
// tab stops, whatever format the form's first paragraph (mostly a centred bold title) has, and an
// empty paragraph between its closing line and that paragraph, which keeps its own format. One
// edit block, so that the insertion is one change and one undo step.
void putCaptionFirst(RichTextBox &editor, QString caption)
{
    if (!caption.endsWith(QLatin1Char('\n')))
        caption += QLatin1Char('\n');
    QTextDocument &document = *editor.document();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    if (!document.isEmpty())
        cursor.insertBlock(cursor.blockFormat(), cursor.blockCharFormat());
    cursor.movePosition(QTextCursor::Start);
    QTextBlockFormat plain;
    plain.setAlignment(Qt::AlignLeft);
    cursor.setBlockFormat(plain);
    cursor.setBlockCharFormat(QTextCharFormat());
    cursor.insertText(caption, QTextCharFormat());
    cursor.endEditBlock();
    editor.setTextCursor(cursor);
}

} // namespace

ClauseInsertion::ClauseInsertion(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    setObjectName(QStringLiteral("ClauseInsertion"));
    attachHandlers();
}

void ClauseInsertion::attachHandlers()
{
    for (const clauses::Clause &clause : clauses::allClauses()) {
        connect(m_form.menus().*clause.menuItem, &QAction::triggered, this, [this, &clause] {
            clauses::choose(clause, choice, m_form.ClauseHeading);
            switch (clause.table) {
            case ClauseTable::Jurat:
                InsertJurat();
                break;
            case ClauseTable::Caption:
                InsertCaption();
                break;
            case ClauseTable::Verification:
                InsertVerification();
                break;
            }
        });
    }
    wiring::connectClicks(this,
        {
            { m_form.leftToolBar().cmdAddJurat, &ClauseInsertion::cmdAddJurat_Click },
            { m_form.leftToolBar().AddVerification, &ClauseInsertion::AddVerification_Click },
        });
}

frmJurat *ClauseInsertion::juratChooser() const
{
    return m_jurat;
}

frmVerification *ClauseInsertion::pleadingChooser() const
{
    return m_pleading;
}

std::optional<QString> ClauseInsertion::readClause(ClauseTable table, const QString &number) const
{
    Recordset rows = m_form.database().query(lookupSql(table), { number });
    if (!rows.hasCurrent())
        return std::nullopt;
    return rows.text(u"Content");
}

void ClauseInsertion::insertAtHeading(ClauseTable table, const QString &number)
{
    for (RichTextBox *editor : { m_form.txtContent, m_form.txtMyContent }) {
        if (clauses::NeedsFilling(editor->Text()))
            editor->setText(clauses::kFilling);
    }
    m_form.HitPosition = 1;
    // A clause that cannot be read leaves the document alone: replacing the placeholder with
    // nothing would lose the mark of where the clause belongs.
    const std::optional<QString> clause = readClause(table, number);
    if (!clause)
        return;
    RichTextBox *target = editing::editorForTab(m_form);
    const clauses::ClausePlacement placement = clauses::PlaceClause(target->Text(), m_form.ClauseHeading);
    m_form.HitPosition = placement.hitPosition;
    target->setSelStart(placement.selStart);
    target->setSelLength(placement.selLength);
    target->setSelText(placement.ownParagraph ? QLatin1Char('\n') + *clause : *clause);
}

void ClauseInsertion::InsertJurat()
{
    insertAtHeading(ClauseTable::Jurat, choice.JuratChoice);
}

void ClauseInsertion::InsertVerification()
{
    insertAtHeading(ClauseTable::Verification, choice.VerificationChoice);
}

void ClauseInsertion::InsertCaption()
{
    const std::optional<QString> caption = readClause(ClauseTable::Caption, choice.CaptionChoice);
    if (!caption)
        return;
    putCaptionFirst(*editing::editorForTab(m_form), *caption);
}

void ClauseInsertion::cmdAddJurat_Click()
{
    choice.JuratChoice.clear();
    showChooser(m_jurat, m_form, choice);
    if (!choice.JuratChoice.isEmpty())
        InsertJurat();
}

void ClauseInsertion::AddVerification_Click()
{
    choice.CaptionChoice.clear();
    choice.VerificationChoice.clear();
    showChooser(m_pleading, m_form, choice);
    if (!choice.CaptionChoice.isEmpty())
        InsertCaption();
    if (!choice.VerificationChoice.isEmpty())
        InsertVerification();
}

void attachClauses(frmMain &form)
{
    new ClauseInsertion(form);
}
