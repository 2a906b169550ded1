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
            { form.libraryTab().cmdAddtoFavs, &FavoritesHistory::cmdAddtoFavs_Click },
            { form.favoritesAndHistory().cmdAddtoFavs2, &FavoritesHistory::cmdAddtoFavs2_Click },
            { form.favoritesAndHistory().cmdRemove, &FavoritesHistory::cmdRemove_Click },
            { form.favoritesAndHistory().cmdClearHist, &FavoritesHistory::cmdClearHist_Click },
        });
    connect(ListClickEvents::of(form.favoritesAndHistory().lstFavorites), &ListClickEvents::Click, this,
        &FavoritesHistory::lstFavorites_Click);
    connect(ListClickEvents::of(form.favoritesAndHistory().lstHistory), &ListClickEvents::Click, this,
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
    // A title no longer stored marks nothing, silently; a write that failed is told.
    FormsTable table(m_form.database());
    if (!table.setFavorites(title, favorites) && table.lastFailure() != DatabaseFailure::NoRow) {
        dialogs::msgBox(QStringLiteral("The Form '") + title
                + (favorites ? QStringLiteral("' could not be added to the Favorites List.   \r\n")
                             : QStringLiteral("' could not be removed from the Favorites List.   \r\n"))
                + writeFailureLine(table.lastFailure(), QStringLiteral("try again.   ")),
            dialogs::Critical, QStringLiteral("Quillory PRO"));
        return false;
    }
    return true;
}

void FavoritesHistory::cmdAddtoFavs_Click()
{
    MarkChosen(m_form.libraryTab().lstTitle, 1, kAddMessage);
}

void FavoritesHistory::cmdAddtoFavs2_Click()
{
    MarkChosen(m_form.favoritesAndHistory().lstHistory, 1, kAddMessage);
}

void FavoritesHistory::cmdRemove_Click()
{
    if (MarkChosen(m_form.favoritesAndHistory().lstFavorites, 0,
            QStringLiteral("Click the Form to Remove from the Favorites List!   ")))
        LoadFavorites();
}

void FavoritesHistory::LoadFavorites()
{
    m_form.favoritesAndHistory().lstFavorites->clear();
    for (const QString &title : LibraryLookups(m_form.database()).favoriteTitles())
        m_form.favoritesAndHistory().lstFavorites->AddItem(title);
}

void FavoritesHistory::lstFavorites_Click()
{
    OpenFavorite();
    m_form.txtContent->setFocus();
}

void FavoritesHistory::OpenFavorite()
{
    m_form.rtfContent->setText(QString());
    const QString title = chosenEntry(m_form.favoritesAndHistory().lstFavorites);
    if (!title.isEmpty()) {
        ShowForm(title);
        m_form.favoritesAndHistory().lstHistory->addItem(title);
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
    ShowForm(chosenEntry(m_form.favoritesAndHistory().lstHistory));
    emit m_form.HideHitNavigation();
}

void FavoritesHistory::ShowForm(const QString &title)
{
    if (const std::optional<QByteArray> content = LibraryLookups(m_form.database()).content(title))
        m_form.txtContent->setTextRTF(*content);
}

void FavoritesHistory::cmdClearHist_Click()
{
    m_form.favoritesAndHistory().lstHistory->clear();
}
