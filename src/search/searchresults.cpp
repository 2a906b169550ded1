#include "searchresults.h"

#include "clickwiring.h"
#include "formsdatabase.h"
#include "frmmain.h"
#include "keystrokes.h"
#include "listrepeats.h"
#include "mainlayout.h"
#include "mybutton.h"
#include "queryparser.h"
#include "richtextbox.h"
#include "searchbox.h"
#include "searchlookup.h"
#include "searchsession.h"
#include "sortedlists.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace {

const QColor kBlinkBlue(0, 0, 0xff);
const QColor kBlinkGreen(0, 0xff, 0);
const QColor kRestBlue(0, 0, 0xc0);

struct ResultLayout {
    double frameHeight;
    double listHeight; // 0: the list is hidden
    double viewerTop;
};

ResultLayout layoutFor(int count)
{
    switch (count) {
    case 0:
        return { 435, 0, 2550 };
    case 1:
    case 2:
        return { 1035, 540, 3120 };
    case 3:
        return { 1275, 780, 3420 };
    case 4:
        return { 1515, 1020, 3660 };
    default:
        return { 1755, 1260, 3900 };
    }
}

QString captionFor(int count)
{
    switch (count) {
    case 0:
        return QStringLiteral("No Forms Found!!");
    case 1:
        return QStringLiteral("1 Form Found!");
    default:
        return QString::number(count) + QStringLiteral(" Forms Found!");
    }
}

} // namespace

SearchResults::SearchResults(frmMain &form, SearchBox &box, SearchSession &session)
    : QObject(&form)
    , m_form(form)
    , m_tab(form.searchTab())
    , m_box(box)
    , m_session(session)
{
    // The caption's font changes as it blinks; the list inside the frame keeps its own.
    QFont listFont = m_tab.lstSearch->font();
    listFont.setFamily(listFont.family());
    listFont.setPointSizeF(listFont.pointSizeF());
    listFont.setWeight(listFont.weight());
    m_tab.lstSearch->setFont(listFont);
    // Every entry is one line of one font: the list lays out thousands of results without measuring
    // each one.
    m_tab.lstSearch->setUniformItemSizes(true);

    wiring::connectClicks(this,
        {
            { m_tab.cmdSearch, &SearchResults::cmdSearch_Click },
            { form.libraryTab().cmdSearchAgain, &SearchResults::cmdSearchAgain_Click },
        });
    connect(&box, &SearchBox::SearchRequested, this, &SearchResults::cmdSearch_Click);
    connect(form.Timer1, &QTimer::timeout, this, &SearchResults::Timer1_Timer);
    connect(form.Timer2, &QTimer::timeout, this, &SearchResults::Timer2_Timer);
}

void SearchResults::cmdSearch_Click()
{
    m_box.UpdateSearchGuide();
    const QString query = m_tab.cboQuery->currentText();
    if (query.isEmpty()) {
        m_tab.fmeSearchResult->setTitle(QStringLiteral("Please enter something!"));
        MainLayout::setHeight(m_tab.fmeSearchResult, 435);
        m_tab.cboQuery->setFocus();
        m_form.Timer1->start();
        m_form.Timer2->start();
        m_tab.lstSearch->hide();
        MainLayout::fitViewer(m_form, 2580);
        m_form.SearchViewerTop = int(MainLayout::top(m_form.txtContent));
        return;
    }

    m_tab.cboQuery->addItem(query);
    m_tab.lstSearch->clear();
    m_session.SearchQuery = queryrules::NormalizeQuery(query, m_box.SearchMode());
    listMatchingTitles();
    RemoveDuplicates(m_tab.lstSearch);

    m_tab.btnPreviousHit->hide();
    m_tab.btnNextHit->hide();
    m_tab.lblDisplayHits->hide();

    layOutResults();
    m_form.Timer1->start();
    m_form.Timer2->start();
}

void SearchResults::listMatchingTitles()
{
    const ParsedQuery parsed = Parse(m_session.SearchQuery);
    m_session.SearchQuery = parsed.remaining;
    m_session.SearchTermCount = parsed.SearchTermCount;
    m_session.SearchTerms = parsed.SearchTerms;
    if (!parsed.match)
        return;
    m_tab.lstSearch->AddItems(SearchLookup(m_form.database()).titles(*parsed.match));
}

void SearchResults::layOutResults()
{
    const int count = m_tab.lstSearch->count();
    const ResultLayout layout = layoutFor(count);
    QGroupBox *frame = m_tab.fmeSearchResult;
    frame->setTitle(captionFor(count));
    MainLayout::setHeight(frame, layout.frameHeight);
    if (layout.listHeight > 0) {
        m_tab.lstSearch->show();
        MainLayout::setHeight(m_tab.lstSearch, layout.listHeight);
    } else {
        m_tab.lstSearch->hide();
    }
    MainLayout::setTop(m_form.txtContent, layout.viewerTop);
    m_form.SearchViewerTop = int(layout.viewerTop);

    const double hitTop
        = MainLayout::top(frame) + MainLayout::height(frame) - MainLayout::height(m_tab.btnPreviousHit) - 20;
    MainLayout::setTop(m_tab.btnPreviousHit, hitTop);
    MainLayout::setTop(m_tab.lblDisplayHits, hitTop - MainLayout::height(m_tab.lblDisplayHits));
    MainLayout::setTop(m_tab.btnNextHit, hitTop);
    MainLayout::fitViewer(m_form, layout.viewerTop);
}

void SearchResults::setCaptionStyle(int points, bool bold, const QColor &color)
{
    QGroupBox *frame = m_tab.fmeSearchResult;
    QFont font = frame->font();
    font.setPointSize(points);
    font.setBold(bold);
    frame->setFont(font);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, color);
    frame->setPalette(palette);
}

void SearchResults::Timer1_Timer()
{
    const bool blue = m_tab.fmeSearchResult->palette().color(QPalette::WindowText) == kBlinkBlue;
    setCaptionStyle(10, true, blue ? kBlinkGreen : kBlinkBlue);
}

void SearchResults::Timer2_Timer()
{
    setCaptionStyle(9, false, kRestBlue);
    m_form.Timer1->stop();
    m_form.Timer2->stop();
}

void SearchResults::cmdSearchAgain_Click()
{
    m_form.SSTab->setCurrentIndex(1);
    m_tab.cboQuery->setFocus();
    keystrokes::send(&m_form, Qt::Key_End);
}
