#pragma once
// Finding a window's controls by object name, for the test headers that list the controls of
// a group of windows (the windows keep their controls to themselves).
#include "support/ui_helpers.h"

namespace kvtest {

template <class T, class Window>
T* namedControl(const Window& w, const QString& name)
{
    return control<T>(const_cast<Window*>(&w), name);
}

} // namespace kvtest

// A control by its own name; an array member by its index filled into the pattern.
#define KV_NAMED_CONTROL(Window, Type, name) \
    inline Type* name(const Window& w) { return kvtest::namedControl<Type>(w, QStringLiteral(#name)); }
#define KV_NAMED_CONTROLS(Window, Type, name, pattern) \
    inline Type* name(const Window& w, int i) { return kvtest::namedControl<Type>(w, QStringLiteral(pattern).arg(i)); }
