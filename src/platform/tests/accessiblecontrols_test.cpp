#include "hyperlabel.h"
#include "mybutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

// A screen reader finds each control by its role and caption and can press it; a button inside a
// captioned frame is named by its own caption, not by the frame's.
TEST(AccessibleControls, ButtonIsANamedButtonWithItsToolTipStateAndPressAction)
{
    QGroupBox frame(QStringLiteral("Click Category:"));
    auto *button = new MyButton(&frame);
    button->setCaption(QStringLiteral("&Sales"));
    button->setToolTipTexts(QStringLiteral("Sales"), QStringLiteral("Deeds of sale and contracts to sell"));
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), QAccessible::Button);
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("Sales"));
    EXPECT_EQ(control->text(QAccessible::Description),
        QStringLiteral("Sales: Deeds of sale and contracts to sell"));
    EXPECT_FALSE(control->state().pressed);
    button->setValue(true);
    EXPECT_TRUE(control->state().pressed);

    QAccessibleActionInterface *actions = control->actionInterface();
    ASSERT_NE(actions, nullptr);
    QSignalSpy clicks(button, &MyButton::Click);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
    button->setEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1) << "a disabled button is not pressed";
}

TEST(AccessibleControls, SplitButtonOffersItsMenuAndAPictureButtonIsNamedByItsTitle)
{
    MyButton button;
    button.setToolTipTexts(QStringLiteral("Save"), QStringLiteral("Save the form"));
    button.setDropDown(true);
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(&button);
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("Save"));
    EXPECT_TRUE(control->state().hasPopup);
    QSignalSpy drops(&button, &MyButton::DropDown);
    control->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(drops.count(), 1);
}

TEST(AccessibleControls, HyperLabelIsALinkNamedByItsCaption)
{
    HyperLabel label;
    label.setCaption(QStringLiteral("Send us an e-mail"));
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(&label);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), QAccessible::Link);
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("Send us an e-mail"));
    QSignalSpy clicks(&label, &HyperLabel::Click);
    control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks.count(), 1);
}
