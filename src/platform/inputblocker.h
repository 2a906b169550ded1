#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Swallows the user's input to one window while letting it paint, for as long as the object lives:
// a wait that runs the event loop must not let another command start. Nothing is blocked when
// window is null.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget *window);
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
};
