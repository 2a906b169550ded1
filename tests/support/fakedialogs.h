#pragma once

#include "dialogseam.h"

#include <QList>
#include <QStringList>
#include <deque>

// A scripted stand-in for every dialog of the program, installed for its own lifetime:
//
//     FakeDialogs fake;
//     fake.answerNext(dialogs::Answer::Yes);
//     ... code under test ...
//     EXPECT_EQ(fake.boxes().at(0).text, "...");
//
// Unscripted boxes get their default answer (OK, or No for a question); unscripted file, colour,
// font and printer dialogs are cancelled. Everything shown is recorded.
class FakeDialogs final : public dialogs::DialogSeam {
public:
    struct Box {
        QString text;
        int style = 0;
        QString title;
        dialogs::Answer answer = dialogs::Answer::Ok;
    };
    struct FileDialog {
        bool save = false;
        dialogs::FileRequest request;
        QString proposedName;
    };

    FakeDialogs();
    ~FakeDialogs() override;
    FakeDialogs(const FakeDialogs &) = delete;
    FakeDialogs &operator=(const FakeDialogs &) = delete;

    void answerNext(dialogs::Answer answer) { m_answers.push_back(answer); }
    void pickFile(const QString &path) { m_files.emplace_back(path); }
    void cancelFile() { m_files.emplace_back(std::nullopt); }
    void pickColor(const QColor &color) { m_colors.emplace_back(color); }
    void pickFont(const dialogs::FontChoice &font) { m_fonts.emplace_back(font); }
    void confirmPrinter(bool confirmed) { m_printer.push_back(confirmed); }
    // The next offer to stop a long wait is taken as soon as it shows.
    void cancelWait() { m_cancelWaits.push_back(true); }

    const QList<Box> &boxes() const { return m_boxes; }
    const QList<FileDialog> &fileDialogs() const { return m_fileDialogs; }
    const QList<QColor> &colorDialogs() const { return m_colorDialogs; }
    const QList<dialogs::FontChoice> &fontDialogs() const { return m_fontDialogs; }
    int printerDialogs() const { return m_printerDialogs; }
    // The texts of the wait offers shown, and whether one is still shown.
    const QStringList &waits() const { return m_waits; }
    bool waitShown() const { return m_waitShown; }

    dialogs::Answer messageBox(const QString &text, int style, const QString &title) override;
    std::optional<QString> openFile(
        const dialogs::FileRequest &request, const QString &proposedName) override;
    std::optional<QString> saveFile(
        const dialogs::FileRequest &request, const QString &proposedName) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<dialogs::FontChoice> chooseFont(const dialogs::FontChoice &initial) override;
    bool printerSetup() override;
    void showWait(const QString &text, const std::function<void()> &cancel) override;
    void hideWait() override { m_waitShown = false; }

private:
    std::optional<QString> file(bool save, const dialogs::FileRequest &request, const QString &proposedName);

    dialogs::DialogSeam *m_previous = nullptr;
    std::deque<dialogs::Answer> m_answers;
    std::deque<std::optional<QString>> m_files;
    std::deque<QColor> m_colors;
    std::deque<dialogs::FontChoice> m_fonts;
    std::deque<bool> m_printer;
    QList<Box> m_boxes;
    QList<FileDialog> m_fileDialogs;
    QList<QColor> m_colorDialogs;
    QList<dialogs::FontChoice> m_fontDialogs;
    int m_printerDialogs = 0;
    std::deque<bool> m_cancelWaits;
    QStringList m_waits;
    bool m_waitShown = false;
};
