#pragma once

class frmMain;

// Attaches the page setup, own printing, document-file commands and the save options to the main
// window before its load step; they live as its children.
void attachDocumentOutput(frmMain &main);
