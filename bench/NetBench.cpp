#include "engine/scene/Stage.h"
#include "net/HeadStruct.h"
#include "net/NativeSocket.h"
#include "net/SocketWrapper.h"
#include "protocol/Codec.h"
#include "protocol/Envelope.h"

#include <benchmark/benchmark.h>
#include <thread>

namespace zen {
namespace {

using namespace std::chrono_literals;

/// The game connection, connected over loopback to a socket that the benchmark writes to.
struct Loopback {
    Loopback() {
        Log::SetThreshold(Log::Level::Error);
        const SocketAddress address = SocketAddress::Resolve("127.0.0.1", 0).front();
        NativeSocket listener = NativeSocket::Tcp(address);
        listener.Bind(address);
        listener.Listen();
        client->OnSeverMsg.Add([this] { ++handled; });
        client->Connect("127.0.0.1", listener.LocalPort());
        listener.WaitReadable(5s);
        server = listener.Accept();
        while (client->IsClosed()) client->HandOver();
    }

    void Deliver(const std::string& frames, int count) {
        const int64_t goal = handled + count;
        server.WriteAll(frames, 5s);
        while (handled < goal) {
            std::this_thread::yield();
            client->HandOver();
        }
    }

    NativeSocket server;
    int64_t handled = 0;
    Stage stage;
    Ref<SocketWrapper> client = SocketWrapper::GetInstance();
};

/// Small frames from the socket to a listener, in bursts of the given size.
void SocketToHandler(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Ptr<CsInfo> envelope = MakeEnvelope(CmdRspHeart{.revert = 1});
    std::string frames;
    for (int i = 0; i < count; ++i)
        frames += ComposeFrame({.frame_command = uint32_t(envelope->cmd)}, Encode(*envelope));

    Loopback loopback;
    for (auto _ : state) loopback.Deliver(frames, count);
    state.SetItemsProcessed(loopback.handled);
}
BENCHMARK(SocketToHandler)->Arg(1)->Arg(2000)->UseRealTime();

/// The CPU column is what all threads use while the connection lies idle for half a second.
void IdleConnection(benchmark::State& state) {
    const Loopback loopback;
    for (auto _ : state) std::this_thread::sleep_for(500ms);
}
BENCHMARK(IdleConnection)->MeasureProcessCPUTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
