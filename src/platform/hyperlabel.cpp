#include "hyperlabel.h"

#include "shelllinks.h"

#include <QMouseEvent>

// Minimal body; the full control replaces it.
HyperLabel::HyperLabel(QWidget *parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

void HyperLabel::setTarget(const QString &target, TargetKind kind)
{
    m_target = target;
    m_kind = kind;
}
void HyperLabel::setColors(const QColor &back, const QColor &fore, const QColor &hover)
{
    m_back = back;
    m_fore = fore;
    m_hover = hover;
    applyColors();
}
void HyperLabel::click()
{
    emit Click();
    if (m_kind == TargetKind::Mail)
        shelllinks::open(shelllinks::mailUrl(m_target));
    else if (m_kind == TargetKind::Web)
        shelllinks::open(m_target);
}
void HyperLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}
void HyperLabel::enterEvent(QEnterEvent *) { m_hovering = true; applyColors(); }
void HyperLabel::leaveEvent(QEvent *) { m_hovering = false; applyColors(); }
void HyperLabel::applyColors() {}
