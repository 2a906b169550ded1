#include "officeconverter.h"

#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need a QApplication alive for the whole run; tests without widgets pay nothing for it.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The LibreOffice tests start from the profile warmed up once for the whole run.
    if (const QString warmed = qEnvironmentVariable("ZENDRELL_OFFICE_PROFILE_TEMPLATE"); !warmed.isEmpty())
        office::setProfileTemplate(warmed);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
