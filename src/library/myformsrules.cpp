#include "myformsrules.h"

namespace myforms {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Why a write failed and what the user can do, one line.
QString reasonLine(DatabaseFailure why, const QString &retry)
{
    switch (why) {
    case DatabaseFailure::DiskFull:
        return QStringLiteral("The disk is full: please free some space, then ") + retry;
    case DatabaseFailure::ReadOnlyFile:
    case DatabaseFailure::ReadOnlyFolder:
        return QStringLiteral("Forms.dat or its folder is read-only: please allow writing, then ") + retry;
    case DatabaseFailure::InUse:
        return QStringLiteral("Forms.dat is in use by another program: please close it, then ") + retry;
    case DatabaseFailure::NotOpen:
        return QStringLiteral("The forms library is not open: please restart Quillory PRO.   ");
    case DatabaseFailure::NoRow:
        return QStringLiteral("The Form is no longer in the Collection.   ");
    default:
        return QStringLiteral("Please ") + retry;
    }
}

} // namespace

CheckResult checkNewForm(const QString &title, const std::function<std::optional<TitleOwner>()> &findTitle,
    const QString &subCategory, const QString &plainText)
{
    if (title.isEmpty())
        return { Check::NoTitle, std::nullopt };
    if (std::optional<TitleOwner> owner = findTitle())
        return { Check::TitleUsed, std::move(owner) };
    if (subCategory.isEmpty())
        return { Check::NoCategory, std::nullopt };
    if (plainText.isEmpty())
        return { Check::EmptyForm, std::nullopt };
    return {};
}

CheckResult checkUpdate(const QString &title, const QString &subCategory, const QString &plainText)
{
    return checkNewForm(
        title, [] { return std::optional<TitleOwner>(); }, subCategory, plainText);
}

QString checkMessage(const CheckResult &result)
{
    switch (result.check) {
    case Check::NoTitle:
        return kNoTitle;
    case Check::TitleUsed:
        return titleUsedMessage(result.owner.value_or(TitleOwner {}));
    case Check::NoCategory:
        return kNoCategory;
    case Check::EmptyForm:
        return kEmptyForm;
    case Check::Passed:
        break;
    }
    return {};
}

QString titleUsedMessage(const TitleOwner &owner)
{
    return QStringLiteral("A Form with the Title '") + owner.Title + QStringLiteral("'   ") + kLineBreak
        + QStringLiteral("already exists under '") + owner.SubCategory + QStringLiteral("'.   ") + kLineBreak
        + kLineBreak + QStringLiteral("Please change the Title of your New Form.   ");
}

QString updateFailedMessage(const QString &typedTitle)
{
    return QStringLiteral("A Form with the Title '") + typedTitle + QStringLiteral("'   ") + kLineBreak
        + QStringLiteral("already exists! Please change the Title of your Form.   ");
}

QString notStoredMessage(const QString &title, DatabaseFailure why)
{
    return QStringLiteral("The Form '") + title
        + QStringLiteral("' could not be added to the Collection; it is still here.   ") + kLineBreak
        + reasonLine(why, QStringLiteral("press Add again.   "));
}

QString notWrittenBackMessage(const QString &title, DatabaseFailure why)
{
    return QStringLiteral("The changes to the Form '") + title
        + QStringLiteral("' could not be saved; they are still here.   ") + kLineBreak
        + reasonLine(why, QStringLiteral("press Update again.   "));
}

QString notDeletedMessage(const QString &title)
{
    return QStringLiteral("The Form '") + title + QStringLiteral("' could not be deleted!   ") + kLineBreak
        + QStringLiteral("It is still in the Collection.   ");
}

} // namespace myforms
