// What one animation tick costs, handler and repaint together: the tick
// moves the particles and the dashes, then only the areas it changed are
// drawn again, as the window does at its next paint.
#include "CurrentIndicator.h"
#include "Scene.h"
#include "TForm1.h"

#include <benchmark/benchmark.h>

namespace {

struct AnimatedForm {
    explicit AnimatedForm(int position)
    {
        Form1 = &form;
        form.create();
        Phase = 0;
        form.ScrollBar1->Position = position;
    }
    ~AnimatedForm() { Form1 = nullptr; }
    TForm1 form;
};

// Runs the animation of one bias state; the ticks go round its cycle, so the
// figure averages over every kind of tick (drift, hop, re-birth, vanish).
void runTicks(benchmark::State& state, int position, void (TForm1::*tick)(Component*))
{
    AnimatedForm animated(position);
    TForm1& f = animated.form;
    Scene& scene = *f.Panel2->scene();
    FrameBuffer band(1, 1, PixelFormat::Xrgb32);
    (void)scene.takeDirtyAreas();
    long long pixels = 0;
    for (auto _ : state) {
        (f.*tick)(nullptr);
        for (const Rect& area : scene.takeDirtyAreas()) {
            scene.composeInBands(area, band, [](const Rect&) {});
            pixels += area.area();
        }
        benchmark::DoNotOptimize(band.data());
    }
    state.counters["px/tick"] = benchmark::Counter(
        static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
}

void BM_Timer1Timer(benchmark::State& state) { runTicks(state, -1, &TForm1::Timer1Timer); }
void BM_Timer2Timer(benchmark::State& state) { runTicks(state, 1, &TForm1::Timer2Timer); }
void BM_Timer3Timer(benchmark::State& state) { runTicks(state, 3, &TForm1::Timer3Timer); }

} // namespace

BENCHMARK(BM_Timer1Timer);
BENCHMARK(BM_Timer2Timer);
BENCHMARK(BM_Timer3Timer);
