#pragma once

namespace zen {

/// Which of the store's cards the player holds now, as the help desk's tags and the analytics tell them.
struct HeldCards {
    bool lifetime = false;
    bool month = false;
    bool platinum = false;

    /// None before the store sets where they are read.
    static HeldCards Now();
    static void SetSource(HeldCards (*read)());
};

} // namespace zen
