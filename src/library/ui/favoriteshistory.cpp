#include "favoriteshistory.h"

#include "chosenentry.h"
#include "dialogseam.h"
#include "formstable.h"
#include "frmmain.h"
#include "librarylookups.h"
#include "richtextbox.h"
#include "sortedlists.h"

namespace {

const QString kAddMessage = QStringLiteral("Please Select a Form to Add to the Favorites List!   ");

} // namespace

FavoritesHistory::FavoritesHistory(frmMain &form)
    : QObject(&form)
    , m_form(form)
{
    HandlerRegistry &handlers = form.handlers();
    handlers.on(QStringLiteral("cmdAddtoFavs_Click"), [this] { cmdAddtoFavs_Click(); });
    handlers.on(QStringLiteral("cmdAddtoFavs2_Click"), [this] { cmdAddtoFavs2_Click(); });
    handlers.on(QStringLiteral("cmdRemove_Click"), [this] { cmdRemove_Click(); });
    handlers.on(QStringLiteral("LoadFavorites"), [this] { LoadFavorites(); });
    handlers.on(QStringLiteral("lstFavorites_Click"), [this] { lstFavorites_Click(); });
    handlers.on(QStringLiteral("lstHistory_Click"), [this] { lstHistory_Click(); });
    handlers.on(QStringLiteral("cmdClearHist_Click"), [this] { cmdClearHist_Click(); });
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
    m_form.handlers().raise(QStringLiteral("HideHitNavigation"));
}

void FavoritesHistory::lstHistory_Click()
{
    OpenHistoryItem();
    m_form.txtContent->setFocus();
}

void FavoritesHistory::OpenHistoryItem()
{
    ShowForm(chosenEntry(m_form.lstHistory));
    m_form.handlers().raise(QStringLiteral("HideHitNavigation"));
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
