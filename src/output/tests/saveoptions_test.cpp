#include "outputfixture.h"

#include "frmsave.h"
#include "mybutton.h"

#include <QLabel>

namespace {

const QString kAddText
    = QStringLiteral("Add the Form to the My Forms Collection. It may then be opened and searched "
                     "for just like any other Form or Template in the collection.");

class SaveOptionsTest : public OutputTest {
protected:
    // Shows the window through the command, lets work act on it, and returns whether it was gone
    // afterwards.
    bool showAndAct(const char *command, std::function<void(frmSave *)> work)
    {
        QPointer<frmSave> shown;
        whenModal([&](QWidget *modal) {
            shown = qobject_cast<frmSave *>(modal);
            ASSERT_NE(shown, nullptr);
            work(shown);
        });
        raise(command);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return shown.isNull();
    }
};

TEST_F(SaveOptionsTest, ThirdButtonFollowsTheMyFormsState)
{
    const struct {
        int tab;
        bool updateShown;
        QString caption;
        QString label;
    } cases[] = {
        { 2, true, "Add to My Forms", kAddText },
        { 5, true, "Update Document",
            "Update / Save Changes to the Current Form / Template. It may then be opened and searched for "
            "just like "
            "any other Form or Template." },
        { 5, false, "Add as New Form", kAddText },
    };
    for (const auto &c : cases) {
        showTab(c.tab);
        window->btnUpdate->setHidden(!c.updateShown);
        EXPECT_TRUE(showAndAct("mnuSave_Click", [&](frmSave *save) {
            EXPECT_EQ(save->windowTitle(), "Save Options:");
            EXPECT_EQ(save->btnAddtoMyForms->Caption(), c.caption);
            EXPECT_EQ(save->Label2->text(), c.label);
            save->btnCancel->click();
        }));
    }
    EXPECT_TRUE(called.isEmpty());
}

TEST_F(SaveOptionsTest, EachButtonHandsOverWithTheWindowHidden)
{
    const struct {
        MyButton *frmSave::*button;
        const char *procedure;
    } cases[] = {
        { &frmSave::bntSaveWord, "SaveAsMSDoc" },
        { &frmSave::btnSaveRTF, "SavetoDisk" },
        { &frmSave::btnAddtoMyForms, "AddtoMyForms" },
    };
    for (const auto &c : cases) {
        const QString procedure = QString::fromLatin1(c.procedure);
        QStringList seen;
        window->handlers().on(procedure, [&] {
            const QWidget *modal = QApplication::activeModalWidget();
            seen.append(procedure + (modal && modal->isVisible() ? " over a window" : ""));
        });
        EXPECT_TRUE(showAndAct("btnSave_Click", [&](frmSave *save) { (save->*c.button)->click(); }));
        EXPECT_EQ(seen, QStringList { procedure });
    }
}

TEST_F(SaveOptionsTest, RtfButtonSavesToTheKnownPathWithoutADialog)
{
    showTab(2);
    window->txtContent->setText(QStringLiteral("Deed"));
    window->DocumentPath = folder.filePath(QStringLiteral("deed.rtf"));
    showAndAct("mnuSave_Click", [](frmSave *save) { save->btnSaveRTF->click(); });
    EXPECT_TRUE(fake.fileDialogs().isEmpty());
    EXPECT_TRUE(QFile::exists(window->DocumentPath));
}

TEST_F(SaveOptionsTest, CloseBoxSavesNothing)
{
    window->DocumentSaved = false;
    EXPECT_TRUE(showAndAct("mnuSave_Click", [](frmSave *save) { save->close(); }));
    EXPECT_TRUE(called.isEmpty());
    EXPECT_TRUE(fake.fileDialogs().isEmpty());
    EXPECT_FALSE(window->DocumentSaved);
}

} // namespace
