#include "dialogseam.h"
#include "fakedialogs.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

using dialogs::Answer;

TEST(DialogFilter, ConvertsPipeFiltersToQtFilters)
{
    struct Case {
        const char *filter, *qt;
    };
    const Case cases[] = {
        { "Word Document (*.doc)|*.doc", "Word Document (*.doc)" },
        { "Supported Types|*.doc;*.rtf;*.txt", "Supported Types (*.doc *.rtf *.txt)" },
        { "Legal Forms (*.rtf)|*.rtf;*.txt", "Legal Forms (*.rtf *.txt)" },
        { "Rich Text|*.rtf|All Files|*.*", "Rich Text (*.rtf);;All Files (*.*)" },
        { "Spaced | *.rtf ; *.txt ", "Spaced (*.rtf *.txt)" },
        { "|*.rtf", "*.rtf (*.rtf)" },
        { "Name without patterns", "" },
        { "Empty|", "" },
        { "", "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(dialogs::toQtFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(DialogMessageBox, DefaultAnswerFollowsTheButtons)
{
    struct Case {
        int style;
        Answer answer;
    };
    for (const Case &c :
        { Case { 16, Answer::Ok }, Case { 36, Answer::No }, Case { 48, Answer::Ok }, Case { 64, Answer::Ok },
            Case { 33, Answer::Cancel }, Case { 35, Answer::Cancel }, Case { 4, Answer::No } })
        EXPECT_EQ(dialogs::defaultAnswer(c.style), c.answer) << c.style;
}

TEST(DialogMessageBox, FakeRecordsEveryBoxWithItsTitleAndAnswersInOrder)
{
    FakeDialogs fake;
    fake.answerNext(Answer::Yes);
    EXPECT_EQ(
        dialogs::msgBox("Are you sure you want to exit Quillory PRO?   ", dialogs::Question, "Confirm Exit!"),
        Answer::Yes);
    EXPECT_EQ(dialogs::msgBox("Delete?   ", dialogs::Question, "My Forms"), Answer::No);
    EXPECT_EQ(dialogs::msgBox("The Form is empty!   "), Answer::Ok);

    ASSERT_EQ(fake.boxes().size(), 3);
    EXPECT_EQ(fake.boxes().at(0).text, "Are you sure you want to exit Quillory PRO?   ");
    EXPECT_EQ(fake.boxes().at(0).style, 36);
    EXPECT_EQ(fake.boxes().at(0).title, "Confirm Exit!");
    EXPECT_EQ(fake.boxes().at(1).answer, Answer::No);
    EXPECT_EQ(fake.boxes().at(2).style, 64);
    EXPECT_EQ(fake.boxes().at(2).title, "Quillory PRO");
}

TEST(DialogSeamInstall, NestedFakesRestoreTheOuterOne)
{
    FakeDialogs outer;
    {
        FakeDialogs inner;
        dialogs::msgBox("inner");
        EXPECT_EQ(inner.boxes().size(), 1);
    }
    dialogs::msgBox("outer");
    ASSERT_EQ(outer.boxes().size(), 1);
    EXPECT_EQ(outer.boxes().at(0).text, "outer");
}

TEST(CommonDialog, KeepsTheProposedNameBetweenUsesAndAfterACancel)
{
    FakeDialogs fake;
    dialogs::CommonDialog dialog;
    const dialogs::FileRequest save { "Save As", "Legal Forms (*.rtf)|*.rtf;*.txt", true };
    fake.pickFile("/home/user/Lease.rtf");
    fake.cancelFile();
    EXPECT_EQ(dialog.showSave(save), std::optional<QString>("/home/user/Lease.rtf"));
    EXPECT_EQ(dialog.fileTitle(), "Lease.rtf");
    EXPECT_EQ(dialog.showOpen({ "Open", "Supported Types|*.doc;*.rtf;*.txt", false }), std::nullopt);
    EXPECT_EQ(dialog.showOpen({ "Open", "Supported Types|*.doc;*.rtf;*.txt", false }), std::nullopt);

    ASSERT_EQ(fake.fileDialogs().size(), 3);
    EXPECT_TRUE(fake.fileDialogs().at(0).save);
    EXPECT_TRUE(fake.fileDialogs().at(0).request.askBeforeReplacing);
    EXPECT_EQ(fake.fileDialogs().at(0).proposedName, "");
    EXPECT_FALSE(fake.fileDialogs().at(1).save);
    EXPECT_EQ(fake.fileDialogs().at(1).request.title, "Open");
    EXPECT_EQ(fake.fileDialogs().at(1).proposedName, "/home/user/Lease.rtf");
    EXPECT_EQ(fake.fileDialogs().at(2).proposedName, "/home/user/Lease.rtf");
}

TEST(CommonDialog, ColourAndFontStartFromTheLastChoiceAndSurviveACancel)
{
    FakeDialogs fake;
    dialogs::CommonDialog dialog;
    const dialogs::FontChoice times { "Times New Roman", 12, true, false, true, false, QColor(0, 0, 192) };
    fake.pickColor(Qt::red);
    fake.pickFont(times);
    EXPECT_EQ(dialog.showColor(), std::optional<QColor>(Qt::red));
    EXPECT_EQ(dialog.showColor(), std::nullopt);
    EXPECT_EQ(dialog.showFont(), std::optional(times));
    EXPECT_EQ(dialog.showFont(), std::nullopt);
    EXPECT_FALSE(dialog.showPrinter());
    fake.confirmPrinter(true);
    EXPECT_TRUE(dialog.showPrinter());

    EXPECT_EQ(fake.colorDialogs(), (QList<QColor> { Qt::black, Qt::red }));
    ASSERT_EQ(fake.fontDialogs().size(), 2);
    EXPECT_EQ(fake.fontDialogs().at(1), times);
    EXPECT_EQ(dialog.font, times);
    EXPECT_EQ(fake.printerDialogs(), 2);
}

TEST(DialogSeamParent, FallsBackToTheActiveWindowWhenNoneIsSet)
{
    QWidget window;
    dialogs::setParentWindow(&window);
    EXPECT_EQ(dialogs::parentWindow(), &window);
    dialogs::setParentWindow(nullptr);
    EXPECT_EQ(dialogs::parentWindow(), QApplication::activeWindow());
}
