#pragma once

#include <QByteArray>
#include <QColor>
#include <QTextEdit>
#include <optional>

// The program's rich-text edit control. Positions count the plain text with one character per
// paragraph break. A selection-format read that is not uniform over the selection returns nothing
// ("mixed"); writing "mixed" back fails and changes nothing.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    enum class FileError { None, NotFound, InUse, PermissionDenied, DiskFull, DeviceNotReady, Other };

    explicit RichTextBox(QWidget *parent = nullptr);

    QString Text() const;
    void setText(const QString &text);
    QByteArray TextRTF() const;
    void setTextRTF(const QByteArray &rtf);

    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text);
    QByteArray SelRTF() const;
    void setSelRTF(const QByteArray &rtf);

    std::optional<bool> SelBold() const;
    bool setSelBold(std::optional<bool> on);
    std::optional<bool> SelItalic() const;
    bool setSelItalic(std::optional<bool> on);
    std::optional<bool> SelUnderline() const;
    bool setSelUnderline(std::optional<bool> on);
    std::optional<bool> SelStrikeThru() const;
    bool setSelStrikeThru(std::optional<bool> on);
    std::optional<QString> SelFontName() const;
    bool setSelFontName(const std::optional<QString> &name);
    std::optional<double> SelFontSize() const;
    bool setSelFontSize(std::optional<double> points);
    std::optional<QColor> SelColor() const;
    bool setSelColor(const std::optional<QColor> &color);
    // 0 left, 1 right, 2 centre.
    std::optional<int> SelAlignment() const;
    bool setSelAlignment(std::optional<int> alignment);
    // Twips.
    std::optional<int> SelIndent() const;
    bool setSelIndent(std::optional<int> indent);
    std::optional<bool> SelBullet() const;
    bool setSelBullet(std::optional<bool> on);
    int BulletIndent() const;
    void setBulletIndent(int twips);

    FileError LoadFile(const QString &path);
    FileError SaveFile(const QString &path);

signals:
    void Change();
    void SelChange();
    // A key that produces a character (Ctrl+letter included); keyAscii may be changed or set to 0 to drop it.
    void KeyPress(int &keyAscii);
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseDown(int button, int shift, int x, int y);
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_bulletIndent = 0;
    bool m_pressed = false;
};
