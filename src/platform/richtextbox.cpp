#include "richtextbox.h"

#include "rtfreader.h"
#include "rtfwriter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocumentFragment>

// Minimal body; the full control replaces it.
RichTextBox::RichTextBox(QWidget *parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::Change);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::SelChange);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::SelChange);
}

QString RichTextBox::Text() const { return toPlainText(); }
void RichTextBox::setText(const QString &text) { setPlainText(text); }
QByteArray RichTextBox::TextRTF() const { return rtf::write(*document()); }
void RichTextBox::setTextRTF(const QByteArray &data) { rtf::read(data, *document()); }

int RichTextBox::SelStart() const { return textCursor().selectionStart(); }
void RichTextBox::setSelStart(int start)
{
    QTextCursor c = textCursor();
    c.setPosition(start);
    setTextCursor(c);
}
int RichTextBox::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }
void RichTextBox::setSelLength(int length)
{
    QTextCursor c = textCursor();
    c.setPosition(c.selectionStart());
    c.setPosition(c.position() + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
}
QString RichTextBox::SelText() const { return textCursor().selectedText(); }
void RichTextBox::setSelText(const QString &text) { textCursor().insertText(text); }
QByteArray RichTextBox::SelRTF() const { return rtf::writeFragment(textCursor().selection()); }
void RichTextBox::setSelRTF(const QByteArray &data)
{
    QTextCursor c = textCursor();
    rtf::insert(data, c);
}

std::optional<bool> RichTextBox::SelBold() const { return false; }
bool RichTextBox::setSelBold(std::optional<bool>) { return false; }
std::optional<bool> RichTextBox::SelItalic() const { return false; }
bool RichTextBox::setSelItalic(std::optional<bool>) { return false; }
std::optional<bool> RichTextBox::SelUnderline() const { return false; }
bool RichTextBox::setSelUnderline(std::optional<bool>) { return false; }
std::optional<bool> RichTextBox::SelStrikeThru() const { return false; }
bool RichTextBox::setSelStrikeThru(std::optional<bool>) { return false; }
std::optional<QString> RichTextBox::SelFontName() const { return QString(); }
bool RichTextBox::setSelFontName(const std::optional<QString> &) { return false; }
std::optional<double> RichTextBox::SelFontSize() const { return 12.0; }
bool RichTextBox::setSelFontSize(std::optional<double>) { return false; }
std::optional<QColor> RichTextBox::SelColor() const { return QColor(Qt::black); }
bool RichTextBox::setSelColor(const std::optional<QColor> &) { return false; }
std::optional<int> RichTextBox::SelAlignment() const { return 0; }
bool RichTextBox::setSelAlignment(std::optional<int>) { return false; }
std::optional<int> RichTextBox::SelIndent() const { return 0; }
bool RichTextBox::setSelIndent(std::optional<int>) { return false; }
std::optional<bool> RichTextBox::SelBullet() const { return false; }
bool RichTextBox::setSelBullet(std::optional<bool>) { return false; }
int RichTextBox::BulletIndent() const { return m_bulletIndent; }
void RichTextBox::setBulletIndent(int twips) { m_bulletIndent = twips; }

RichTextBox::FileError RichTextBox::LoadFile(const QString &) { return FileError::Other; }
RichTextBox::FileError RichTextBox::SaveFile(const QString &) { return FileError::Other; }

void RichTextBox::keyPressEvent(QKeyEvent *event) { QTextEdit::keyPressEvent(event); }
void RichTextBox::mousePressEvent(QMouseEvent *event) { QTextEdit::mousePressEvent(event); }
void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    emit Click();
}
