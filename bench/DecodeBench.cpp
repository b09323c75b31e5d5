#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "HostilePackets.h"
#include "support/HeapInUse.h"

#include "rt/Amf3.h"
#include "rt/ByteArray.h"
#include "rt/Json.h"
#include "rt/Object.h"

namespace {

// Decoding an object of N distinct member names, as a peer's packet or a settings file may
// hold: the time per name must stay flat as N grows (reported as the complexity).

std::string name(int64_t i) { return "n" + std::to_string(i); }

void BM_Amf3ObjectOfDistinctNames(benchmark::State& state) {
    auto o = rt::make<rt::Object>();
    for (int64_t i = 0; i < state.range(0); ++i) o->set(name(i), true);
    rt::ByteArray packet;
    rt::Amf3::write(packet, rt::Value(o));
    for (auto _ : state) {
        packet.setPosition(0);
        benchmark::DoNotOptimize(rt::Amf3::read(packet));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Amf3ObjectOfDistinctNames)->RangeMultiplier(4)->Range(500, 8000)->Complexity();

void BM_JsonObjectOfDistinctNames(benchmark::State& state) {
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i) text += (i ? ",\"" : "\"") + name(i) + "\":0";
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(rt::Json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonObjectOfDistinctNames)->RangeMultiplier(4)->Range(1000, 256000)->Complexity();

}  // namespace

namespace {

// The largest packet of each hostile kind (bench/HostilePackets.h): 64 KB of AMF3 (a
// datagram), 32 KB of JSON text (the most a match packet's body carries). The time to
// decode one and what the decoded value holds (KB) must stay within 10 ms and 4 MB
// whatever its names and nesting.
void BM_DecodeHostilePacket(benchmark::State& state) {
    const auto kind = static_cast<hostile::Body>(state.range(0));
    const auto bytes = hostile::body(kind, hostile::isJson(kind) ? 32767 : 65507);
    const std::string text(bytes.begin(), bytes.end());
    rt::ByteArray packet(bytes);
    size_t held = 0;
    for (auto _ : state) {
        const size_t before = testsupport::heapInUse();
        rt::Value v;
        if (hostile::isJson(kind)) {
            v = rt::Json::parse(text);
        } else {
            packet.setPosition(0);
            v = rt::Amf3::read(packet);
        }
        held = std::max(held, testsupport::heapInUse() - std::min(before, testsupport::heapInUse()));
        if (v.isUndefined()) return state.SkipWithError("the packet did not decode");
        benchmark::DoNotOptimize(v);
    }
    state.SetLabel(hostile::nameOf(kind));
    state.counters["packet_KB"] = static_cast<double>(bytes.size()) / 1024;
    state.counters["held_KB"] = static_cast<double>(held) / 1024;
}
BENCHMARK(BM_DecodeHostilePacket)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace
