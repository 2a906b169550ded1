#include "startfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace dialogs {

namespace {

const QString kLastFolderKey = QStringLiteral("files/lastFolder");

// The user's settings file, ~/.config/Quillory PRO/Zendrell.conf.
class UserSettings : public QSettings {
public:
    UserSettings()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillory PRO"),
            QStringLiteral("Zendrell"))
    {
    }
};

} // namespace

QString startFolder()
{
    QString last = UserSettings().value(kLastFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void rememberFolder(const QString &chosenFile)
{
    const QFileInfo file(chosenFile);
    if (chosenFile.isEmpty() || !file.absoluteDir().exists())
        return;
    UserSettings().setValue(kLastFolderKey, file.absolutePath());
}

} // namespace dialogs
