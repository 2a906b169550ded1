#include "editorrules.h"

namespace editing {

namespace {

constexpr int kEditFormTab = 2;
constexpr int kMyFormsTab = 5;

} // namespace

EditorChoice EditorForTab(int tab)
{
    return tab == kMyFormsTab ? EditorChoice::MyContent : EditorChoice::Content;
}

EditorChoice FormattingEditor(int tab)
{
    switch (tab) {
    case kEditFormTab:
        return EditorChoice::Content;
    case kMyFormsTab:
        return EditorChoice::MyContent;
    default:
        return EditorChoice::None;
    }
}

QString ChangeCase(const QString &text, LetterCase to)
{
    return to == LetterCase::Upper ? text.toUpper() : text.toLower();
}

} // namespace editing
