#include "mybutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Minimal body; the full control replaces it.
MyButton::MyButton(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void MyButton::setCaption(const QString &caption) { m_caption = caption; update(); }
void MyButton::setPicture(const QIcon &picture) { m_picture = picture; update(); }
void MyButton::setValue(bool pressed) { m_value = pressed; update(); }
void MyButton::setToolTipTexts(const QString &title, const QString &text)
{
    m_toolTipTitle = title;
    m_toolTipText = text;
    setToolTip(title.isEmpty() ? text : title + "\n" + text);
}
void MyButton::setDropDown(bool hasDropDown) { m_hasDropDown = hasDropDown; }
void MyButton::click()
{
    if (isEnabled())
        emit Click();
}

void MyButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter, m_caption);
}
void MyButton::mousePressEvent(QMouseEvent *) { m_down = true; }
void MyButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_down && rect().contains(event->position().toPoint()))
        click();
    m_down = false;
}
void MyButton::keyPressEvent(QKeyEvent *event) { QWidget::keyPressEvent(event); }
void MyButton::enterEvent(QEnterEvent *) { m_hover = true; }
void MyButton::leaveEvent(QEvent *) { m_hover = false; }
