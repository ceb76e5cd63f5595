#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zen {

/// Length of the header in front of every envelope, on both connections.
inline constexpr size_t HEAD_LEN = 48;

/// The `frame_option` of a request whose header is followed by the number of the server it is meant for.
inline constexpr uint32_t kRoutedFrame = 2;
inline constexpr size_t kRouteLength = sizeof(int32_t);

/// A frame's header, in wire order. The client sends 0 in every field that has no comment, and reads none of them.
struct HeadStruct {
    uint32_t frame_length = 0;  ///< Of the whole frame, this header included.
    uint32_t frame_option = 0;  ///< 0 or kRoutedFrame.
    uint32_t frame_command = 0; ///< The envelope's `cmd`.
    uint32_t frame_id = 0;      ///< The envelope's `id`.
    uint16_t send_service_type = 0;
    uint16_t send_service_id = 0;
    uint16_t recv_service_type = 0;
    uint16_t recv_service_id = 0;
    uint16_t proxy_service_type = 0;
    uint16_t proxy_service_id = 0;
    uint32_t transaction_id = 0; ///< Number of a request; a reply repeats it.
    uint32_t session_id = 0;
    uint32_t send_ip_address = 0;
    uint32_t client_inst_id = 0;
    uint32_t client_use_count = 0;

    bool operator==(const HeadStruct&) const = default;
};

/// Converts between a header and its bytes. Every number is big-endian.
class HeadUtil {
public:
    static std::string getHeadBytes(const HeadStruct& head);

    /// Reads the first HEAD_LEN bytes, which must be there.
    static HeadStruct getHeadStruct(std::string_view bytes);

    /// Appends a number.
    template <class Number>
    static void compose(std::string& res, Number value) {
        for (size_t dex = sizeof(Number); dex-- > 0;) {
            res.push_back(static_cast<char>(value >> (8 * dex)));
        }
    }

    /// Takes a number off the front.
    template <class Number>
    static Number unCompose(std::string_view& bytes) {
        Number value = 0;
        for (size_t dex = 0; dex < sizeof(Number); ++dex) {
            value = static_cast<Number>(value << 8 | static_cast<uint8_t>(bytes.at(dex)));
        }
        bytes.remove_prefix(sizeof(Number));
        return value;
    }
};

/// A whole frame, with `frame_length` filled in. A `nRequestServer` other than 0 goes between header and envelope.
std::string ComposeFrame(HeadStruct head, std::string_view envelope, int32_t nRequestServer = 0);

} // namespace zen
