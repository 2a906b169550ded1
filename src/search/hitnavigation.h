#pragma once

#include "hitscan.h"
#include "searchtabcontrols.h"

#include <QObject>

class frmMain;

// The hit navigation of an opened search result on the main window: stepping the viewer's
// selection between the hits of the terms listed in cboDisplayHit.
class HitNavigation : public QObject {
    Q_OBJECT
public:
    // Attaches "HideHitNavigation", "btnNextHit_Click" and "btnPreviousHit_Click" to the window's
    // handlers.
    explicit HitNavigation(frmMain &form);

    // Hides the navigation of a previous result when another form is opened.
    void HideHitNavigation();
    void btnNextHit_Click();
    void btnPreviousHit_Click();
    // Choosing an entry of cboDisplayHit scans again from the top.
    void cboDisplayHit_Click();

private:
    using Scan = hitscan::Hit (*)(const QString &, const QStringList &, int);
    // Moves the viewer's selection to the hit the scan finds from HitPosition.
    void step(Scan scan);

    frmMain &m_form;
    SearchTabControls m_tab;
};
