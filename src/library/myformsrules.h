#pragma once

#include "databasefailure.h"

#include <QString>
#include <functional>
#include <optional>

// The rules of the user's own forms ("My Forms"), free of widgets and of the database.
namespace myforms {

inline const QString kCategory = QStringLiteral("My Forms");
inline const QString kMessageTitle = QStringLiteral("My Forms");

inline const QString kNoTitle = QStringLiteral("The Form has no TITLE!   ");
inline const QString kNoCategory = QStringLiteral("Please enter the Form's Category!   ");
inline const QString kEmptyForm = QStringLiteral("The Form is empty!   ");
inline const QString kSaveChanges = QStringLiteral("Save Changes to the Current Form?   ");
inline const QString kDeleteForm = QStringLiteral("Delete Current Form?   ");
inline const QString kNoFormFound = QStringLiteral("No Form was Found!   ");
// Our own: a title the lists could not show as typed, or that would not fit them.
inline const QString kTitleHidden
    = QStringLiteral("The Form's TITLE has line breaks or hidden characters that change how it shows!   \r\n"
                     "Please type the Title again.   ");
inline const QString kTitleTooLong
    = QStringLiteral("The Form's TITLE is too long! Please keep it within 255 characters.   ");
constexpr qsizetype kMaxTitleLength = 255;

// The row that already holds a title: what the title-already-used message names.
struct TitleOwner {
    QString Title;
    QString SubCategory;
};

enum class Check { Passed, NoTitle, TitleHidden, TitleTooLong, TitleUsed, NoCategory, EmptyForm };

struct CheckResult {
    Check check = Check::Passed;
    std::optional<TitleOwner> owner; // the row found, for TitleUsed
};

// The checks of adding a form, in their order; the first that fails decides. The title lookup runs
// only once the title is known to be one the lists can show: not blank, without line breaks,
// control or direction-changing characters, and not too long. A document of spaces only is not
// empty.
CheckResult checkNewForm(const QString &title, const std::function<std::optional<TitleOwner>()> &findTitle,
    const QString &subCategory, const QString &plainText);

// The checks of updating the shown form (no title lookup).
CheckResult checkUpdate(const QString &title, const QString &subCategory, const QString &plainText);

// The text of a failed check; empty for Passed.
QString checkMessage(const CheckResult &result);

// Four lines naming the stored title and sub-category of the row found.
QString titleUsedMessage(const TitleOwner &owner);
// Two lines naming the typed title.
QString updateFailedMessage(const QString &typedTitle);
// Our own: the database refused a new form or a change, which stays in the panel; the second
// line says why and what to do.
QString notStoredMessage(const QString &title, DatabaseFailure why);
QString notWrittenBackMessage(const QString &title, DatabaseFailure why);
QString notDeletedMessage(const QString &title);

} // namespace myforms
