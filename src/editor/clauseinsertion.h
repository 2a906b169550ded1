#pragma once

#include "clausecatalog.h"

#include <QObject>
#include <QPointer>
#include <optional>

class frmJurat;
class frmMain;
class frmVerification;

// Standard clauses into the active editor: the "&Add to Form" menu items insert theirs at once, the
// toolbar's Jurat and Verification buttons through the two choosers. Lives as a child of the main
// window.
class ClauseInsertion : public QObject {
    Q_OBJECT
public:
    explicit ClauseInsertion(frmMain &form);

    void InsertJurat();
    void InsertVerification();
    void InsertCaption();
    void cmdAddJurat_Click();
    void AddVerification_Click();

    // The choosers, once loaded (nothing before their first showing or after being closed).
    frmJurat *juratChooser() const;
    frmVerification *pleadingChooser() const;

    clauses::ClauseChoice choice;

private:
    void attachHandlers();
    void insertAtHeading(clauses::ClauseTable table, const QString &number);
    std::optional<QString> readClause(clauses::ClauseTable table, const QString &number) const;

    frmMain &m_form;
    QPointer<frmJurat> m_jurat;
    QPointer<frmVerification> m_pleading;
};

// Attaches clause insertion to the main window.
void attachClauses(frmMain &form);
