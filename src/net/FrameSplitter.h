#pragma once

#include "net/HeadStruct.h"

#include <functional>

namespace zen {

/// Cuts a byte stream into frames, however the reads happen to fall.
class FrameSplitter {
public:
    /// A header that claims more than this is no header: the stream is out of step.
    static constexpr uint32_t kMaxFrameLength = 16 << 20;

    /// `body` is all that follows the header, and is valid during the call only.
    using FrameHandler = std::function<void(const HeadStruct& head, std::string_view body)>;

    /// Takes the next bytes and hands over each frame that they complete, in order.
    /// Throws at an impossible `frame_length`; after any throw the stream cannot be continued.
    void SplitPackage(std::string_view bytes, const FrameHandler& onFrame);

    /// How many bytes wait for the rest of their frame.
    size_t Buffered() const { return remainBytes.size(); }

private:
    std::string remainBytes;
};

} // namespace zen
