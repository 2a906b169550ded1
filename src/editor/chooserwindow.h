#pragma once

#include "clausecatalog.h"

#include <QDialog>
#include <QList>
#include <QStyle>
#include <span>

class HyperLabel;
class MyButton;
class QGroupBox;
class QRadioButton;

// A modal clause chooser: frames of options, each a bare selection mark with a clickable label
// beside it, one choice across all frames, and "Cancel" and "Add to Form". The window only names
// the chosen clause through the choice variables; the caller inserts it.
//
// The two buttons only hide the window, so it keeps its selection for the next showing; the close
// box unloads it (unloaded() tells the caller to make a fresh one next time).
class ChooserWindow : public QDialog {
    Q_OBJECT
public:
    // 1-based, as Option1 and HyperLabel1 are numbered.
    QRadioButton *option(int number) const { return m_options.at(number - 1); }
    HyperLabel *label(int number) const { return m_labels.at(number - 1); }
    int optionCount() const { return int(m_options.size()); }

    void showModal();
    bool unloaded() const { return m_unloaded; }

    void OKButton_Click();
    void CancelButton_Click();

    MyButton *OKButton = nullptr;
    MyButton *CancelButton = nullptr;

    // Positions in twips.
    struct FrameLayout {
        const char *name;
        const char *caption;
        int left, top, width, height;
    };
    struct OptionLayout {
        int frame; // index into the frames
        const char *caption;
        int top; // in its frame
    };
    struct CornerButton {
        const char *name;
        const char *icon;
        QStyle::StandardPixmap fallback;
        const char *toolTipTitle;
        const char *toolTipText;
    };
    struct Layout {
        const char *name;
        const char *caption;
        int clientWidth, clientHeight;
        std::span<const FrameLayout> frames;
        std::span<const OptionLayout> options; // in the order of clauses
        CornerButton corner;
        int cancelLeft, okLeft, okWidth, buttonsTop;
    };

protected:
    ChooserWindow(const Layout &layout, std::span<const clauses::Clause> clauses,
        clauses::ClauseChoice &choice, QString &clauseHeading, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

private:
    void buildFrames(const Layout &layout);
    void buildButtons(const Layout &layout);
    void Option_Click(int index);

    std::span<const clauses::Clause> m_clauses;
    clauses::ClauseChoice &m_choice;
    QString &m_clauseHeading;
    QList<QGroupBox *> m_frames;
    QList<QRadioButton *> m_options;
    QList<HyperLabel *> m_labels;
    bool m_modal = false;
    bool m_unloaded = false;
};
