// What the scene costs to draw: the whole 873 × 489 scene, the areas one
// animation tick changes (22 sprites and 6 dash frames moved) at zoom 1 and
// 2, and a plain copy of a scene's worth of pixels for comparison.
#include "Enlarge.h"
#include "Scene.h"
#include "TForm1.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

struct StartedForm {
    StartedForm()
    {
        Form1 = &form;
        form.create();
    }
    ~StartedForm() { Form1 = nullptr; }
    TForm1 form;
};

void BM_ComposeWholeScene(benchmark::State& state)
{
    StartedForm started;
    const Scene& scene = *started.form.Panel2->scene();
    FrameBuffer buffer(scene.width(), scene.height(), PixelFormat::Xrgb32);
    for (auto _ : state) {
        scene.compose(scene.bounds(), buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * scene.width() * scene.height() * 4);
}
BENCHMARK(BM_ComposeWholeScene);

// Moves the frames a tick moves, 4 px for particles and 2 px for dashes,
// then draws only what changed, area by area, as the views do, at the zoom
// given: at 2 each area has four times the pixels to fill.
void BM_RepaintOneTick(benchmark::State& state)
{
    StartedForm started;
    TForm1& f = started.form;
    Scene& scene = *f.Panel2->scene();
    const int zoom = static_cast<int>(state.range(0));
    FrameBuffer small(1, 1, PixelFormat::Xrgb32);
    FrameBuffer band(1, 1, PixelFormat::Xrgb32);
    for (PictureFrame* dash : {f.Image39, f.Image40, f.Image41, f.Image42, f.Image43, f.Image44})
        dash->Visible = true;
    (void)scene.takeDirtyAreas();
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 2) ? 1 : -1;
        for (int i = FirstElectron; i <= LastHole; ++i)
            f.Particles[i]->Left = f.Particles[i]->Left + 4 * d;
        for (PictureFrame* dash : {f.Image39, f.Image40})
            dash->Top = dash->Top + 2 * d;
        for (PictureFrame* dash : {f.Image41, f.Image42, f.Image43, f.Image44})
            dash->Left = dash->Left + 2 * d;
        for (const Rect& area : scene.takeDirtyAreas())
            composeZoomed(scene, area, zoom, small, band, [](const Rect&) {});
        benchmark::DoNotOptimize(band.data());
    }
}
BENCHMARK(BM_RepaintOneTick)->ArgName("zoom")->Arg(1)->Arg(2);

void BM_CopySceneSizedBuffer(benchmark::State& state)
{
    const std::size_t bytes = 873u * 489u * 4u;
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<long long>(state.iterations() * bytes));
}
BENCHMARK(BM_CopySceneSizedBuffer);

} // namespace
