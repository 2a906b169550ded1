#pragma once

#include "handlerregistry.h"

#include <initializer_list>
#include <type_traits>
#include <utility>

namespace editing {

// Attaches an object's handlers to the main window's events by name; several events may lead to
// the same handler.
template <typename Object>
void attachHandlers(HandlerRegistry &registry, Object *object,
    std::initializer_list<std::pair<const char *, void (std::type_identity_t<Object>::*)()>> table)
{
    for (const auto &[event, handler] : table)
        registry.on(QString::fromLatin1(event), [object, handler] { (object->*handler)(); });
}

} // namespace editing
