// What drawing the pictures costs: all eighteen, as bake_pictures draws them
// once at build time (app/BakePictures.cpp), and the band diagrams alone,
// which are most of it. The program draws none: it starts with them baked in.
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
