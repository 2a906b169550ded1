#include "frmverification.h"

namespace {

constexpr ChooserWindow::FrameLayout kFrames[] = {
    { "Frame1", "Caption", 720, 120, 2655, 3195 },
    { "Frame2", "Verification / Certification", 3480, 120, 3975, 1935 },
    { "Frame3", "Notice / Explanation", 3480, 2160, 3975, 1155 },
};

constexpr ChooserWindow::OptionLayout kOptions[] = {
    { 0, "Supreme Court", 360 },
    { 0, "Court of Appeals", 660 },
    { 0, "RTC - Civil Case", 1020 },
    { 0, "RTC - Criminal Case", 1320 },
    { 0, "MTC - Civil Case", 1680 },
    { 0, "MTC - Criminal Case", 1980 },
    { 0, "MTCC - Civil Case", 2340 },
    { 0, "MTCC - Criminal Case", 2640 },
    { 1, "Verification by an Individual", 360 },
    { 1, "Verification for a Corporation", 720 },
    { 1, "Verification w/ Certification", 1080 },
    { 1, "Certification of Non-Forum Shopping", 1440 },
    { 2, "Notice of Hearing", 360 },
    { 2, "Explanation for Non-Personal Service", 720 },
};

} // namespace

frmVerification::frmVerification(clauses::ClauseChoice &choice, QString &clauseHeading, QWidget *parent)
    : ChooserWindow(Layout { "frmVerification", "Add to Pleading", 7665, 4050, kFrames, kOptions,
                        { "AddVerification", "insert-object", QStyle::SP_FileDialogListView,
                            "Add Verification", "Add Verification and other Pleading Requirements" },
                        720, 6000, 1455, 3480 },
        clauses::pleadingClauses(), choice, clauseHeading, parent)
{
}
