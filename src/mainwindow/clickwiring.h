#pragma once

#include "mybutton.h"

#include <QAction>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace wiring {

// What the user clicks to run a command: a menu item or a button.
class ClickSource {
public:
    ClickSource(QAction *item)
        : m_item(item)
    {
    }
    ClickSource(MyButton *button)
        : m_button(button)
    {
    }

    template <typename Receiver> void connectTo(Receiver *receiver, void (Receiver::*handler)()) const
    {
        Q_ASSERT(m_item || m_button);
        if (m_item)
            QObject::connect(m_item, &QAction::triggered, receiver, handler);
        else
            QObject::connect(m_button, &MyButton::Click, receiver, handler);
    }

private:
    QAction *m_item = nullptr;
    MyButton *m_button = nullptr;
};

// Connects each control's click to a handler of receiver; several controls may lead to the same
// handler.
template <typename Receiver>
void connectClicks(Receiver *receiver,
    std::initializer_list<std::pair<ClickSource, void (std::type_identity_t<Receiver>::*)()>> table)
{
    for (const auto &[source, handler] : table)
        source.connectTo(receiver, handler);
}

} // namespace wiring
