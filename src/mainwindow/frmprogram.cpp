#include "frmprogram.h"

#include "helpwindow.h"

#include <QCoreApplication>

frmProgram::frmProgram(frmSplash::MainWindowLoader loadMainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint)
    , m_loadMainWindow(std::move(loadMainWindow))
{
    setObjectName(QStringLiteral("frmProgram"));
}

QString frmProgram::programFolder()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

void frmProgram::Form_Load()
{
    help::setHelpFile(programFolder() + help::kManualIndex);
    m_splash = new frmSplash(m_loadMainWindow);
    // Shown before its load step, so that the centring can count the window's frame.
    m_splash->show();
    m_splash->Form_Load();
    deleteLater();
}
