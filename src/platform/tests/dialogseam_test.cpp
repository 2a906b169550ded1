#include "dialogseam.h"
#include "fakedialogs.h"
#include "fontnames.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using dialogs::Answer;

TEST(DialogFilter, ConvertsPipeFiltersToQtFilters)
{
    struct Case {
        const char *filter, *qt;
    };
    const Case cases[] = {
        { "Word Document (*.doc)|*.doc", "Word Document (*.doc)" },
        { "Supported Types|*.doc;*.rtf;*.txt", "Supported Types (*.doc *.rtf *.txt)" },
        { "Legal Forms (*.rtf)|*.rtf;*.txt", "Legal Forms (*.rtf *.txt)" },
        { "Rich Text|*.rtf|All Files|*.*", "Rich Text (*.rtf);;All Files (*.*)" },
        { "Spaced | *.rtf ; *.txt ", "Spaced (*.rtf *.txt)" },
        { "|*.rtf", "*.rtf (*.rtf)" },
        { "Name without patterns", "" },
        { "Empty|", "" },
        { "", "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(dialogs::toQtFilter(QString::fromUtf8(c.filter)), QString::fromUtf8(c.qt)) << c.filter;
}

TEST(DialogMessageBox, DefaultAnswerFollowsTheButtons)
{
    struct Case {
        int style;
        Answer answer;
    };
    for (const Case &c :
        { Case { 16, Answer::Ok }, Case { 36, Answer::No }, Case { 48, Answer::Ok }, Case { 64, Answer::Ok },
            Case { 33, Answer::Cancel }, Case { 35, Answer::Cancel }, Case { 4, Answer::No } })
        EXPECT_EQ(dialogs::defaultAnswer(c.style), c.answer) << c.style;
}

TEST(DialogMessageBox, FakeRecordsEveryBoxWithItsTitleAndAnswersInOrder)
{
    FakeDialogs fake;
    fake.answerNext(Answer::Yes);
    EXPECT_EQ(
        dialogs::msgBox("Are you sure you want to exit Quillory PRO?   ", dialogs::Question, "Confirm Exit!"),
        Answer::Yes);
    EXPECT_EQ(dialogs::msgBox("Delete?   ", dialogs::Question, "My Forms"), Answer::No);
    EXPECT_EQ(dialogs::msgBox("The Form is empty!   "), Answer::Ok);

    ASSERT_EQ(fake.boxes().size(), 3);
    EXPECT_EQ(fake.boxes().at(0).text, "Are you sure you want to exit Quillory PRO?   ");
    EXPECT_EQ(fake.boxes().at(0).style, 36);
    EXPECT_EQ(fake.boxes().at(0).title, "Confirm Exit!");
    EXPECT_EQ(fake.boxes().at(1).answer, Answer::No);
    EXPECT_EQ(fake.boxes().at(2).style, 64);
    EXPECT_EQ(fake.boxes().at(2).title, "Quillory PRO");
}

TEST(DialogSeamInstall, NestedFakesRestoreTheOuterOne)
{
    FakeDialogs outer;
    {
        FakeDialogs inner;
        dialogs::msgBox("inner");
        EXPECT_EQ(inner.boxes().size(), 1);
    }
    dialogs::msgBox("outer");
    ASSERT_EQ(outer.boxes().size(), 1);
    EXPECT_EQ(outer.boxes().at(0).text, "outer");
}

TEST(CommonDialog, KeepsTheProposedNameBetweenUsesAndAfterACancel)
{
    FakeDialogs fake;
    dialogs::CommonDialog dialog;
    const dialogs::FileRequest save { "Save As", "Legal Forms (*.rtf)|*.rtf;*.txt", true, {} };
    fake.pickFile("/home/user/Lease.rtf");
    fake.cancelFile();
    EXPECT_EQ(dialog.showSave(save), std::optional<QString>("/home/user/Lease.rtf"));
    EXPECT_EQ(dialog.fileTitle(), "Lease.rtf");
    EXPECT_EQ(dialog.showOpen({ "Open", "Supported Types|*.doc;*.rtf;*.txt", false, {} }), std::nullopt);
    EXPECT_EQ(dialog.showOpen({ "Open", "Supported Types|*.doc;*.rtf;*.txt", false, {} }), std::nullopt);

    ASSERT_EQ(fake.fileDialogs().size(), 3);
    EXPECT_TRUE(fake.fileDialogs().at(0).save);
    EXPECT_TRUE(fake.fileDialogs().at(0).request.askBeforeReplacing);
    EXPECT_EQ(fake.fileDialogs().at(0).proposedName, "");
    EXPECT_FALSE(fake.fileDialogs().at(1).save);
    EXPECT_EQ(fake.fileDialogs().at(1).request.title, "Open");
    EXPECT_EQ(fake.fileDialogs().at(1).proposedName, "/home/user/Lease.rtf");
    EXPECT_EQ(fake.fileDialogs().at(2).proposedName, "/home/user/Lease.rtf");
}

TEST(CommonDialog, ColourAndFontStartFromTheLastChoiceAndSurviveACancel)
{
    FakeDialogs fake;
    dialogs::CommonDialog dialog;
    const dialogs::FontChoice times { "Times New Roman", 12, true, false, true, false, QColor(0, 0, 192) };
    fake.pickColor(Qt::red);
    fake.pickFont(times);
    EXPECT_EQ(dialog.showColor(), std::optional<QColor>(Qt::red));
    EXPECT_EQ(dialog.showColor(), std::nullopt);
    EXPECT_EQ(dialog.showFont(), std::optional(times));
    EXPECT_EQ(dialog.showFont(), std::nullopt);
    EXPECT_FALSE(dialog.showPrinter());
    fake.confirmPrinter(true);
    EXPECT_TRUE(dialog.showPrinter());

    EXPECT_EQ(fake.colorDialogs(), (QList<QColor> { Qt::black, Qt::red }));
    ASSERT_EQ(fake.fontDialogs().size(), 2);
    EXPECT_EQ(fake.fontDialogs().at(1), times);
    EXPECT_EQ(dialog.font, times);
    EXPECT_EQ(fake.printerDialogs(), 2);
}

TEST(DialogSeamParent, FallsBackToTheActiveWindowWhenNoneIsSet)
{
    QWidget window;
    dialogs::setParentWindow(&window);
    EXPECT_EQ(dialogs::parentWindow(), &window);
    dialogs::setParentWindow(nullptr);
    EXPECT_EQ(dialogs::parentWindow(), QApplication::activeWindow());
}

namespace {

// Runs act on the first modal dialog of type T once it is up; the seam's call blocks until then.
template <typename T> void whenShown(std::function<void(T *)> act)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(10);
}

} // namespace

TEST(QtDialogs, MessageBoxShowsTheIconButtonsAndTitleOfItsStyle)
{
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton press;
        Answer answer;
    };
    const Case cases[] = {
        { 16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok },
        { 36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, Answer::Yes },
        { 36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, Answer::No },
        { 48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok },
        { 64, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, Answer::Ok },
    };
    for (const Case &c : cases) {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        whenShown<QMessageBox>([&](QMessageBox *box) {
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(c.press)->click();
        });
        EXPECT_EQ(dialogs::msgBox("The Form is empty!   ", c.style), c.answer) << c.style;
        EXPECT_EQ(title, "Quillory PRO");
        EXPECT_EQ(text, "The Form is empty!   ");
        EXPECT_EQ(icon, c.icon) << c.style;
        EXPECT_EQ(buttons, c.buttons) << c.style;
    }
}

