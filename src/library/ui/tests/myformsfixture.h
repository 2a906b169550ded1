#pragma once

#include "databasepassword.h"
#include "editorsubsystem.h"
#include "fakedialogs.h"
#include "formsdatabase.h"
#include "formstable.h"
#include "frmmain.h"
#include "listclickevents.h"
#include "listprobes.h"
#include "mybutton.h"
#include "myformsrules.h"
#include "myformssubsystem.h"
#include "richtextbox.h"
#include "sortedlists.h"
#include "sqlstatement.h"
#include "testdatabase.h"
#include "windowtest.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The library forms and user forms most tests start from. Sorted, the user's sub-categories are
// "Affidavits" and "Letters", and the first title shown is "Affidavit of Loss".
inline QList<FormRecord> sampleForms()
{
    return {
        { "Sales", "Deeds", "Deed of Absolute Sale", rtfOf("Library deed"), 0 },
        { "My Forms", "Letters", "Demand Letter", rtfOf("Pay within five days."), 0 },
        { "My Forms", "Letters", "Collection Letter", rtfOf("Your account is past due."), 0 },
        { "My Forms", "Affidavits", "Affidavit of Loss", rtfOf("I lost my ID."), 0 },
    };
}

// The main window with the My Forms tab attached, loaded from a test "Forms.dat"; the undo resets
// it asks the editing commands for are recorded by name.
class MyFormsTest : public WindowTest {
protected:
    void TearDown() override
    {
        form.reset();
        WindowTest::TearDown();
    }

    // withEditor attaches the real editing commands in place of the recorded undo resets.
    void start(const QList<FormRecord> &forms, bool withEditor = false)
    {
        m_withEditor = withEditor;
        form.reset();
        ASSERT_TRUE(makeDatabase(forms));
        restart();
    }

    // A new run of the program over the same folder.
    void restart()
    {
        form.reset();
        undoResets.clear();
        form = loadWindow([this](frmMain &mainWindow) {
            attachMyForms(mainWindow);
            if (m_withEditor) {
                attachEditor(mainWindow);
            } else {
                QObject::connect(&mainWindow, &frmMain::ResetMyFormUndo, &mainWindow,
                    [this] { undoResets.append(QStringLiteral("ResetMyFormUndo")); });
                QObject::connect(&mainWindow, &frmMain::ClearMyFormUndo, &mainWindow,
                    [this] { undoResets.append(QStringLiteral("ClearMyFormUndo")); });
            }
        });
        ASSERT_TRUE(showActive(*form));
        form->SSTab->setCurrentIndex(5);
    }

    void showForm(const QString &subCategory, const QString &title)
    {
        clickEntry(form->myFormsTab().lstMySubCategory, subCategory);
        clickEntry(form->myFormsTab().lstMyTitle, title);
        ASSERT_EQ(form->myFormsTab().txtMyTitle->text(), title);
    }

    void fill(const QString &title, const QString &subCategory, const QString &text)
    {
        form->myFormsTab().txtMyTitle->setText(title);
        form->myFormsTab().cboMySubCategory->setEditText(subCategory);
        form->txtMyContent->setText(text);
    }

    void sql(const char *statement) { ASSERT_TRUE(execSql(form->database().handle(), statement)); }

    // "SubCategory/Title: text" of every stored user form, sorted.
    QStringList stored() const
    {
        QStringList result;
        for (Recordset rows = form->database().query(
                 u"SELECT SubCategory, Title, Content FROM Forms WHERE Category = 'My Forms'");
             !rows.eof(); rows.moveNext()) {
            result.append(rows.text(u"SubCategory") + "/" + rows.text(u"Title") + ": "
                + FormsTable::plainText(rows.text(u"Content").toUtf8()).trimmed());
        }
        result.sort();
        return result;
    }

    // The layout the panel shows, by the visibility of the title frame and the six buttons.
    QString layout() const
    {
        const auto shown = [](const QWidget *widget) { return !widget->isHidden(); };
        const QString key = QString("%1%2%3%4%5%6%7")
                                .arg(shown(form->myFormsTab().fmeMyTitle))
                                .arg(shown(form->myFormsTab().btnNew))
                                .arg(shown(form->myFormsTab().btnEdit))
                                .arg(shown(form->myFormsTab().btnAddNew))
                                .arg(shown(form->myFormsTab().btnUpdate))
                                .arg(shown(form->myFormsTab().btnCancelNew))
                                .arg(shown(form->myFormsTab().btnDelete));
        static const QHash<QString, QString> layouts {
            { "1110101", "browse" },
            { "0100101", "edit" },
            { "0101010", "new-form" },
            { "0101000", "empty" },
            { "0100000", "bare" },
        };
        return layouts.value(key, key);
    }

    // An editable combo box has the focus itself; its line edit only shows the caret.
    QWidget *focused() const { return QApplication::focusWidget(); }

    FakeDialogs dialogs;
    std::unique_ptr<frmMain> form;
    QStringList undoResets;

private:
    bool m_withEditor = false;
};
