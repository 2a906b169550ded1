#include "clauseinsertion.h"

#include "clauseplacement.h"
#include "clickwiring.h"
#include "editortargets.h"
#include "formsdatabase.h"
#include "frmjurat.h"
#include "frmmain.h"
#include "frmverification.h"
#include "richtextbox.h"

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
    RichTextBox *target = editing::editorForTab(m_form);
    target->setSelStart(0);
    target->setSelText(*caption);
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
