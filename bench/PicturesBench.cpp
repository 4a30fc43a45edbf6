// What producing the pictures costs at start-up: all eighteen, as the
// window makes them before it is first shown, and the band diagrams alone,
// which are most of it.
#include "Pictures.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ProduceAllPictures(benchmark::State& state)
{
    for (auto _ : state) {
        for (Raster (*make)() : {BandsM01, Bands00, Bands02, Bands04, Bands06, CurveM01, Curve00,
                                 Curve02, Curve04, Curve06, CircuitPicture, ReversedBattery,
                                 HoleSprite, ElectronSprite, PlusSign, MinusSign, DashStripH,
                                 DashStripV}) {
            Raster picture = make();
            benchmark::DoNotOptimize(picture.data());
        }
    }
}
BENCHMARK(BM_ProduceAllPictures)->Unit(benchmark::kMillisecond);

void BM_ProduceBandDiagrams(benchmark::State& state)
{
    for (auto _ : state) {
        for (Raster (*make)() : {BandsM01, Bands00, Bands02, Bands04, Bands06}) {
            Raster picture = make();
            benchmark::DoNotOptimize(picture.data());
        }
    }
}
BENCHMARK(BM_ProduceBandDiagrams)->Unit(benchmark::kMillisecond);

} // namespace
