#include "mainstatusbar.h"

#include "authorsettings.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

MainStatusBar::MainStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    const QString texts[] = {
        authorsettings::panelNotice(),
        QLatin1Char(' ') + authorsettings::email() + QLatin1Char(' '),
        QStringLiteral(" About Atty. Corvane... "),
    };
    for (const QString &text : texts) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(m_panels.size() + 1));
        label->setToolTip(text);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        // The first panel takes the spare width.
        addPermanentWidget(label, m_panels.isEmpty() ? 1 : 0);
        m_panels.append(label);
    }
}

QLabel *MainStatusBar::panel(int index) const
{
    return index >= 1 && index <= m_panels.size() ? m_panels.at(index - 1) : nullptr;
}

bool MainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const int index = int(m_panels.indexOf(static_cast<QLabel *>(watched)));
        if (index >= 0) {
            emit PanelClick(index + 1);
            return true;
        }
    }
    return QStatusBar::eventFilter(watched, event);
}
