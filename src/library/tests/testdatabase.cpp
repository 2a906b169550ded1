#include "testdatabase.h"

#include "formsdatabase.h"
#include "formstable.h"
#include "schema.h"
#include "sqlstatement.h"

#include "rtfwriter.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextDocument>
#include <gtest/gtest.h>

bool makeTestDatabase(const QString &path, const QList<FormRecord> &forms, int theme)
{
    if (!schema::createFile(path, kTestPassword, 10))
        return false;
    FormsDatabase database;
    if (!database.open(path, kTestPassword))
        return false;
    FormsTable table(database);
    for (const FormRecord &form : forms) {
        if (table.addNew(form) == 0)
            return false;
    }
    SqlStatement insertTheme(database.handle(), u"INSERT INTO Theme (Theme) VALUES (?1)");
    return insertTheme.bindInt(1, theme) && insertTheme.exec();
}

QByteArray rtfOf(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return rtf::write(document);
}

QString sqliteTool(const QString &path, const QString &sql)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty()) {
        ADD_FAILURE() << "the sqlite3 program is not installed (apt-get install sqlite3)";
        return {};
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, { path, sql });
    if (!process.waitForFinished(30000))
        return QStringLiteral("sqlite3 did not finish");
    return QString::fromUtf8(process.readAll()).trimmed();
}

namespace {

bool run(const QString &program, const QStringList &arguments, std::string *output = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ok = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
    if (output)
        *output = process.readAll().toStdString();
    return ok;
}

} // namespace

SmallFileSystem::SmallFileSystem(int kilobytes, const QString &at)
    : m_path(at.isEmpty() ? m_dir.path() : at)
{
    const QString size = QStringLiteral("size=%1k").arg(kilobytes);
    m_mounted = run(QStringLiteral("mount"), { "-t", "tmpfs", "-o", size, "tmpfs", m_path }, &m_why);
    if (!m_mounted)
        m_why = "cannot mount a tmpfs here (" + m_why + ")";
}

SmallFileSystem::~SmallFileSystem()
{
    // Lazily, should a file on it still be open.
    if (m_mounted)
        run(QStringLiteral("umount"), { "-l", m_path });
}

QString SmallFileSystem::path() const
{
    return m_path;
}

bool SmallFileSystem::remountReadOnly()
{
    return run(QStringLiteral("mount"), { "-o", "remount,ro", m_path });
}

bool SmallFileSystem::fill()
{
    QFile filler(m_path + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) { }
    // Single bytes take what the last block left.
    while (filler.write("x", 1) == 1 && filler.flush()) { }
    return true;
}
