#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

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
