#include "favoriteshistory.h"

#include "chosenentry.h"
#include "clickwiring.h"
#include "dialogseam.h"
#include "formstable.h"
#include "frmmain.h"
#include "librarylookups.h"
#include "listclickevents.h"
#include "richtextbox.h"
#include "sortedlists.h"

namespace {

const QString kAddMessage = QStringLiteral("Please Select a Form to Add to the Favorites List!   ");

} // namespace

FavoritesHistory::FavoritesHistory(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    wiring::connectClicks(this,
        {
            { form.cmdAddtoFavs, &FavoritesHistory::cmdAddtoFavs_Click },
            { form.cmdAddtoFavs2, &FavoritesHistory::cmdAddtoFavs2_Click },
            { form.cmdRemove, &FavoritesHistory::cmdRemove_Click },
            { form.cmdClearHist, &FavoritesHistory::cmdClearHist_Click },
        });
    connect(ListClickEvents::of(form.lstFavorites), &ListClickEvents::Click, this,
        &FavoritesHistory::lstFavorites_Click);
    connect(ListClickEvents::of(form.lstHistory), &ListClickEvents::Click, this,
        &FavoritesHistory::lstHistory_Click);
    connect(&form, &frmMain::LoadFavorites, this, &FavoritesHistory::LoadFavorites);
}

bool FavoritesHistory::MarkChosen(QListWidget *source, int favorites, const QString &noChoiceMessage)
{
    const QString title = chosenEntry(source);
    if (title.isEmpty()) {
        dialogs::msgBox(noChoiceMessage, dialogs::Information, QStringLiteral("No Form Selected"));
        source->setFocus();
        return false;
    }
    // A title no longer stored marks nothing, silently.
    FormsTable(m_form.database()).setFavorites(title, favorites);
    return true;
}

void FavoritesHistory::cmdAddtoFavs_Click()
{
    MarkChosen(m_form.lstTitle, 1, kAddMessage);
}

void FavoritesHistory::cmdAddtoFavs2_Click()
{
    MarkChosen(m_form.lstHistory, 1, kAddMessage);
}

void FavoritesHistory::cmdRemove_Click()
{
    if (MarkChosen(
            m_form.lstFavorites, 0, QStringLiteral("Click the Form to Remove from the Favorites List!   ")))
        LoadFavorites();
}

void FavoritesHistory::LoadFavorites()
{
    m_form.lstFavorites->clear();
    for (const QString &title : LibraryLookups(m_form.database()).favoriteTitles())
        m_form.lstFavorites->AddItem(title);
}

void FavoritesHistory::lstFavorites_Click()
{
    OpenFavorite();
    m_form.txtContent->setFocus();
}

void FavoritesHistory::OpenFavorite()
{
    m_form.rtfContent->setText(QString());
    const QString title = chosenEntry(m_form.lstFavorites);
    if (!title.isEmpty()) {
        ShowForm(title);
        m_form.lstHistory->addItem(title);
    }
    emit m_form.HideHitNavigation();
}

void FavoritesHistory::lstHistory_Click()
{
    OpenHistoryItem();
    m_form.txtContent->setFocus();
}

void FavoritesHistory::OpenHistoryItem()
{
    ShowForm(chosenEntry(m_form.lstHistory));
    emit m_form.HideHitNavigation();
}

void FavoritesHistory::ShowForm(const QString &title)
{
    if (const std::optional<QByteArray> content = LibraryLookups(m_form.database()).content(title))
        m_form.txtContent->setTextRTF(*content);
}

void FavoritesHistory::cmdClearHist_Click()
{
    m_form.lstHistory->clear();
}
