#pragma once

#include "queryrules.h"

#include <QObject>

class frmMain;
class QRadioButton;

// The query box of the search tab: its key filter, the clean-up of the operator words AND, OR and
// NOT, the two mode groups and the search guide that shows how the query will be searched.
class SearchBox : public QObject {
    Q_OBJECT
public:
    // Connects the guide's timer and watches the keys of the query box.
    explicit SearchBox(frmMain &form);

    queryrules::SearchMode SearchMode() const;

    // keyAscii set to 0 cancels the character.
    void cboQuery_KeyPress(int &keyAscii);
    // False when the key ran the search, which swallows it.
    bool cboQuery_KeyDown(int keyCode);
    void cboQuery_KeyUp();
    void tmrUpdateSearchGuide_Timer();
    void UpdateSearchGuide();

    void StripOperatorWords();
    void StripLeadingOperators();
    void StripTrailingOperators();
    void StripDanglingOperators();

    void optAND_Click();
    void optOR_Click();
    void optPHRASE_Click();

signals:
    // Enter in the query box runs the search, as the Search button does.
    void SearchRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString boxText() const;
    // A write that leaves the text as it was keeps the caret where it stands.
    void setBoxText(const QString &text);
    void sendEnd();
    void renderGuide();
    void modeChosen(bool stripOperators);
    void pairOptions(QRadioButton *option, QRadioButton *twin, void (SearchBox::*click)());

    frmMain &m_form;
};
