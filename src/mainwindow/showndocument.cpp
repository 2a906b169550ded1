#include "showndocument.h"

void ShownDocument::setDocumentSaved(bool saved)
{
    if (saved == m_saved)
        return;
    m_saved = saved;
    emit DocumentSavedChanged(saved);
}

void ShownDocument::setDocumentPath(const QString &path)
{
    if (path == m_path)
        return;
    m_path = path;
    emit DocumentPathChanged(path);
}

void ShownDocument::setDocumentFileName(const QString &fileName)
{
    if (fileName == m_fileName)
        return;
    m_fileName = fileName;
    emit DocumentFileNameChanged(fileName);
}

void ShownDocument::forgetFile()
{
    setDocumentPath(QString());
    setDocumentFileName(QString());
}
