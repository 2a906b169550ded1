#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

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

    // Latched pressed state: true shows the button pressed until code releases it.
    bool Value() const { return m_value; }
    void setValue(bool pressed);

    void setToolTipTexts(const QString &title, const QString &text);
    QString ToolTipTitle() const { return m_toolTipTitle; }
    QString ToolTipText() const { return m_toolTipText; }

    // A split button has a drop-down part at its right edge that raises DropDown instead of Click.
    void setDropDown(bool hasDropDown);
    bool hasDropDown() const { return m_hasDropDown; }

    // Raises Click as a press of the main part would (for code and tests).
    void click();

signals:
    void Click();
    void DropDown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_caption;
    QIcon m_picture;
    QString m_toolTipTitle;
    QString m_toolTipText;
    bool m_value = false;
    bool m_hasDropDown = false;
    bool m_down = false;
    bool m_hover = false;
};
