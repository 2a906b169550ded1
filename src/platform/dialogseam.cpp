#include "dialogseam.h"

#include <QMessageBox>

// Placeholder until the Qt dialogs land: every dialog answers "cancel".
namespace dialogs {

namespace {
DialogSeam *g_installed = nullptr;
QWidget *g_parent = nullptr;

class QtDialogs final : public DialogSeam {
public:
    Answer messageBox(const QString &, int, const QString &) override { return Answer::Ok; }
    std::optional<QString> openFile(const FileRequest &, const QString &) override { return {}; }
    std::optional<QString> saveFile(const FileRequest &, const QString &) override { return {}; }
    std::optional<QColor> chooseColor(const QColor &) override { return {}; }
    std::optional<FontChoice> chooseFont(const FontChoice &) override { return {}; }
    bool printerSetup() override { return false; }
};
} // namespace

DialogSeam &seam()
{
    static QtDialogs qtDialogs;
    return g_installed ? *g_installed : qtDialogs;
}

void install(DialogSeam *replacement) { g_installed = replacement; }
void setParentWindow(QWidget *window) { g_parent = window; }
QWidget *parentWindow() { return g_parent; }

Answer msgBox(const QString &text, int style, const QString &title)
{
    return seam().messageBox(text, style, title.isEmpty() ? QStringLiteral("Quillory PRO") : title);
}

std::optional<QString> CommonDialog::showOpen(const FileRequest &r) { return seam().openFile(r, fileName); }
std::optional<QString> CommonDialog::showSave(const FileRequest &r) { return seam().saveFile(r, fileName); }
std::optional<QColor> CommonDialog::showColor() { return seam().chooseColor(color); }
std::optional<FontChoice> CommonDialog::showFont() { return seam().chooseFont(font); }
bool CommonDialog::showPrinter() { return seam().printerSetup(); }

CommonDialog &commonDialog()
{
    static CommonDialog dialog;
    return dialog;
}

} // namespace dialogs
