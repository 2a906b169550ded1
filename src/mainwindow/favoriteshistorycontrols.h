#pragma once

class MyButton;
class QLabel;
class QListWidget;
class SortedListBox;

// The controls of the favorites and history tabs, handed to the code that keeps both lists; the main
// window owns and creates them.
struct FavoritesHistoryControls {
    QLabel *lblFavorites = nullptr;
    SortedListBox *lstFavorites = nullptr;
    MyButton *cmdRemove = nullptr;
    QLabel *lblHistory = nullptr;
    QListWidget *lstHistory = nullptr;
    MyButton *cmdAddtoFavs2 = nullptr;
    MyButton *cmdClearHist = nullptr;
};
