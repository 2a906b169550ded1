#include "hyperlabel.h"

#include "accessiblecontrols.h"
#include "shelllinks.h"

#include <QKeyEvent>
#include <QMouseEvent>

HyperLabel::HyperLabel(QWidget *parent)
    : QLabel(parent)
{
    accessiblecontrols::install();
    setCursor(Qt::PointingHandCursor);
    // The caption is always shown as typed, never as markup or as a link of QLabel's own.
    setTextFormat(Qt::PlainText);
}

void HyperLabel::setTarget(const QString &target, TargetKind kind)
{
    m_target = target;
    m_kind = kind;
    setFocusPolicy(url().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
}

QString HyperLabel::url() const
{
    if (m_target.trimmed().isEmpty())
        return {};
    switch (m_kind) {
    case TargetKind::Mail:
        return shelllinks::mailUrl(m_target.trimmed());
    case TargetKind::Web:
        return m_target;
    case TargetKind::None:
        break;
    }
    return {};
}

void HyperLabel::setColors(const QColor &back, const QColor &fore, const QColor &hover)
{
    m_back = back;
    m_fore = fore;
    m_hover = hover;
    applyColors();
}

void HyperLabel::setUnderlineOnHover(bool underline)
{
    m_underlineOnHover = underline;
    applyColors();
}

void HyperLabel::click()
{
    emit Click();
    const QString link = url();
    if (!link.isEmpty())
        shelllinks::open(link);
}

void HyperLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
    else
        QLabel::mouseReleaseEvent(event);
}

void HyperLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!url().isEmpty()) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void HyperLabel::focusInEvent(QFocusEvent *event)
{
    applyColors();
    QLabel::focusInEvent(event);
}

void HyperLabel::focusOutEvent(QFocusEvent *event)
{
    applyColors();
    QLabel::focusOutEvent(event);
}

void HyperLabel::enterEvent(QEnterEvent *event)
{
    m_hovering = true;
    applyColors();
    QLabel::enterEvent(event);
}

void HyperLabel::leaveEvent(QEvent *event)
{
    m_hovering = false;
    applyColors();
    QLabel::leaveEvent(event);
}

void HyperLabel::applyColors()
{
    QPalette pal = palette();
    if (m_back.isValid()) {
        pal.setColor(QPalette::Window, m_back);
        setAutoFillBackground(true);
    } else {
        setAutoFillBackground(false);
    }
    const QColor fore = m_hovering && m_hover.isValid() ? m_hover : m_fore;
    if (fore.isValid())
        pal.setColor(QPalette::WindowText, fore);
    else
        pal.setColor(QPalette::WindowText,
            (parentWidget() ? parentWidget()->palette() : QPalette()).color(QPalette::WindowText));
    setPalette(pal);

    QFont f = font();
    f.setUnderline((m_hovering && m_underlineOnHover) || hasFocus());
    setFont(f);
}
