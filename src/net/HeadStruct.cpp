/*
 * Turns headers into bytes and back, and builds whole frames. Writing and reading both go through
 * VisitFields, so the two directions cannot disagree on the order of the fields.
 */
#include "net/HeadStruct.h"

namespace zen {
namespace {

// The order of the visits is the wire layout. Four numbers of 32 bits, six of 16 and five of 32
// make 16 + 12 + 20 = 48 bytes, which must stay equal to HEAD_LEN.
template <class Head, class Visitor>
void VisitFields(Head& head, Visitor visit) {
    visit(head.frame_length);
    visit(head.frame_option);
    visit(head.frame_command);
    visit(head.frame_id);
    visit(head.send_service_type);
    visit(head.send_service_id);
    visit(head.recv_service_type);
    visit(head.recv_service_id);
    visit(head.proxy_service_type);
    visit(head.proxy_service_id);
    visit(head.transaction_id);
    visit(head.session_id);
    visit(head.send_ip_address);
    visit(head.client_inst_id);
    visit(head.client_use_count);
}

} // namespace

std::string HeadUtil::getHeadBytes(const HeadStruct& head) {
    std::string res;
    res.reserve(HEAD_LEN);
    VisitFields(head, [&](auto field) { compose(res, field); });
    return res;
}

HeadStruct HeadUtil::getHeadStruct(std::string_view bytes) {
    HeadStruct head;
    VisitFields(head, [&]<class Number>(Number& field) { field = unCompose<Number>(bytes); });
    return head;
}

std::string ComposeFrame(HeadStruct head, std::string_view envelope, int32_t nRequestServer) {
    const bool routed = nRequestServer != 0;
    // A routed envelope of 100 bytes gives 48 + 4 + 100 = 152. The frame_option stays as the
    // caller set it.
    head.frame_length = static_cast<uint32_t>(HEAD_LEN + (routed ? kRouteLength : 0) + envelope.size());
    std::string frame = HeadUtil::getHeadBytes(head);
    if (routed) {
        HeadUtil::compose(frame, static_cast<uint32_t>(nRequestServer));
    }
    return frame.append(envelope);
}

} // namespace zen
