#pragma once

#include "fileerror.h"

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QTextEdit>
#include <optional>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;

// The program's rich-text edit control. Positions count the plain text with one character per
// paragraph break, line break, table-cell boundary or embedded picture, so that
// Text().mid(SelStart(), SelLength()) == SelText() always holds. A selection-format read that is
// not uniform over the selection returns nothing ("mixed"); writing "mixed" back fails and changes
// nothing. Setting a format applies it to the selection, or to the insertion point when nothing is
// selected; formatting a selection is a content change (Change is raised), formatting the
// insertion point is not. Edited follows every Change but those of a whole content set (setText,
// setTextRTF, LoadFile): it tells a change the user made from a document shown afresh.
class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    using FileError = ::FileError;

    explicit RichTextBox(QWidget *parent = nullptr);

    QString Text() const;
    void setText(const QString &text);
    QByteArray TextRTF() const;
    // Data that is not RTF goes in as plain text.
    void setTextRTF(const QByteArray &rtf);
    // The kinds of parts the last whole content set had that the editor cannot keep
    // ("headers and footers", "comments" ...); empty for plain text.
    QStringList LeftOut() const { return m_leftOut; }

    int SelStart() const;
    // Moves the caret and drops the selection; out-of-range values are clamped.
    void setSelStart(int start);
    int SelLength() const;
    // Selects from SelStart on.
    void setSelLength(int length);
    QString SelText() const;
    // Replaces the selection with plain text in the format of its first character (the insertion
    // format when nothing is selected) and leaves the caret after it.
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
    // Points; the editor takes 1 to 1638.
    std::optional<double> SelFontSize() const;
    bool setSelFontSize(std::optional<double> points);
    std::optional<QColor> SelColor() const;
    bool setSelColor(const std::optional<QColor> &color);
    // 0 left, 1 right, 2 centre; 3 justified, which is read but never set (no command justifies).
    std::optional<int> SelAlignment() const;
    bool setSelAlignment(std::optional<int> alignment);
    // The paragraphs' left margin in twips.
    std::optional<int> SelIndent() const;
    bool setSelIndent(std::optional<int> indent);
    std::optional<bool> SelBullet() const;
    bool setSelBullet(std::optional<bool> on);
    // Twips between a bullet paragraph's start and its text (for other paragraphs: the hanging
    // indent of their later lines), read from the first paragraph of the selection.
    int BulletIndent() const;
    void setBulletIndent(int twips);

    // An .rtf arrives with its formatting, any other text file as its plain text; binary data is
    // refused (NotText) and the content stays as it was.
    FileError LoadFile(const QString &path);
    // Writes RTF through a temporary file in the same folder; on failure the old file is intact.
    FileError SaveFile(const QString &path);

signals:
    void Change();
    void Edited();
    void SelChange();
    // A key that produces a character (Ctrl+letter included: Ctrl+C is 3, Ctrl+V 22, Ctrl+X 24);
    // keyAscii may be changed, or set to 0 to drop the key.
    void KeyPress(int &keyAscii);
    // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips.
    void MouseDown(int button, int shift, int x, int y);
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    template <typename Edit> void replaceContent(Edit edit);
    template <typename Edit> void editOnce(Edit edit);
    void onTextChanged();
    void onSelectionMoved();
    void insertRtfOrText(const QByteArray &data, QTextCursor &cursor);

    QList<QTextCharFormat> selectedCharFormats() const;
    QList<QTextBlock> selectedBlocks() const;
    bool applyCharFormat(const std::optional<QTextCharFormat> &format);
    template <typename Modify> void changeBlocks(Modify modify);

    QStringList m_leftOut;
    int m_quiet = 0;
    bool m_changedWhileQuiet = false;
    bool m_pressed = false;
    int m_lastStart = -1;
    int m_lastLength = -1;
};
