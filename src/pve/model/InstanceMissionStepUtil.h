#pragma once

namespace zen {

/// The one-time story and tutorial steps of the campaign that the player has passed, kept as a bit set in the
/// player's instance record. Step 0 means no step and is never set.
class InstanceMissionStepUtil {
public:
    /// Whether there is a record to read; makes an empty one with room for 64 steps when the login brought none.
    static bool HasData();
    static bool HasStep(int nStep);
    /// Marks the step and tells the server, once.
    static void SetStep(int nStep);
};

} // namespace zen
