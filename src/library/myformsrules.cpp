#include "myformsrules.h"

#include <algorithm>

namespace myforms {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Characters that break a list entry or reorder what it shows ("Invoice \u202Egnp.exe" shows as
// "Invoice exe.png").
bool hidesOrBreaks(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    const char16_t code = c.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E)
        || (code >= 0x2066 && code <= 0x2069);
}

} // namespace

CheckResult checkNewForm(const QString &title, const std::function<std::optional<TitleOwner>()> &findTitle,
    const QString &subCategory, const QString &plainText)
{
    if (title.trimmed().isEmpty())
        return { Check::NoTitle, std::nullopt };
    if (std::any_of(title.begin(), title.end(), hidesOrBreaks))
        return { Check::TitleHidden, std::nullopt };
    if (title.size() > kMaxTitleLength)
        return { Check::TitleTooLong, std::nullopt };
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
    case Check::TitleHidden:
        return kTitleHidden;
    case Check::TitleTooLong:
        return kTitleTooLong;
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
        + writeFailureLine(why, QStringLiteral("press Add again.   "));
}

QString notWrittenBackMessage(const QString &title, DatabaseFailure why)
{
    return QStringLiteral("The changes to the Form '") + title
        + QStringLiteral("' could not be saved; they are still here.   ") + kLineBreak
        + writeFailureLine(why, QStringLiteral("press Update again.   "));
}

QString notDeletedMessage(const QString &title)
{
    return QStringLiteral("The Form '") + title + QStringLiteral("' could not be deleted!   ") + kLineBreak
        + QStringLiteral("It is still in the Collection.   ");
}

} // namespace myforms
