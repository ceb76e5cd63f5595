// Our codec beside libprotobuf's generated code, on the same bytes. Decoding includes freeing the result.

#include "envelope.pb.h"
#include "protocol/Codec.h"
#include "protocol/Envelope.h"
#include "protocol/RandomFiller.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

constexpr size_t kLoginReplySize = 100'000;
constexpr int kFleetCount = 500;

/// Random player states merged into one, whose lists grow until it has the wanted size.
std::string LoginReply() {
    RandomFiller filler(1, {.unnamedEnums = false});
    std::string bytes;
    while (bytes.size() < kLoginReplySize) {
        bytes = Encode(*Decode<CsInfo>(bytes + Encode(*filler.MakeMessage(CmdID::RspNewLogin))));
    }
    return bytes;
}

std::string MapReply() {
    RandomFiller filler(1, {.unnamedEnums = false});
    CmdRspMapInfo map;
    for (int i = 0; i < kFleetCount; ++i) {
        map.mapmonsternode_list.Add(filler.Make<ArmyShowInfo>());
    }
    return Encode(*MakeEnvelope(map));
}

template <class Work>
void Measure(benchmark::State& state, const std::string& bytes, Work work) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(work());
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(bytes));
    state.counters["size"] = static_cast<double>(bytes.size());
}

void DecodeOurs(benchmark::State& state, const std::string& bytes) {
    Measure(state, bytes, [&] { return Decode<CsInfo>(bytes); });
}

void DecodePeer(benchmark::State& state, const std::string& bytes) {
    Measure(state, bytes, [&] { return peer::CsInfo().ParseFromString(bytes); });
}

void EncodeOurs(benchmark::State& state, const std::string& bytes) {
    const Ptr<CsInfo> envelope = Decode<CsInfo>(bytes);
    Measure(state, bytes, [&] { return Encode(*envelope); });
}

void EncodePeer(benchmark::State& state, const std::string& bytes) {
    peer::CsInfo envelope;
    if (!envelope.ParseFromString(bytes) || envelope.SerializeAsString() != bytes) {
        return state.SkipWithError("libprotobuf does not reproduce the message");
    }
    Measure(state, bytes, [&] { return envelope.SerializeAsString(); });
}

BENCHMARK_CAPTURE(DecodeOurs, Login, LoginReply());
BENCHMARK_CAPTURE(DecodePeer, Login, LoginReply());
BENCHMARK_CAPTURE(EncodeOurs, Login, LoginReply());
BENCHMARK_CAPTURE(EncodePeer, Login, LoginReply());
BENCHMARK_CAPTURE(DecodeOurs, Map, MapReply());
BENCHMARK_CAPTURE(DecodePeer, Map, MapReply());
BENCHMARK_CAPTURE(EncodeOurs, Map, MapReply());
BENCHMARK_CAPTURE(EncodePeer, Map, MapReply());

} // namespace
} // namespace zen
