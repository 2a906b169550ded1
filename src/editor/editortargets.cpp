#include "editortargets.h"

#include "frmmain.h"

#include <QTabWidget>

namespace editing {

RichTextBox *editorFor(const frmMain &form, EditorChoice choice)
{
    switch (choice) {
    case EditorChoice::Content:
        return form.txtContent;
    case EditorChoice::MyContent:
        return form.txtMyContent;
    case EditorChoice::None:
        break;
    }
    return nullptr;
}

RichTextBox *editorForTab(const frmMain &form)
{
    return editorFor(form, EditorForTab(form.SSTab->currentIndex()));
}

RichTextBox *formattingEditor(const frmMain &form)
{
    return editorFor(form, FormattingEditor(form.SSTab->currentIndex()));
}

} // namespace editing