TEST(QtDialogs, MessageShowsMarkupInATitleAsTyped)
{
    // A form title is the user's own text: a picture or a link in it stays text.
    const QString text = "A form titled <img src=\"x.png\"><a href=\"https://x\">Deed</a> is already saved.";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        const auto *label = box->findChild<QLabel *>("qt_msgbox_label");
        shown = label ? label->text() : QString();
        format = label ? label->textFormat() : Qt::AutoText;
        box->button(QMessageBox::Ok)->click();
    });
    dialogs::msgBox(text);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(format, Qt::PlainText);
}

template <typename T> T *child(QDialog *dialog, const char *name)
{
    auto *found = dialog->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; list && row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

TEST(QtDialogs, FontDialogIsPresetAndOkWithoutAChangeGivesBackThePreset)
{
    // The forms name Times New Roman and Arial, which are not installed: fontconfig shows them in
    // Liberation Serif and Sans. OK without a change must give back the name the text carries; a
    // family this machine lacks altogether stays as it was too.
    const dialogs::FontChoice presets[] = {
        { "Liberation Serif", 14, true, true, true, true, QColor(0, 0, 192) },
        { "Times New Roman", 12, false, false, false, false, QColor(0, 0, 0) },
        { "Arial", 10.5, true, false, false, false, QColor(0, 0, 0) },
        { "Tahoma Not Installed", 9, false, true, false, true, QColor(0, 128, 0) },
    };
    for (const dialogs::FontChoice &preset : presets) {
        SCOPED_TRACE(preset.name.toStdString());
        QString family, style, size;
        bool strikeout = false, underline = false;
        whenShown<QDialog>([&](QDialog *dialog) {
            family = child<QLineEdit>(dialog, "family")->text();
            style = child<QLineEdit>(dialog, "style")->text();
            size = child<QLineEdit>(dialog, "size")->text();
            strikeout = child<QCheckBox>(dialog, "strikeout")->isChecked();
            underline = child<QCheckBox>(dialog, "underline")->isChecked();
            dialog->accept();
        });
        const std::optional<dialogs::FontChoice> chosen = dialogs::seam().chooseFont(preset);
        EXPECT_EQ(family, preset.name);
        EXPECT_EQ(style,
            QStringList({ "Regular", "Italic", "Bold", "Bold Italic" })[*preset.italic + 2 * *preset.bold]);
        EXPECT_EQ(size, QString::number(preset.size));
        EXPECT_EQ(strikeout, preset.strikeThru);
        EXPECT_EQ(underline, preset.underline);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, preset);
    }

    whenShown<QDialog>([](QDialog *dialog) { dialog->reject(); });
    EXPECT_EQ(dialogs::seam().chooseFont(presets[0]), std::nullopt);
}

