// Our codec beside libprotobuf's generated code, on the same bytes. Decoding includes freeing the result. The
// side-by-side benchmarks give the figures; the others time each codec alone, for profiling.

#include "envelope.pb.h"
#include "protocol/Codec.h"
#include "protocol/Envelope.h"
#include "protocol/RandomFiller.h"

#include <benchmark/benchmark.h>

#include <ctime>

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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// Ours and libprotobuf's in turn, each going first every other time, so that both meet the same machine: on a busy
/// one, runs apart differ by more than the codecs do. The counter "ratio" is our CPU time over libprotobuf's.
template <class Ours, class Peer>
void SideBySide(benchmark::State& state, Ours ours, Peer peer) {
    double oursSeconds = 0;
    double peerSeconds = 0;
    const auto time = [](auto& work, double& seconds) {
        const double begin = ThreadSeconds();
        benchmark::DoNotOptimize(work());
        seconds += ThreadSeconds() - begin;
    };
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) time(ours, oursSeconds);
        time(peer, peerSeconds);
        if (!oursFirst) time(ours, oursSeconds);
        oursFirst = !oursFirst;
    }
    state.counters["ratio"] = peerSeconds > 0 ? oursSeconds / peerSeconds : 0;
    state.counters["ours us"] = oursSeconds * 1e6 / double(std::max<int64_t>(state.iterations(), 1));
    state.counters["peer us"] = peerSeconds * 1e6 / double(std::max<int64_t>(state.iterations(), 1));
}

void DecodeSideBySide(benchmark::State& state, const std::string& bytes) {
    SideBySide(
        state, [&] { return Decode<CsInfo>(bytes); }, [&] { return peer::CsInfo().ParseFromString(bytes); });
}

void EncodeSideBySide(benchmark::State& state, const std::string& bytes) {
    const Ptr<CsInfo> ours = Decode<CsInfo>(bytes);
    peer::CsInfo theirs;
    if (!theirs.ParseFromString(bytes)) {
        return state.SkipWithError("libprotobuf cannot read the message");
    }
    SideBySide(
        state, [&] { return Encode(*ours); }, [&] { return theirs.SerializeAsString(); });
}

BENCHMARK_CAPTURE(DecodeSideBySide, Login, LoginReply());
BENCHMARK_CAPTURE(EncodeSideBySide, Login, LoginReply());
BENCHMARK_CAPTURE(DecodeSideBySide, Map, MapReply());
BENCHMARK_CAPTURE(EncodeSideBySide, Map, MapReply());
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
