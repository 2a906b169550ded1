#include "mybutton.h"

#include "accessiblecontrols.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {
constexpr int kArrowWidth = 14;
constexpr int kMargin = 4;
constexpr int kSpacing = 4;
constexpr int kSmallPicture = 16;
constexpr int kLargePicture = 32;
// A caption is drawn no smaller than this share of the button's font.
constexpr qreal kSmallestCaptionScale = 0.6;
} // namespace

MyButton::MyButton(QWidget *parent)
    : QWidget(parent)
{
    accessiblecontrols::install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
}

void MyButton::setCaption(const QString &caption)
{
    m_caption = caption;
    updateGeometry();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void MyButton::setPicture(const QIcon &picture)
{
    m_picture = picture;
    updateGeometry();
    update();
}

void MyButton::setPictureAbove(bool above)
{
    m_pictureAbove = above;
    updateGeometry();
    update();
}

void MyButton::setValue(bool pressed)
{
    if (m_value == pressed)
        return;
    m_value = pressed;
    update();
    QAccessible::State changed;
    changed.pressed = true;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

void MyButton::setToolTipTexts(const QString &title, const QString &text)
{
    m_toolTipTitle = title;
    m_toolTipText = text;
    // Wrapped in <qt> so that a plain title or text never shows its markup as letters.
    QString tip;
    if (!title.isEmpty())
        tip = QStringLiteral("<b>%1</b>").arg(title.toHtmlEscaped());
    if (!text.isEmpty())
        tip += (tip.isEmpty() ? QString() : QStringLiteral("<br>")) + text.toHtmlEscaped();
    setToolTip(tip.isEmpty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(tip));
}

void MyButton::setDropDown(bool hasDropDown)
{
    m_hasDropDown = hasDropDown;
    updateGeometry();
    update();
}

QRect MyButton::dropDownRect() const
{
    if (!m_hasDropDown)
        return {};
    return QRect(width() - kArrowWidth, 0, kArrowWidth, height());
}

void MyButton::click()
{
    if (isEnabled())
        emit Click();
}

bool MyButton::pictureAbove() const
{
    if (m_pictureAbove)
        return *m_pictureAbove;
    return !m_caption.isEmpty()
        && height() >= kLargePicture + fontMetrics().height() + kSpacing + 2 * kMargin;
}

QSize MyButton::pictureSize() const
{
    if (m_picture.isNull())
        return {};
    // The hint must not depend on the height it helps to choose, so an automatic layout counts as beside.
    const int side = m_pictureAbove.value_or(false) ? kLargePicture : kSmallPicture;
    return { side, side };
}

QSize MyButton::paintedPictureSize(int captionHeight) const
{
    if (m_picture.isNull())
        return {};
    const bool above = pictureAbove();
    const int room
        = above ? height() - 2 * kMargin - captionHeight - (captionHeight ? kSpacing : 0) : height() - 4;
    const int side = qBound(8, room, above ? kLargePicture : kSmallPicture);
    return { side, side };
}

QSize MyButton::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    const QSize text = m_caption.isEmpty() ? QSize() : fm.size(Qt::TextShowMnemonic, m_caption);
    const QSize pic = pictureSize();
    QSize content;
    if (m_pictureAbove.value_or(false))
        content = QSize(qMax(text.width(), pic.width()),
            text.height() + pic.height() + (text.isEmpty() || pic.isEmpty() ? 0 : kSpacing));
    else
        content = QSize(text.width() + pic.width() + (text.isEmpty() || pic.isEmpty() ? 0 : kSpacing),
            qMax(text.height(), pic.height()));
    QSize size = content + QSize(4 * kMargin, 2 * kMargin);
    if (m_hasDropDown)
        size.rwidth() += kArrowWidth;
    return size.expandedTo(QSize(23, 23));
}

QSize MyButton::minimumSizeHint() const
{
    return QSize(16, 16);
}

void MyButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    const bool sunken = m_value || m_down;
    if (sunken)
        opt.state |= QStyle::State_Sunken | QStyle::State_On;
    else
        opt.state |= QStyle::State_Raised;
    if (m_picture.isNull()) {
        // A caption-only button is a dialog or command button: it keeps the desktop's bevel.
        QStyleOptionButton bevel;
        bevel.QStyleOption::operator=(opt);
        style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &p, this);
    } else if (sunken || (m_hover && isEnabled())) {
        // Picture buttons are flat toolbar buttons: a panel only when hovered, pressed or latched.
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &opt, &p, this);
    }

    QRect content = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (m_hasDropDown) {
        const QRect arrow = dropDownRect();
        content.setRight(arrow.left() - 1);
        QStyleOption arrowOpt = opt;
        arrowOpt.rect = arrow.adjusted(2, 0, -2, 0);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrowOpt, &p, this);
        if (m_hover && isEnabled()) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(arrow.left(), kMargin, arrow.left(), height() - kMargin);
        }
    }
    if (sunken)
        content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &opt, this),
            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &opt, this));

    const QFontMetrics fm = fontMetrics();
    const bool above = pictureAbove();
    // A caption of several words too wide for a button with its picture above takes two lines, the
    // picture giving up the room ("LibreOffice" over "Writer").
    const int oneLine = m_caption.isEmpty() ? 0 : fm.size(Qt::TextShowMnemonic, m_caption).width();
    const bool twoLines = above && oneLine > content.width() && m_caption.contains(QLatin1Char(' '))
        && fm.boundingRect(content, Qt::TextWordWrap | Qt::TextShowMnemonic, m_caption).height()
            <= 2 * fm.height();
    const int textHeight = m_caption.isEmpty() ? 0 : fm.height() * (twoLines ? 2 : 1);
    const QSize pic = paintedPictureSize(textHeight);
    QRect picRect;
    QRect textRect = content;
    if (!pic.isEmpty()) {
        if (above) {
            const int total = pic.height() + (textHeight ? kSpacing + textHeight : 0);
            const int top = content.top() + qMax(0, (content.height() - total) / 2);
            picRect
                = QRect(content.left() + (content.width() - pic.width()) / 2, top, pic.width(), pic.height());
            textRect = QRect(content.left(), picRect.bottom() + 1 + kSpacing, content.width(), textHeight);
        } else {
            const int total = pic.width() + (textHeight ? kSpacing + fm.horizontalAdvance(m_caption) : 0);
            const int left = content.left() + qMax(0, (content.width() - total) / 2);
            picRect = QRect(
                left, content.top() + (content.height() - pic.height()) / 2, pic.width(), pic.height());
            textRect = QRect(picRect.right() + 1 + kSpacing, content.top(),
                content.right() - picRect.right() - kSpacing, content.height());
        }
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        m_picture.paint(&p, picRect, Qt::AlignCenter, mode, sunken ? QIcon::On : QIcon::Off);
    }
    if (!m_caption.isEmpty()) {
        const int align = (pic.isEmpty() || above ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter
            | Qt::TextShowMnemonic | (twoLines ? int(Qt::TextWordWrap) : 0);
        // The places are fixed in the design's units, the font is the desktop's: a caption that
        // would be cut is drawn a little smaller, whole.
        const int needed = twoLines
            ? fm.boundingRect(textRect, Qt::TextWordWrap | Qt::TextShowMnemonic, m_caption).width()
            : oneLine;
        if (needed > textRect.width() && textRect.width() > 0) {
            QFont smaller = font();
            const qreal size = smaller.pointSizeF() > 0 ? smaller.pointSizeF() : smaller.pixelSize();
            const qreal fitted = qMax(size * textRect.width() / needed, size * kSmallestCaptionScale);
            if (smaller.pointSizeF() > 0)
                smaller.setPointSizeF(fitted);
            else
                smaller.setPixelSize(qMax(1, int(fitted)));
            p.setFont(smaller);
        }
        style()->drawItemText(&p, textRect, align, palette(), isEnabled(), m_caption, QPalette::ButtonText);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void MyButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (dropDownRect().contains(event->position().toPoint())) {
        emit DropDown();
        return;
    }
    m_tracking = true;
    m_down = true;
    update();
}

void MyButton::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging out of the button releases the pressed look, as a push button does.
    if (!m_tracking)
        return;
    const bool inside = rect().contains(event->position().toPoint());
    if (m_down != inside) {
        m_down = inside;
        update();
    }
}

void MyButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasTracking = m_tracking;
    m_tracking = false;
    m_down = false;
    update();
    if (wasTracking && rect().contains(event->position().toPoint()))
        click();
}

void MyButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void MyButton::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    update();
    QWidget::enterEvent(event);
}

void MyButton::leaveEvent(QEvent *event)
{
    m_hover = false;
    update();
    QWidget::leaveEvent(event);
}

void MyButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        m_tracking = m_down = false;
    QWidget::changeEvent(event);
}
