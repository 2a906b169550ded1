#include "myformsrules.h"

namespace myforms {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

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

QString notStoredMessage(const QString &title)
{
    return QStringLiteral("The Form '") + title + QStringLiteral("' could not be added to the Collection!   ")
        + kLineBreak + QStringLiteral("It is still here; please try again.   ");
}

QString notWrittenBackMessage(const QString &title)
{
    return QStringLiteral("The changes to the Form '") + title + QStringLiteral("' could not be saved!   ")
        + kLineBreak + QStringLiteral("They are still here; please press Update to try again.   ");
}

QString notDeletedMessage(const QString &title)
{
    return QStringLiteral("The Form '") + title + QStringLiteral("' could not be deleted!   ") + kLineBreak
        + QStringLiteral("It is still in the Collection.   ");
}

} // namespace myforms
