#include "librarysource.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseForm, RefusesBadFormsNamingTheFile)
{
    struct Case {
        const char *text;
        const char *error; // empty: the form is accepted
    };
    const QList<Case> cases {
        { "Category: Sales\nSubCategory: Deeds\nTitle: Deed of Sale\n---\n# DEED\n(ACKNOWLEDGMENT)\n", "" },
        { "\xEF\xBB\xBF"
          "Category: Sales\r\nSubCategory: Deeds\r\nTitle: Deed\r\n---\r\nBody\r\n",
            "" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: Deed\nFormat: rtf\n---\n{\\rtf1\\ansi Body}", "" },
        { "Category: Sales\nSubCategory: Deeds\n---\nBody", "missing title" },
        { "Category: Sales\nSubCategory: Deeds\nTitle:   \n---\nBody", "missing title" },
        { "Category: My Forms\nSubCategory: Deeds\nTitle: X\n---\nBody", "unknown category \"My Forms\"" },
        { "Category: sales\nSubCategory: Deeds\nTitle: X\n---\nBody", "unknown category \"sales\"" },
        { "SubCategory: Deeds\nTitle: X\n---\nBody", "unknown category \"\"" },
        { "Category: Sales\nTitle: X\n---\nBody", "missing sub-category" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\nBody", "no line \"---\"" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\nAuthor: me\n---\nBody",
            "unknown header \"Author\"" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\nFormat: doc\n---\nBody", "unknown format \"doc\"" },
        { "Category: Pleadings\nSubCategory: Motions\nTitle: X\nPaper: legal\n---\nBody",
            "unknown paper \"legal\"" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\nFormat: rtf\n---\nnot rtf", "the body is not RTF" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\n---\nBody\n(JURATS)\n", "placeholder (JURATS)" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\n---\n^ (Acknowledgment)\n",
            "placeholder (Acknowledgment)" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\n---\n\xC3\x28", "not UTF-8" },
        { "Category: Sales\nSubCategory: Deeds\nTitle: X\n---\n# DEED\n\n%% A | B | C | D\n",
            "line 7: a signature block has at most 3 labels" },
    };
    for (const Case &c : cases) {
        QStringList errors;
        const std::optional<FormSource> form = parseForm("forms/sales/x.form", QByteArray(c.text), errors);
        SCOPED_TRACE(c.text);
        if (*c.error == '\0') {
            EXPECT_TRUE(form.has_value());
            EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            continue;
        }
        EXPECT_FALSE(form.has_value());
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("forms/sales/x.form: ")) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.error))) << errors[0].toStdString();
    }
}

TEST(ParseForm, KeepsTheHeaderFieldsAndTheTextOfTheBody)
{
    QStringList errors;
    const auto form = parseForm("f.form",
        "Category: Lease\nSubCategory: Contracts of Lease\nTitle: Lease of Ana's House\n---\n"
        "# CONTRACT OF LEASE\n\n(ACKNOWLEDGMENT)\n",
        errors);
    ASSERT_TRUE(form.has_value());
    EXPECT_EQ(form->category, "Lease");
    EXPECT_EQ(form->subCategory, "Contracts of Lease");
    EXPECT_EQ(form->title, "Lease of Ana's House");
    EXPECT_TRUE(form->rtf.startsWith("{\\rtf"));
    EXPECT_TRUE(form->text.contains("CONTRACT OF LEASE"));
    EXPECT_TRUE(form->text.contains("(ACKNOWLEDGMENT)"));
    EXPECT_FALSE(form->court);
    EXPECT_TRUE(form->rtf.contains("\\fs24"));

    const auto court = parseForm("c.form",
        "Category: Motions\nSubCategory: Motions\nTitle: Motion\nPaper: court\n---\nBody\n", errors);
    ASSERT_TRUE(court.has_value());
    EXPECT_TRUE(court->court);
    EXPECT_TRUE(court->rtf.contains("\\fs28"));
    EXPECT_EQ(errors, QStringList());
}

} // namespace
