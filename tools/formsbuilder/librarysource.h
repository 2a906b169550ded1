#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The delivered library as it stands in data/: forms, clause texts and the starting theme,
// read and checked. Every problem names the file it was found in.
struct FormSource {
    QString file; // relative to the data folder
    QString category;
    QString subCategory;
    QString title;
    QByteArray rtf;
    QString markup; // the body when it is markup (data/README.md); empty for an RTF body
    QString text; // the text of the body, where its placeholders are checked
    bool court = false; // a paper filed in court ("Paper: court"), laid out for the court's page
};

struct ClauseSource {
    QString table;
    QString key;
    QString content;
};

struct LibrarySource {
    QList<FormSource> forms;
    QList<ClauseSource> clauses;
    int theme = 0;
    QStringList errors;
    // True when data/ holds no form and no clause yet: an empty library, not a broken one.
    bool empty = false;
};

LibrarySource readLibrarySource(const QString &dataDir);

// One form file's text; errors are appended to errors, prefixed with file.
std::optional<FormSource> parseForm(const QString &file, const QByteArray &bytes, QStringList &errors);
