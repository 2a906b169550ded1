#include "fakedialogs.h"

namespace {
template <typename T> std::optional<T> takeFront(std::deque<T> &queue)
{
    if (queue.empty())
        return std::nullopt;
    T front = queue.front();
    queue.pop_front();
    return front;
}
} // namespace

FakeDialogs::FakeDialogs()
    : m_previous(dialogs::install(this))
{
}

FakeDialogs::~FakeDialogs()
{
    dialogs::install(m_previous);
}

dialogs::Answer FakeDialogs::messageBox(const QString &text, int style, const QString &title)
{
    const dialogs::Answer answer = takeFront(m_answers).value_or(dialogs::defaultAnswer(style));
    m_boxes.append({ text, style, title, answer });
    return answer;
}

std::optional<QString> FakeDialogs::file(
    bool save, const dialogs::FileRequest &request, const QString &proposedName)
{
    m_fileDialogs.append({ save, request, proposedName });
    return takeFront(m_files).value_or(std::nullopt);
}

std::optional<QString> FakeDialogs::openFile(const dialogs::FileRequest &request, const QString &proposedName)
{
    return file(false, request, proposedName);
}

std::optional<QString> FakeDialogs::saveFile(const dialogs::FileRequest &request, const QString &proposedName)
{
    return file(true, request, proposedName);
}

std::optional<QColor> FakeDialogs::chooseColor(const QColor &initial)
{
    m_colorDialogs.append(initial);
    return takeFront(m_colors);
}

std::optional<dialogs::FontChoice> FakeDialogs::chooseFont(const dialogs::FontChoice &initial)
{
    m_fontDialogs.append(initial);
    return takeFront(m_fonts);
}

bool FakeDialogs::printerSetup()
{
    ++m_printerDialogs;
    return takeFront(m_printer).value_or(false);
}

void FakeDialogs::showWait(const QString &text, const std::function<void()> &cancel)
{
    m_waits.append(text);
    m_waitShown = true;
    if (takeFront(m_cancelWaits).value_or(false))
        cancel();
}
