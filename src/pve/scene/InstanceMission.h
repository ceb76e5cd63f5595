#pragma once

namespace zen {

/// The instance the player plays in now. It stays set after leaving, until another is entered.
class InstanceMission {
public:
    static int InstanceID() { return g_InstanceID; }
    static void SetInstanceID(int value) { g_InstanceID = value; }

private:
    static inline int g_InstanceID = 0;
};

} // namespace zen
