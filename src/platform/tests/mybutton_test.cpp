#include "mybutton.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ButtonFixture : ::testing::Test {
    ButtonFixture()
    {
        button.resize(120, 40);
        button.setCaption(QStringLiteral("Save"));
        button.show();
    }
    MyButton button;
    QSignalSpy clicks { &button, &MyButton::Click };
    QSignalSpy dropDowns { &button, &MyButton::DropDown };
};

} // namespace

TEST_F(ButtonFixture, LatchedValueStaysUntilCodeReleasesIt)
{
    button.setValue(true);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(button.Value());
    EXPECT_EQ(clicks.count(), 1);
    button.setValue(false);
    EXPECT_FALSE(button.Value());
}

TEST_F(ButtonFixture, ClickComesFromMouseReleaseInsideAndFromSpaceOrEnter)
{
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(30, 20));
    button.setFocus();
    QTest::keyClick(&button, Qt::Key_Space);
    QTest::keyClick(&button, Qt::Key_Return);
    QTest::keyClick(&button, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(ButtonFixture, ReleaseOutsideTheButtonDoesNotClick)
{
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(ButtonFixture, DisabledButtonRaisesNothing)
{
    button.setDropDown(true);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 20));
    QTest::mouseClick(&button, Qt::LeftButton, {}, button.dropDownRect().center());
    QTest::keyClick(&button, Qt::Key_Space);
    button.click();
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(dropDowns.count(), 0);
}

TEST_F(ButtonFixture, DropDownPartRaisesDropDownNotClick)
{
    button.setDropDown(true);
    const QRect part = button.dropDownRect();
    ASSERT_FALSE(part.isEmpty());
    EXPECT_EQ(part.right(), button.width() - 1);
    EXPECT_LT(part.width(), button.width() / 4);

    QTest::mouseClick(&button, Qt::LeftButton, {}, part.center());
    EXPECT_EQ(dropDowns.count(), 1);
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(dropDowns.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ButtonFixture, PlainButtonHasNoDropDownPart)
{
    EXPECT_TRUE(button.dropDownRect().isEmpty());
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(button.width() - 3, 20));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(dropDowns.count(), 0);
}

TEST(MyButtonToolTip, ShowsBoldTitleAboveTheTextWithMarkupEscaped)
{
    struct Case {
        QString title, text, tip;
    };
    const Case cases[] = {
        { "Save", "Save Document / Add to My Forms",
            "<qt><b>Save</b><br>Save Document / Add to My Forms</qt>" },
        { "", "Align Left", "<qt>Align Left</qt>" },
        { "Spelling", "Check Document for Spelling & Grammatical Errors",
            "<qt><b>Spelling</b><br>Check Document for Spelling &amp; Grammatical Errors</qt>" },
        { "", "", "" },
    };
    for (const Case &c : cases) {
        MyButton button;
        button.setToolTipTexts(c.title, c.text);
        EXPECT_EQ(button.toolTip(), c.tip) << c.text.toStdString();
        EXPECT_EQ(button.ToolTipTitle(), c.title);
        EXPECT_EQ(button.ToolTipText(), c.text);
    }
}

TEST(MyButtonLook, PictureAboveMakesTheButtonTallerThanPictureBeside)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    MyButton beside;
    beside.setCaption(QStringLiteral("Print"));
    beside.setPicture(QIcon(pixmap));
    MyButton above;
    above.setCaption(QStringLiteral("Print"));
    above.setPicture(QIcon(pixmap));
    above.setPictureAbove(true);
    EXPECT_GT(above.sizeHint().height(), beside.sizeHint().height());
    // Painting every state must not fail, pressed and disabled included.
    for (MyButton *b : { &beside, &above }) {
        b->setDropDown(true);
        b->setValue(true);
        b->grab();
        b->setEnabled(false);
        b->grab();
    }
}

TEST(MyButtonLook, PictureGoesAboveTheCaptionOnlyWhereTheButtonHasRoomUnlessCodeChooses)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::blue);
    struct Case {
        QSize size;
        const char *caption;
        std::optional<bool> chosen;
        bool above;
    };
    const Case cases[] = {
        { { 69, 61 }, "Save", std::nullopt, true }, // left toolbar, 1035 x 915 twips
        { { 25, 21 }, "", std::nullopt, false }, // editing toolbar picture button
        { { 101, 25 }, "Begin", std::nullopt, false }, // caption button of one line
        { { 69, 61 }, "", std::nullopt, false }, // a large picture-only button
        { { 69, 61 }, "Save", false, false },
        { { 37, 21 }, "Bold", true, true },
    };
    for (const Case &c : cases) {
        MyButton button;
        button.setCaption(c.caption);
        button.setPicture(QIcon(pixmap));
        if (c.chosen)
            button.setPictureAbove(*c.chosen);
        button.resize(c.size);
        EXPECT_EQ(button.pictureAbove(), c.above)
            << c.size.width() << "x" << c.size.height() << " " << c.caption;
        button.grab();
    }
}
