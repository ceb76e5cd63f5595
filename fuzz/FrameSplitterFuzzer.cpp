// However a stream is cut into reads, the same frames must come out and it must break at the same place.

#include "base/Error.h"
#include "base/Log.h"
#include "net/FrameSplitter.h"

#include <cstdlib>

namespace {

using namespace zen;

/// The bytes of the frames that come out.
std::string Split(std::string_view stream, size_t readSize) {
    FrameSplitter splitter;
    std::string frames;
    try {
        for (size_t at = 0; at < stream.size(); at += readSize) {
            splitter.SplitPackage(stream.substr(at, readSize), [&](const HeadStruct& head, std::string_view body) {
                frames += ComposeFrame(head, body);
            });
        }
    } catch (const Error&) {
        // Nothing more comes out of a broken stream.
    }
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    Log::SetThreshold(Log::Level::Error);
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string whole = Split(stream, stream.size());
    const std::string cut = Split(stream, data[0] + 1u);
    // A last frame that is all header waits for one more byte, unless it came together with an earlier one.
    const bool agree = whole == cut || (whole.starts_with(cut) && whole.size() == cut.size() + HEAD_LEN);
    if (!agree || !stream.starts_with(whole)) std::abort();
    return 0;
}
