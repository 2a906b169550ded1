#pragma once

#include "chooserwindow.h"

// The jurat and acknowledgment chooser: three jurats and five acknowledgments of table Jurat.
class frmJurat : public ChooserWindow {
    Q_OBJECT
public:
    frmJurat(clauses::ClauseChoice &choice, QString &clauseHeading, QWidget *parent = nullptr);
};
