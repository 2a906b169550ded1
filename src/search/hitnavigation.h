#pragma once

#include <QObject>

class frmMain;

// The hit navigation of an opened search result on the main window.
class HitNavigation : public QObject {
    Q_OBJECT
public:
    // Attaches "HideHitNavigation" to the window's handlers.
    explicit HitNavigation(frmMain &form);

    // Hides the navigation of a previous result when another form is opened.
    void HideHitNavigation();

private:
    frmMain &m_form;
};
