#include "hitnavigation.h"

#include "frmmain.h"
#include "mybutton.h"

#include <QLabel>

HitNavigation::HitNavigation(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    form.handlers().on(QStringLiteral("HideHitNavigation"), [this] { HideHitNavigation(); });
}

void HitNavigation::HideHitNavigation()
{
    m_form.btnPreviousHit->hide();
    m_form.btnNextHit->hide();
    m_form.lblDisplayHits->hide();
}
