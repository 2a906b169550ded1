#pragma once

#include <QLoggingCategory>

// The program's log, one category per subsystem, so that QT_LOGGING_RULES can show or silence each
// ("zendrell.office.warning=false"). Failures the user is not told about leave a warning here;
// nothing logged carries the database password or a form's text.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase) // zendrell.database: opening and querying Forms.dat
Q_DECLARE_LOGGING_CATEGORY(lcRtf) // zendrell.rtf: reading and writing RTF
Q_DECLARE_LOGGING_CATEGORY(lcOffice) // zendrell.office: LibreOffice conversions and Writer
Q_DECLARE_LOGGING_CATEGORY(lcFiles) // zendrell.files: opening and saving documents
Q_DECLARE_LOGGING_CATEGORY(lcUi) // zendrell.ui: windows, help and the single instance
Q_DECLARE_LOGGING_CATEGORY(lcSpelling) // zendrell.spelling: Hunspell and the word lists
