#pragma once

#include <QByteArray>
#include <QString>

// Small file and clipboard helpers shared by the tests.
namespace testio {

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &data);

// Rich text on the system clipboard, as the editors and the word processor exchange documents.
void putRtf(const QByteArray &rtf);
QByteArray clipboardRtf();

} // namespace testio
