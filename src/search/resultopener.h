#pragma once

#include "searchtabcontrols.h"

#include <QObject>

class frmMain;
class HitNavigation;
struct SearchSession;

// Opening a title of the result list into the viewer with every search term highlighted: the form
// is prepared in the hidden buffer rtfContent and then copied into txtContent in one step.
class ResultOpener : public QObject {
    Q_OBJECT
public:
    // Connects the result list's click.
    ResultOpener(frmMain &form, HitNavigation &navigation, const SearchSession &session);

    void lstSearch_Click();
    void OpenSearchHit();
    // Marks every occurrence of ClauseHeading in rtfContent blue and bold.
    void HighlightTerm();

private:
    frmMain &m_form;
    SearchTabControls m_tab;
    HitNavigation &m_navigation;
    const SearchSession &m_session;
};
