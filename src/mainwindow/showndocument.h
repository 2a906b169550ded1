#pragma once

#include "undohistory.h"

#include <QObject>
#include <QString>

// The document the window shows: whether it is saved, the file it was opened from or saved to, and
// the undo histories of both editors. Subsystems that read or change this state take this object,
// and whatever follows it listens to the change signals.
class ShownDocument : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool DocumentSaved READ DocumentSaved WRITE setDocumentSaved NOTIFY DocumentSavedChanged)
    Q_PROPERTY(QString DocumentPath READ DocumentPath WRITE setDocumentPath NOTIFY DocumentPathChanged)
    Q_PROPERTY(QString DocumentFileName READ DocumentFileName WRITE setDocumentFileName NOTIFY
            DocumentFileNameChanged)
public:
    using QObject::QObject;

    bool DocumentSaved() const { return m_saved; }
    void setDocumentSaved(bool saved);
    const QString &DocumentPath() const { return m_path; }
    void setDocumentPath(const QString &path);
    const QString &DocumentFileName() const { return m_fileName; }
    void setDocumentFileName(const QString &fileName);
    // No file behind the shown document: the next save asks for a name.
    void forgetFile();

    // The viewer's and the My Forms editor's histories.
    UndoHistory EditUndo;
    UndoHistory MyFormUndo;

signals:
    void DocumentSavedChanged(bool saved);
    void DocumentPathChanged(const QString &path);
    void DocumentFileNameChanged(const QString &fileName);

private:
    bool m_saved = true;
    QString m_path;
    QString m_fileName;
};
