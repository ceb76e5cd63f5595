/*
 * Buffers the bytes of a stream and passes on the frames they complete, keeping an unfinished one
 * for the next call.
 */
#include "net/FrameSplitter.h"

#include "base/Error.h"
#include "base/Log.h"

namespace zen {

void FrameSplitter::SplitPackage(std::string_view bytes, const FrameHandler& onFrame) {
    remainBytes.append(bytes);
    if (remainBytes.size() <= HEAD_LEN) {
        Log::Info("Length is not  >  48");
        return;
    }

    std::string_view rest = remainBytes;
    while (rest.size() >= HEAD_LEN) {
        const HeadStruct head = HeadUtil::getHeadStruct(rest);
        if (head.frame_length < HEAD_LEN || head.frame_length > kMaxFrameLength) {
            Fail("A frame cannot be {} bytes long", head.frame_length);
        }
        if (rest.size() < head.frame_length) {
            break;
        }
        onFrame(head, rest.substr(HEAD_LEN, head.frame_length - HEAD_LEN));
        rest.remove_prefix(head.frame_length);
    }
    // Cut only after the loop, since the bodies handed out point into this buffer. Of 130 bytes
    // with frames of 60 and 50, the last 20 stay.
    remainBytes.erase(0, remainBytes.size() - rest.size());
}

} // namespace zen
