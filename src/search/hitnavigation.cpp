#include "hitnavigation.h"

#include "clickwiring.h"
#include "frmmain.h"
#include "hitscan.h"
#include "mybutton.h"
#include "richtextbox.h"

#include <QComboBox>
#include <QLabel>

namespace {

QStringList entriesOf(const QComboBox *box)
{
    QStringList entries;
    for (int index = 0; index < box->count(); ++index)
        entries.append(box->itemText(index));
    return entries;
}

} // namespace

HitNavigation::HitNavigation(frmMain &form)
    : QObject(&form)
    , m_form(form)
    , m_tab(form.searchTab())
{
    connect(&form, &frmMain::HideHitNavigation, this, &HitNavigation::HideHitNavigation);
    wiring::connectClicks(this,
        {
            { m_tab.btnNextHit, &HitNavigation::btnNextHit_Click },
            { m_tab.btnPreviousHit, &HitNavigation::btnPreviousHit_Click },
        });
}

void HitNavigation::HideHitNavigation()
{
    m_tab.btnPreviousHit->hide();
    m_tab.btnNextHit->hide();
    m_tab.lblDisplayHits->hide();
}

void HitNavigation::btnNextHit_Click()
{
    m_form.txtContent->setFocus();
    m_tab.btnPreviousHit->setEnabled(true);
    step(&hitscan::NextHit);
}

void HitNavigation::btnPreviousHit_Click()
{
    m_form.txtContent->setFocus();
    step(&hitscan::PreviousHit);
}

void HitNavigation::step(Scan scan)
{
    RichTextBox *viewer = m_form.txtContent;
    const hitscan::Hit hit = scan(viewer->Text(), entriesOf(m_tab.cboDisplayHit), m_form.HitPosition);
    m_form.HitPosition = hit.hitPosition;
    if (!hit.found)
        return;
    m_form.ClauseHeading = hit.term;
    viewer->setSelStart(hit.selStart);
    viewer->setSelLength(int(hit.term.size()));
}

void HitNavigation::cboDisplayHit_Click()
{
    m_form.HitPosition = 1;
}
