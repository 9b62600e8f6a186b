#pragma once

#include <type_traits>
#include <typeinfo>

#include "app/init/Singletons.h"
#include "app/views/App.h"
#include "platform/core/Lifetime.h"

namespace lair {

/// Every singleton of one login. The load lists, one file each, build them from the lowest floor to the highest, and
/// they go in the reverse order: a constructor or destructor may use whatever was loaded before it.
class ApplicationLayer {
public:
    explicit ApplicationLayer(const Process& process);

    /// Apart from the constructor, so that what loads can already find the layer through the client.
    void load();

    App app;

private:
    void loadFrame();
    void loadMessaging();
    void loadStores();
    void loadRules();
    void loadDungeon();
    void loadDuel();
    void loadPopups();
    void registerWindows();
    void registerPanels();
    void loadLeftovers();
    void loadAnswers();
    void connectHooks();

    /// Makes the singleton of a slot of `app`. Without arguments it is given `app`, if its constructor takes that.
    template <class T, class... Arguments>
    T& g_LoadFile(T*& slot, Arguments&&... arguments) {
        if constexpr (sizeof...(Arguments) == 0 && std::is_constructible_v<T, App&>) {
            return g_LoadFile(slot, app);
        } else {
            singletons_.make(slot, std::forward<Arguments>(arguments)...);
            logLoaded(slot, typeid(T));
            return *slot;
        }
    }

    /// Makes, from `app`, something that needs no slot: a group of answer handlers, the far end of a hook.
    template <class T>
    T& own() {
        return singletons_.own<T>(app);
    }

    void logLoaded(const void* object, const std::type_info& type) const;

    Singletons singletons_;
    /// Guards the callbacks that the lists hand to whatever outlives the layer. It ends before any singleton goes.
    Lifetime lifetime_;
};

}  // namespace lair
