#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowPlacement, CentresTheOuterFrameOnTheScreen)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect area = screen->geometry();
    for (const QSize size : { QSize(401, 233), QSize(400, 234) }) {
        QWidget window;
        window.setFixedSize(size);
        windowplacement::centreOn(&window, screen);
        const QRect frame = window.frameGeometry();
        EXPECT_LE(std::abs((frame.left() - area.left()) - (area.right() - frame.right())), 1);
        EXPECT_LE(std::abs((frame.top() - area.top()) - (area.bottom() - frame.bottom())), 1);
    }
}

TEST(WindowPlacement, NoScreenLeavesTheWindowWhereItIs)
{
    QWidget window;
    window.move(17, 23);
    windowplacement::centreOn(&window, nullptr);
    EXPECT_EQ(window.pos(), QPoint(17, 23));
    EXPECT_EQ(windowplacement::screenOf(nullptr), QGuiApplication::primaryScreen());
}
