#include "showndocument.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Each property announces a real change once, with the new value, and stays silent on a write of
// the value it already has, so that whatever follows the document is not driven by idle writes.
TEST(ShownDocument, EachPropertySignalsRealChangesOnly)
{
    ShownDocument document;
    QSignalSpy saved(&document, &ShownDocument::DocumentSavedChanged);
    QSignalSpy path(&document, &ShownDocument::DocumentPathChanged);
    QSignalSpy fileName(&document, &ShownDocument::DocumentFileNameChanged);

    EXPECT_TRUE(document.DocumentSaved()) << "a fresh window shows nothing unsaved";
    document.setDocumentSaved(true);
    document.setDocumentPath(QString());
    document.setDocumentFileName(QString());
    EXPECT_EQ(saved.count() + path.count() + fileName.count(), 0);

    document.setDocumentSaved(false);
    document.setDocumentPath(QStringLiteral("/forms/Deed.rtf"));
    document.setDocumentFileName(QStringLiteral("deed.rtf"));
    document.setDocumentPath(QStringLiteral("/forms/Deed.rtf"));
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.at(0).at(0).toBool());
    ASSERT_EQ(path.count(), 1);
    EXPECT_EQ(path.at(0).at(0).toString(), "/forms/Deed.rtf");
    ASSERT_EQ(fileName.count(), 1);
    EXPECT_EQ(fileName.at(0).at(0).toString(), "deed.rtf");

    // The properties are the same state, for code that goes through Qt's property system.
    EXPECT_EQ(document.property("DocumentPath").toString(), "/forms/Deed.rtf");
    EXPECT_TRUE(document.setProperty("DocumentSaved", true));
    EXPECT_EQ(saved.count(), 2);

    document.forgetFile();
    EXPECT_TRUE(document.DocumentPath().isEmpty());
    EXPECT_TRUE(document.DocumentFileName().isEmpty());
    EXPECT_EQ(path.count(), 2);
    EXPECT_EQ(fileName.count(), 2);
    EXPECT_TRUE(path.last().at(0).toString().isEmpty());
}

} // namespace
