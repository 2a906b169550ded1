#include "frmjurat.h"

namespace {

constexpr ChooserWindow::FrameLayout kFrames[] = {
    { "Frame1", "Jurat", 780, 120, 3735, 1455 },
    { "Frame2", "Acknowledgment", 780, 1680, 3735, 2175 },
};

constexpr ChooserWindow::OptionLayout kOptions[] = {
    { 0, "Jurat for Individual Affiant", 360 },
    { 0, "Jurat for Joint Affiants", 660 },
    { 0, "Jurat for Multiple Affiants", 960 },
    { 1, "Individual (1-Party Instrument)", 360 },
    { 1, "Individuals (2-Party Instrument)", 660 },
    { 1, "Individuals (Multi-Party Instrument)", 960 },
    { 1, "For and in behalf of a Corporation", 1380 },
    { 1, "Individual and a Corporation", 1680 },
};

} // namespace

frmJurat::frmJurat(clauses::ClauseChoice &choice, QString &clauseHeading, QWidget *parent)
    : ChooserWindow(Layout { "frmJurat", "Add Jurat / Acknowledgment", 4740, 4605, kFrames, kOptions,
                        { "cmdAddJurat", "insert-text", QStyle::SP_FileDialogContentsView, "Add Jurat",
                            "Add Jurat / Acknowledgment to Affidavits / Contracts" },
                        780, 3000, 1515, 4020 },
        clauses::juratClauses(), choice, clauseHeading, parent)
{
}
