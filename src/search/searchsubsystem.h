#pragma once

class frmMain;

// Attaches the full-text search (query box, results, opening a result, hit navigation) to the main
// window; its parts live as the window's children.
void attachSearch(frmMain &form);
