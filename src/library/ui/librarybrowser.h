#pragma once

#include <QList>
#include <QObject>

class frmMain;
struct LibraryTabControls;
class MyButton;

// The library browser on the first tab: the 17 category buttons, the sub-category and title lists
// and the opening of a form into the viewer.
class LibraryBrowser : public QObject {
    Q_OBJECT
public:
    struct Category {
        MyButton *LibraryTabControls::*button;
        const char *category; // the value stored in Forms.Category
    };
    // The 17 category buttons with their category texts.
    static const QList<Category> &categories();

    // Connects the category buttons, the two lists and the window's LoadSubCategories.
    explicit LibraryBrowser(frmMain &form);

    void CategoryClick(const Category &category);
    void DisplayMyForms();
    void ReleaseCategoryButtons();
    void LoadSubCategories();
    void lstSubCategory_Click();
    void lstTitle_Click();
    void OpenLibraryForm();

private:
    frmMain &m_form;
};
