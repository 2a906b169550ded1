#include "searchbox.h"

#include "frmmain.h"
#include "keystrokes.h"
#include "mybutton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

using queryrules::SearchMode;

namespace {

constexpr int kEnterKeyCode = 13;

// TypedKeys records key codes as the desktop's virtual-key numbers, in which letters are their
// capitals whatever was typed; only letters and the space matter to the operator test, so other
// keys need no more than a code that is none of those.
QChar virtualKeyCharacter(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)
        || key == Qt::Key_Space)
        return QChar(char16_t(key));
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Shift:
        return QChar(16);
    case Qt::Key_Control:
        return QChar(17);
    case Qt::Key_End:
        return QChar(35);
    case Qt::Key_Home:
        return QChar(36);
    case Qt::Key_Left:
        return QChar(37);
    case Qt::Key_Right:
        return QChar(39);
    case Qt::Key_Delete:
        return QChar(46);
    default:
        return QChar(0);
    }
}

} // namespace

SearchBox::SearchBox(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    // Past queries are chosen from the list, never completed into the text as it is typed.
    form.cboQuery->setCompleter(nullptr);
    // A pasted query is shown as typed, never read as markup.
    form.lblSearchGuide1->setTextFormat(Qt::PlainText);
    // An editable combo box takes the keys itself, as the focused widget, and hands them to its line
    // edit directly, past any filter there: the keys are filtered where they arrive.
    form.cboQuery->installEventFilter(this);
    form.tmrUpdateSearchGuide->setSingleShot(true);

    pairOptions(form.optAND, form.optAND1, &SearchBox::optAND_Click);
    pairOptions(form.optOR, form.optOR1, &SearchBox::optOR_Click);
    pairOptions(form.optPHRASE, form.optPHRASE1, &SearchBox::optPHRASE_Click);

    connect(form.tmrUpdateSearchGuide, &QTimer::timeout, this, &SearchBox::tmrUpdateSearchGuide_Timer);
}

// Selecting an option that was not selected, by code or by hand, runs its click; the twin in the
// other group only passes the choice on.
void SearchBox::pairOptions(QRadioButton *option, QRadioButton *twin, void (SearchBox::*click)())
{
    connect(option, &QRadioButton::toggled, this, [this, click](bool on) {
        if (on)
            (this->*click)();
    });
    connect(twin, &QRadioButton::toggled, this, [option](bool on) {
        if (on)
            option->setChecked(true);
    });
}

SearchMode SearchBox::SearchMode() const
{
    if (m_form.optAND->isChecked())
        return SearchMode::AllWords;
    if (m_form.optOR->isChecked())
        return SearchMode::AnyWord;
    return SearchMode::Phrase;
}

bool SearchBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        cboQuery_KeyUp();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);

    const auto *press = static_cast<QKeyEvent *>(event);
    const int key = press->key();
    // Focus moves on as in any other box.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return false;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!cboQuery_KeyDown(enter ? kEnterKeyCode : key))
        return true;
    // Delete changes the text without a character of its own.
    const bool chord
        = press->modifiers().testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
    if (key == Qt::Key_Delete || (press->text().isEmpty() && !chord))
        return false;
    // A Ctrl+letter chord is its control character, whatever text the platform attached to it.
    int keyAscii = chord ? key - Qt::Key_A + 1 : press->text().at(0).unicode();
    cboQuery_KeyPress(keyAscii);
    return keyAscii == 0;
}

void SearchBox::cboQuery_KeyPress(int &keyAscii)
{
    if (queryrules::IsAdmittedKey(char16_t(keyAscii)))
        m_form.fmeSearchMode->hide();
    else
        keyAscii = 0;
    m_form.tmrUpdateSearchGuide->start();
}

bool SearchBox::cboQuery_KeyDown(int keyCode)
{
    if (keyCode == kEnterKeyCode) {
        emit SearchRequested();
        return false;
    }
    m_form.TypedKeys += virtualKeyCharacter(keyCode);
    if (keyCode == Qt::Key_Delete)
        m_form.tmrUpdateSearchGuide->start();
    return true;
}

void SearchBox::cboQuery_KeyUp()
{
    if (boxText().startsWith(QLatin1Char(' ')))
        setBoxText(QString());
}

void SearchBox::tmrUpdateSearchGuide_Timer()
{
    UpdateSearchGuide();
    m_form.tmrUpdateSearchGuide->stop();
}

void SearchBox::UpdateSearchGuide()
{
    StripLeadingOperators();
    StripTrailingOperators();
    StripOperatorWords();
    if (SearchMode() != SearchMode::Phrase && queryrules::EndsWithTypedOperator(m_form.TypedKeys)) {
        StripOperatorWords();
        m_form.TypedKeys.clear();
        sendEnd();
    }
    renderGuide();
}

void SearchBox::StripOperatorWords()
{
    if (SearchMode() != SearchMode::Phrase)
        setBoxText(queryrules::StripOperatorWords(boxText()));
}

void SearchBox::StripLeadingOperators()
{
    if (SearchMode() != SearchMode::Phrase)
        setBoxText(queryrules::StripLeadingOperators(boxText()));
}

void SearchBox::StripTrailingOperators()
{
    if (SearchMode() == SearchMode::Phrase)
        return;
    bool cut = false;
    setBoxText(queryrules::StripTrailingOperators(boxText(), &cut));
    if (cut)
        sendEnd();
}

void SearchBox::StripDanglingOperators()
{
    setBoxText(queryrules::StripDanglingOperators(boxText()));
}

void SearchBox::optAND_Click()
{
    m_form.optAND1->setChecked(true);
    modeChosen(true);
}

void SearchBox::optOR_Click()
{
    m_form.optOR1->setChecked(true);
    modeChosen(true);
}

void SearchBox::optPHRASE_Click()
{
    m_form.optPHRASE1->setChecked(true);
    modeChosen(false);
}

void SearchBox::modeChosen(bool stripOperators)
{
    if (stripOperators) {
        StripLeadingOperators();
        StripTrailingOperators();
        StripOperatorWords();
        StripDanglingOperators();
    }
    renderGuide();
    m_form.cboQuery->setFocus();
    sendEnd();
}

void SearchBox::renderGuide()
{
    const queryrules::SearchGuide guide = queryrules::RenderSearchGuide(boxText(), SearchMode());
    m_form.lblSearchGuide->setText(guide.mode);
    m_form.lblSearchGuide1->setText(guide.query);
}

QString SearchBox::boxText() const
{
    return m_form.cboQuery->currentText();
}

void SearchBox::setBoxText(const QString &text)
{
    if (text != boxText())
        m_form.cboQuery->setEditText(text);
}

void SearchBox::sendEnd()
{
    keystrokes::send(&m_form, Qt::Key_End);
}
