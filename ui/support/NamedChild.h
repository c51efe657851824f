#pragma once

#include <QLatin1String>

#include <utility>

namespace tutarix {

// A new child control under its original component name, by which tools and readers find it.
template <typename Widget, typename... Arguments>
Widget* NamedChild(const char* objectName, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

} // namespace tutarix