// A selection that mixes values presets them blank; OK gives them back blank unless the user set
// them, and a partly checked effect becomes a plain one at the first click.
TEST(QtDialogs, FontDialogShowsMixedValuesBlankAndGivesBackOnlyWhatWasSet)
{
    const dialogs::FontChoice mixed { "", 0, std::nullopt, false, std::nullopt, std::nullopt, QColor() };
    QString family, style, size;
    Qt::CheckState strikeout = Qt::Unchecked;
    bool okEnabled = false;
    whenShown<QDialog>([&](QDialog *dialog) {
        family = child<QLineEdit>(dialog, "family")->text();
        style = child<QLineEdit>(dialog, "style")->text();
        size = child<QLineEdit>(dialog, "size")->text();
        strikeout = child<QCheckBox>(dialog, "strikeout")->checkState();
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        okEnabled = ok->isEnabled();
        child<QCheckBox>(dialog, "underline")->click();
        ok->click();
    });
    const std::optional<dialogs::FontChoice> chosen = dialogs::seam().chooseFont(mixed);
    EXPECT_EQ(family, "");
    EXPECT_EQ(style, "");
    EXPECT_EQ(size, "");
    EXPECT_EQ(strikeout, Qt::PartiallyChecked);
    EXPECT_TRUE(okEnabled);
    dialogs::FontChoice expected = mixed;
    expected.underline = true;
    EXPECT_EQ(chosen, std::optional(expected));

    // A style picked sets both of its attributes.
    whenShown<QDialog>([](QDialog *dialog) {
        child<QListWidget>(dialog, "styles")->setCurrentRow(2);
        dialog->accept();
    });
    const std::optional<dialogs::FontChoice> bold = dialogs::seam().chooseFont(mixed);
    ASSERT_TRUE(bold.has_value());
    EXPECT_EQ(bold->bold, true);
    EXPECT_EQ(bold->italic, false);
    EXPECT_EQ(bold->strikeThru, std::nullopt);
}

