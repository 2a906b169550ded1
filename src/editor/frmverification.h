#pragma once

#include "chooserwindow.h"

// The pleading chooser: the eight court captions and the six clauses of table Verification.
class frmVerification : public ChooserWindow {
    Q_OBJECT
public:
    frmVerification(clauses::ClauseChoice &choice, QString &clauseHeading, QWidget *parent = nullptr);
};
