#include "testpaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
};

ToolRun rtfconv(const QStringList &arguments)
{
    QProcess process;
    process.start(testpaths::binaryDir() + "/bin/rtfconv", arguments);
    if (!process.waitForFinished(30000))
        return {};
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        process.readAllStandardOutput() };
}

void writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class RtfConv : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        writeFile(path("form.rtf"),
            "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}\\f0 Se\\'f1or {\\b Cruz}\\par\\par "
            "line\\line two\\tab end\\par}");
        writeFile(path("binary.rtf"), QByteArray("\x89PNG\r\n\x1a\n\0\0", 10));
        writeFile(path("keep.rtf"), "what the user had");
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

TEST_F(RtfConv, PrintsOneLinePerParagraph)
{
    const ToolRun run = rtfconv({ "--text", path("form.rtf") });
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.toStdString(), "Se\xc3\xb1or Cruz\n\nline\ntwo\tend\n");
}

TEST_F(RtfConv, RewriteKeepsTheText)
{
    ASSERT_EQ(rtfconv({ "--rewrite", path("form.rtf"), path("out.rtf") }).exitCode, 0);
    EXPECT_EQ(rtfconv({ "--text", path("out.rtf") }).out, rtfconv({ "--text", path("form.rtf") }).out);
}

TEST_F(RtfConv, FailuresExitNonZeroAndLeaveTheOutputAlone)
{
    const struct {
        const char *name;
        QStringList arguments;
    } cases[] = {
        { "no arguments", {} },
        { "unknown option", { "--html", path("form.rtf") } },
        { "missing file", { "--text", path("absent.rtf") } },
        { "not RTF", { "--text", path("binary.rtf") } },
        { "rewrite of a binary file", { "--rewrite", path("binary.rtf"), path("keep.rtf") } },
        { "rewrite into a missing folder", { "--rewrite", path("form.rtf"), path("no/such/dir/out.rtf") } },
    };
    for (const auto &c : cases) {
        const ToolRun run = rtfconv(c.arguments);
        EXPECT_GT(run.exitCode, 0) << c.name;
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
    }
    QFile kept(path("keep.rtf"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "what the user had");
}

} // namespace
