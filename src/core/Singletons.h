#pragma once

#include "base/Ptr.h"

#include <mutex>

namespace zen {

/// Everything that normally lasts as long as the process.
class Singletons {
public:
    /// Ends every singleton, newest first, and runs every ResetHook. For the end of the program and of a test,
    /// once the stage is gone.
    static void ResetAll();

    /// Puts static state back in ResetAll. Define one at file scope, beside the state:
    ///
    ///     const Singletons::ResetHook kReset([] { g_Cache.Clear(); });
    class ResetHook {
    public:
        explicit ResetHook(void (*reset)());
    };
};

/// Where the one instance of a class is kept. Any thread may use it.
class SingletonSlot {
public:
    using Factory = Hold (*)();

    /// The instance, made first if there is none. If the factory throws, nothing is kept.
    Hold GetOrCreate(Factory create);
    Hold Peek();
    void Clear();

private:
    std::recursive_mutex m_Lock;
    Object* m_Instance = nullptr; ///< Owned by the list that ResetAll walks.
    bool m_IsCreating = false;
};

/// What ResetAll asks of a singleton.
class Singleton {
public:
    /// Ends the instance without a warning, whatever state it is in.
    virtual void TearDown() = 0;

protected:
    ~Singleton() = default;
};

} // namespace zen
