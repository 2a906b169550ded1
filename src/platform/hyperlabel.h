#pragma once

#include <QColor>
#include <QLabel>

// A label that acts as a link: a mail or web target it opens through the desktop by itself, or a
// clickable caption (no target) for an option button beside it. A link takes the focus by Tab and
// opens by Enter or Space, underlined while it has the focus; a caption leaves the focus to its
// option button.
class HyperLabel : public QLabel {
    Q_OBJECT
public:
    enum class TargetKind { None, Mail, Web };

    explicit HyperLabel(QWidget *parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    QString Target() const { return m_target; }
    TargetKind Kind() const { return m_kind; }
    void setTarget(const QString &target, TargetKind kind);
    // What clicking opens: "mailto:" and the address for a mail target, a web target as it is,
    // nothing without a target.
    QString url() const;

    // An invalid colour keeps the palette's own (back: transparent, fore: the window text).
    void setColors(const QColor &back, const QColor &fore, const QColor &hover);
    QColor BackColor() const { return m_back; }
    QColor ForeColor() const { return m_fore; }
    QColor HoverColor() const { return m_hover; }
    void setUnderlineOnHover(bool underline);
    bool underlineOnHover() const { return m_underlineOnHover; }

    // Raises Click and opens the target, as a mouse click does.
    void click();

signals:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void applyColors();

    QString m_target;
    TargetKind m_kind = TargetKind::None;
    QColor m_back;
    QColor m_fore;
    QColor m_hover;
    bool m_hovering = false;
    bool m_underlineOnHover = true;
};
