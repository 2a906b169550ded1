#pragma once

class QPrinter;
class RichTextBox;

// Prints the editor's document on the printer inside margins given in twips from the paper's
// edges, page after page, each page beginning with the first character the previous one could
// not hold. Returns the number of pages printed; 0 when the printer could not be opened.
int PrintRTF(
    RichTextBox &editor, QPrinter &printer, int leftMargin, int topMargin, int rightMargin, int bottomMargin);

class frmMain;

// Prints the active editor with the fixed margins after the user confirms.
void PrintDocument(frmMain &main);
