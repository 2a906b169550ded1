#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <optional>

// The program's owner-drawn push button: caption and optional picture, a latched pressed state
// (Value), a tool tip with a title and a text, and on split buttons a drop-down part.
class MyButton : public QWidget {
    Q_OBJECT
public:
    explicit MyButton(QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QIcon Picture() const { return m_picture; }
    void setPicture(const QIcon &picture);
    // Toolbar buttons show the picture above the caption, others beside it. Unless code chooses, a
    // button tall enough for a large picture and a line of caption shows it above.
    bool pictureAbove() const;
    void setPictureAbove(bool above);

    // Latched pressed state: true shows the button pressed until code releases it.
    bool Value() const { return m_value; }
    void setValue(bool pressed);

    // Shown as a rich tool tip: the title in bold, the text below it.
    void setToolTipTexts(const QString &title, const QString &text);
    QString ToolTipTitle() const { return m_toolTipTitle; }
    QString ToolTipText() const { return m_toolTipText; }

    // A split button has a drop-down part at its right edge that raises DropDown instead of Click.
    void setDropDown(bool hasDropDown);
    bool hasDropDown() const { return m_hasDropDown; }
    // The drop-down part, in the button's own coordinates (empty without one).
    QRect dropDownRect() const;

    // Raises Click as a press of the main part would (for code and tests); nothing when disabled.
    void click();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Click();
    void DropDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The nominal size for the size hint; the painted size shrinks to what the button has room for.
    QSize pictureSize() const;
    QSize paintedPictureSize(int captionHeight) const;

    QString m_caption;
    QIcon m_picture;
    QString m_toolTipTitle;
    QString m_toolTipText;
    bool m_value = false;
    bool m_hasDropDown = false;
    std::optional<bool> m_pictureAbove;
    bool m_tracking = false; // a left press began on the main part
    bool m_down = false;
    bool m_hover = false;
};
