#pragma once

#include <QCoreApplication>

// A process-wide store of the toolkit's (pictures, laid-out text, palettes) made on first use and
// destroyed with the application object: what it holds must not outlive the application. Asked for
// again after that (a second application object), it is made afresh. `T` is the store's own type:
// two stores of one type would be one store.
template <class T>
T& for_application_lifetime()
{
    static T* store = nullptr;
    if (!store) {
        store = new T();
        qAddPostRoutine([] {
            delete store;
            store = nullptr;
        });
    }
    return *store;
}
