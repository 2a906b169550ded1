#pragma once

#include "editorrules.h"

class frmMain;
class RichTextBox;

// The rules of editorrules.h applied to the main window's tab and editors.
namespace editing {

RichTextBox *editorFor(const frmMain &form, EditorChoice choice);
RichTextBox *editorForTab(const frmMain &form);
// Nothing on the tabs where formatting commands do nothing.
RichTextBox *formattingEditor(const frmMain &form);

} // namespace editing
