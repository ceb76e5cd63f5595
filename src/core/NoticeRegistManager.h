#pragma once

#include "core/TInstance.h"

#include <typeinfo>

namespace zen {

/// Starts the services of a logged-in player. They get each server message in the order they were started, which is
/// the order of their places: each feature adds its own services, at the places that keep that order.
class NoticeRegistManager : public TInstance<NoticeRegistManager> {
public:
    using Call = void (*)();

    /// What a login runs at that place: usually a service to start.
    static void AddStart(int place, std::string name, Call start);
    /// What a logout runs at that place, in the order of the reset places.
    static void AddReset(int place, std::string name, Call reset);

    /// Starts T's instance at a login.
    template <class T>
    static void AddService(int place) {
        AddStart(place, TypeName(typeid(T)), [] { T::GetInstance()->Initialize(); });
    }
    /// Resets T's instance at a logout, if it runs.
    template <class T>
    static void AddServiceReset(int place) {
        AddReset(place, TypeName(typeid(T)), [] {
            if (IsRunning<T>()) T::GetInstance()->Reset();
        });
    }
    template <class T>
    static bool IsRunning() {
        return T::HasInstance() && T::GetInstance()->IsInit();
    }

    /// What a login starts and a logout resets, by name, in order.
    static List<std::string> StartNames();
    static List<std::string> ResetNames();

    /// A service that runs already is left as it is.
    void Login();
    /// Clears what goes stale during a long absence. Every service keeps running.
    void Logout();

protected:
    void OnInitialize() override;
};

} // namespace zen
