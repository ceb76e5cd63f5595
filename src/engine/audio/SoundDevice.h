#pragma once

#include <cstdint>
#include <memory>

namespace zen {

class Mixer;

/// Makes sound audible for as long as it lives. Without one, or on a machine with no sound output, sources still keep
/// time and end when they should.
class SoundDevice {
public:
    SoundDevice();
    ~SoundDevice();

private:
    std::unique_ptr<Mixer> m_Mixer;
    uint32_t m_Device = 0;
};

} // namespace zen
