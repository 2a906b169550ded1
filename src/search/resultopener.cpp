#include "resultopener.h"

#include "frmmain.h"
#include "hitnavigation.h"
#include "hitscan.h"
#include "librarylookups.h"
#include "listclickevents.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "searchbuffer.h"
#include "searchsession.h"
#include "sortedlists.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

const QColor kHitColor(0, 0, 0xff);

} // namespace

ResultOpener::ResultOpener(frmMain &form, HitNavigation &navigation, const SearchSession &session)
    : QObject(&form)
    , m_form(form)
    , m_tab(form.searchTab())
    , m_navigation(navigation)
    , m_session(session)
{
    connect(
        ListClickEvents::of(m_tab.lstSearch), &ListClickEvents::Click, this, &ResultOpener::lstSearch_Click);
}

void ResultOpener::lstSearch_Click()
{
    OpenSearchHit();
    m_form.txtContent->setFocus();
    m_tab.btnPreviousHit->setEnabled(false);
    m_tab.btnPreviousHit->show();
    m_tab.lblDisplayHits->show();
    m_tab.btnNextHit->show();
}

void ResultOpener::OpenSearchHit()
{
    const QListWidgetItem *chosen = m_tab.lstSearch->currentItem();
    if (!chosen || !chosen->isSelected() || chosen->text().isEmpty())
        return;
    const QString title = chosen->text();

    resetSearchBuffer(m_form);
    if (const std::optional<QByteArray> content = LibraryLookups(m_form.database()).content(title))
        m_form.rtfContent->setTextRTF(*content);

    {
        // Filling the list selects nothing: only the end of the opening does.
        const QSignalBlocker blocker(m_tab.cboDisplayHit);
        m_tab.cboDisplayHit->clear();
    }
    if (!m_tab.cboQuery->currentText().isEmpty()) {
        for (const QString &term : m_session.SearchTerms) {
            if (term.isEmpty())
                continue;
            m_form.ClauseHeading = term;
            HighlightTerm();
        }
    }

    m_form.txtContent->setTextRTF(m_form.rtfContent->TextRTF());

    if (m_tab.cboDisplayHit->count() > 0) {
        m_tab.cboDisplayHit->setCurrentIndex(0);
        m_navigation.cboDisplayHit_Click();
    }
    m_form.favoritesAndHistory().lstHistory->addItem(title);
}

void ResultOpener::HighlightTerm()
{
    RichTextBox *buffer = m_form.rtfContent;
    const QString term = m_form.ClauseHeading;
    const QList<int> starts = hitscan::HighlightStarts(buffer->Text(), term);
    m_form.HitPosition = starts.isEmpty() ? 1 : starts.last() + 2;
    if (starts.isEmpty())
        return;
    for (int start : starts) {
        buffer->setSelStart(start);
        buffer->setSelLength(int(term.size()));
        buffer->setSelColor(kHitColor);
        buffer->setSelBold(true);
    }
    const QSignalBlocker blocker(m_tab.cboDisplayHit);
    m_tab.cboDisplayHit->addItem(term.toUpper());
}
