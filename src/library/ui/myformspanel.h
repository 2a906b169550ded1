#pragma once

#include "myformslookups.h"
#include "myformstabcontrols.h"

#include <QObject>
#include <optional>

class frmMain;

// The My Forms tab: the sub-category and title lists, the shown user form, the panel's layouts,
// and the automatic write-back of the shown form when a sub-category is clicked.
class MyFormsPanel : public QObject {
    Q_OBJECT
public:
    // Which of fmeMyTitle and the six buttons show.
    enum class Layout { Browse, Edit, NewForm, Empty, Bare };

    // Connects the window's LoadMyForms and the list, edit and editor events of the tab.
    explicit MyFormsPanel(frmMain &form);

    void LoadMyForms();
    // False when the shown form's changes could not be written back: the panel then keeps them and
    // the sub-category that was chosen before.
    bool lstMySubCategory_Click();
    void lstMyTitle_Click();
    void lstMyTitle_DblClick();
    void btnEdit_Click();
    void txtMyContent_Click();
    void txtMyTitle_KeyDown(int keyCode, int shift);
    void cboMySubCategory_KeyDown(int keyCode, int shift);

    void setLayout(Layout layout);

    // The row the write-back, Update and Delete act on: set by the lookups of the panel and of the
    // Add check, as each one leaves it.
    const std::optional<MyFormRow> &recordInHand() const { return m_inHand; }
    void setRecordInHand(std::optional<MyFormRow> row);

    // False, after the title-already-used message, when a row other than the record in hand holds
    // this title in any letter case.
    bool titleFree(const QString &title);
    // Tells why the shown form's changes could not be stored; they stay in the panel.
    void reportWriteFailure(const QString &title, DatabaseFailure why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool writeBack();
    void restoreSubCategory(const QString &subCategory);

    frmMain &m_form;
    MyFormsTabControls m_tab;
    std::optional<MyFormRow> m_inHand;
    // The title and rich text as shown, so that an unchanged form is not written again.
    QString m_shownTitle;
    QByteArray m_shownRtf;
};
