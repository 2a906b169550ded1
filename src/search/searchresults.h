#pragma once

#include "searchtabcontrols.h"

#include <QObject>

class frmMain;
class SearchBox;
struct SearchSession;

// Running a search from the search tab: the result list, its layout by the number of forms found,
// the blinking result caption, and the library tab's button that jumps to the search.
class SearchResults : public QObject {
    Q_OBJECT
public:
    // Connects the two search buttons and the caption's two timers.
    SearchResults(frmMain &form, SearchBox &box, SearchSession &session);

    void cmdSearch_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void cmdSearchAgain_Click();

private:
    void listMatchingTitles();
    void layOutResults();
    void setCaptionStyle(int points, bool bold, const QColor &color);

    frmMain &m_form;
    SearchTabControls m_tab;
    SearchBox &m_box;
    SearchSession &m_session;
};