// The list is the font box's: each family once, no foundry tags, the standard names included.
TEST(QtDialogs, FontDialogListsTheFontBoxFamiliesAndWritesWhatIsPicked)
{
    const dialogs::FontChoice preset { "Times New Roman", 12, false, false, false, false, QColor(0, 0, 0) };
    QStringList families;
    bool okForUnknown = true;
    whenShown<QDialog>([&](QDialog *dialog) {
        families = itemsOf(child<QListWidget>(dialog, "families"));
        auto *family = child<QLineEdit>(dialog, "family");
        auto *ok = dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // A name neither listed nor the preset's cannot be taken.
        family->setText("No Such Family");
        emit family->textEdited(family->text());
        okForUnknown = ok->isEnabled();
        // Typing the start of a family finds it; its case is the list's.
        family->setText("arial");
        emit family->textEdited(family->text());
        auto *styles = child<QListWidget>(dialog, "styles");
        styles->setCurrentRow(3);
        auto *size = child<QLineEdit>(dialog, "size");
        size->setText("7.5");
        emit size->textEdited(size->text());
        child<QCheckBox>(dialog, "underline")->setChecked(true);
        ok->click();
    });
    const std::optional<dialogs::FontChoice> chosen = dialogs::seam().chooseFont(preset);
    EXPECT_EQ(families, fontnames::familyList());
    EXPECT_EQ(families.filter("[").size(), 0);
    EXPECT_EQ(QSet<QString>(families.cbegin(), families.cend()).size(), families.size());
    if (families.contains("Liberation Sans")) {
        EXPECT_TRUE(families.contains("Arial"));
    }
    EXPECT_FALSE(okForUnknown);
    if (!families.contains("Arial"))
        GTEST_SKIP() << "no metric-compatible stand-in for Arial here";
    EXPECT_EQ(chosen,
        std::optional(dialogs::FontChoice { "Arial", 7.5, true, true, false, true, QColor(0, 0, 0) }));
}

TEST(QtDialogs, SaveDialogTakesTheTitleFilterProposedNameAndReplaceQuestion)
{
    for (bool ask : { true, false }) {
        QString title, selected;
        QStringList filters;
        bool confirms = false;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selected = dialog->selectedFiles().value(0);
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            dialog->reject();
        });
        const std::optional<QString> path = dialogs::seam().saveFile(
            { "Save Form as an MS Word® Document", "Word Document (*.doc)|*.doc", ask, {} },
            QDir::tempPath() + "/Lease.doc");
        EXPECT_EQ(path, std::nullopt);
        EXPECT_EQ(title, "Save Form as an MS Word® Document");
        EXPECT_EQ(filters, QStringList { "Word Document (*.doc)" });
        EXPECT_TRUE(selected.endsWith("/Lease.doc")) << selected.toStdString();
        EXPECT_EQ(confirms, ask);
    }
}

// The first Save of a run opened in the working folder, the program's own (read-only once
// installed); the folder a user saved to was forgotten at the next start.
TEST(CommonDialog, FileDialogsStartInTheDocumentsFolderThenWhereTheLastFileWentAlsoInALaterRun)
{
    QTemporaryDir home;
    const QString documents = home.filePath("Documents");
    const QString cases = home.filePath("Cases");
    ASSERT_TRUE(QDir().mkpath(documents) && QDir().mkpath(cases));
    QFile userDirs(qEnvironmentVariable("XDG_CONFIG_HOME") + "/user-dirs.dirs");
    ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
    userDirs.close();

    QString startedIn;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        startedIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    EXPECT_EQ(dialogs::CommonDialog().showSave({ "Save As", "Legal Forms (*.rtf)|*.rtf;*.txt", true, {} }),
        std::nullopt);
    EXPECT_EQ(startedIn, documents);

    {
        FakeDialogs fake;
        fake.pickFile(cases + "/Lease.rtf");
        dialogs::CommonDialog().showSave({ "Save As", "Legal Forms (*.rtf)|*.rtf;*.txt", true, {} });
    }
    // The next run, a new common dialog with no name of its own.
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        startedIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    dialogs::CommonDialog().showOpen({ "Open", "Supported Types|*.doc;*.rtf;*.txt", false, {} });
    EXPECT_EQ(startedIn, cases);

    // A remembered folder that is gone leaves the dialog in the documents folder again.
    ASSERT_TRUE(QDir(cases).removeRecursively());
    FakeDialogs fake;
    fake.cancelFile();
    dialogs::CommonDialog().showSave({ "Save As", "Legal Forms (*.rtf)|*.rtf;*.txt", true, {} });
    EXPECT_EQ(fake.fileDialogs().at(0).request.startFolder, documents);
}
