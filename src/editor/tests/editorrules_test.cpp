#include "editorrules.h"

#include <gtest/gtest.h>

using editing::EditorChoice;

namespace {

struct TabCase {
    int tab;
    EditorChoice forTab;
    EditorChoice formatting;
};

const TabCase kTabs[] = {
    { 0, EditorChoice::Content, EditorChoice::None },
    { 1, EditorChoice::Content, EditorChoice::None },
    { 2, EditorChoice::Content, EditorChoice::Content },
    { 3, EditorChoice::Content, EditorChoice::None },
    { 4, EditorChoice::Content, EditorChoice::None },
    { 5, EditorChoice::MyContent, EditorChoice::MyContent },
};

} // namespace

TEST(EditorRules, EachTabPicksItsEditor)
{
    for (const TabCase &c : kTabs) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(editing::EditorForTab(c.tab), c.forTab);
        EXPECT_EQ(editing::FormattingEditor(c.tab), c.formatting);
    }
}

TEST(EditorRules, CaseChangeMayChangeTheLength)
{
    EXPECT_EQ(editing::ChangeCase(QStringLiteral("Señor de la Cruz"), editing::LetterCase::Upper),
        QStringLiteral("SEÑOR DE LA CRUZ"));
    EXPECT_EQ(
        editing::ChangeCase(QStringLiteral("Straße"), editing::LetterCase::Upper), QStringLiteral("STRASSE"));
    EXPECT_EQ(editing::ChangeCase(QStringLiteral("WHEREAS, the"), editing::LetterCase::Lower),
        QStringLiteral("whereas, the"));
}
