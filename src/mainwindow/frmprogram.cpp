#include "frmprogram.h"

#include "helpwindow.h"
#include "installlayout.h"

frmProgram::frmProgram(frmSplash::MainWindowLoader loadMainWindow)
    : QWidget(nullptr, Qt::FramelessWindowHint)
    , m_loadMainWindow(std::move(loadMainWindow))
{
    setObjectName(QStringLiteral("frmProgram"));
}

QString frmProgram::programFolder()
{
    return installlayout::programFolder();
}

void frmProgram::Form_Load()
{
    help::setHelpFile(installlayout::shippedFolder(programFolder()) + help::kManualIndex);
    m_splash = new frmSplash(m_loadMainWindow);
    // Shown before its load step, so that the centring can count the window's frame.
    m_splash->show();
    m_splash->Form_Load();
    deleteLater();
}
