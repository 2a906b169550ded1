#pragma once

#include <QObject>

class frmMain;
class QListWidget;

// The favorites (tab 3, marks kept in Forms.Favorites) and the history of the run (tab 4).
class FavoritesHistory : public QObject {
    Q_OBJECT
public:
    // Connects the controls of both tabs and the window's LoadFavorites.
    explicit FavoritesHistory(frmMain &form);

    void cmdAddtoFavs_Click();
    void cmdAddtoFavs2_Click();
    void cmdRemove_Click();
    void LoadFavorites();
    void lstFavorites_Click();
    void OpenFavorite();
    void lstHistory_Click();
    void OpenHistoryItem();
    void cmdClearHist_Click();

private:
    // Writes the mark of the source list's chosen title; asks for a choice when there is none.
    // False when nothing was chosen.
    bool MarkChosen(QListWidget *source, int favorites, const QString &noChoiceMessage);
    // The viewer shows the form with this title, and keeps what it shows when there is none.
    void ShowForm(const QString &title);

    frmMain &m_form;
};
