// The HR pattern against its floor, side by side in one run: a 760×335 graph
// (the cantilever's deformed-shape graph) at unit_pixel 1.0 and 2.0.
//   floor: clearing the HR pixels and reading each of them once;
//   pattern: clearing, drawing a typical graph, reducing and compositing.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "core/config.h"
#include "gfx/text.h"
#include "scenes/console/console.h"
#include "scenes/graphes.h"
#include "widgets/navigator.h"

namespace {

using namespace scenes;

gfx::Rect graph_rect(double up) { return gfx::Rect::of(230 * up, 10 * up, 760 * up, 335 * up); }

void setup(double up) {
    core::init_settings(int(1920 * up), POUTRIX_SOURCE_DIR);
    static bool text_ready = false;
    if (!text_ready) {
        TTF_Init();
        gfx::init_text();
        text_ready = true;
    }
}

void BM_HrFloor(benchmark::State& state) {
    const double up = state.range(0) / 10.0;
    setup(up);
    const gfx::Rect r = graph_rect(up);
    gfx::Image hr(r.w * 4, r.h * 4);
    for (auto _ : state) {
        std::memset(hr.data(), 0, std::size_t(hr.width()) * hr.height() * 4);
        std::uint32_t acc = 0;
        const std::size_t n = std::size_t(hr.width()) * hr.height();
        const gfx::Pixel* p = hr.data();
        for (std::size_t i = 0; i < n; ++i) acc |= p[i];
        benchmark::DoNotOptimize(acc);
        benchmark::ClobberMemory();
    }
    state.SetLabel("clear + read");
}

// A graph like the deformed shape: arrowed axes, a beam line, a filled
// translucent area under a curve of 201 points, the curve itself, a triad.
void draw_graph(gfx::Image& hr, const gfx::Rect& r) {
    const int w = hr.width(), h = hr.height();
    const int ox = _hr(40), oy = h / 2, px = w - _hr(120);
    std::vector<gfx::Point> pts;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        pts.push_back({ox + int(t * px), oy + int(t * t * (3 - t) / 2 * h * 0.35)});
    }
    const auto vers_pixel = [&](double x, double) { return gfx::Point{ox + int(x / 2500 * px), oy}; };
    _draw_axes(hr, ox, _hr(25), px, h - _hr(40), oy, 25);
    _ligne(hr, {ox, oy}, {ox + px, oy}, core::palette::NOIR, _hr(6));
    _draw_courbe_zone(hr, pts, vers_pixel, 2500, SceneBase::C_ZONE_BLEUE, SceneBase::C_COURBE, 6);
    axe_repere_x(hr, _hr(r.w - 50), oy);
    axe_repere_y(hr, ox, oy);
}

void BM_HrPattern(benchmark::State& state) {
    const double up = state.range(0) / 10.0;
    setup(up);
    const gfx::Rect r = graph_rect(up);
    gfx::Image frame(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR, gfx::pack(core::COULEUR_FOND));
    for (auto _ : state) {
        gfx::HrImage hr = _creer_surf_hr(r);
        draw_graph(hr.img(), r);
        _blit_surf_hr(hr, frame, r);
        benchmark::ClobberMemory();
    }
    state.SetLabel("clear + draw + reduce/composite");
}

// The reduce alone, on an already drawn graph: plain against fast kernel.
template <void (*Reduce)(const gfx::Image&, gfx::Image&, const gfx::Rect&)>
void BM_Reduce(benchmark::State& state) {
    const double up = state.range(0) / 10.0;
    setup(up);
    const gfx::Rect r = graph_rect(up);
    gfx::Image frame(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR, gfx::pack(core::COULEUR_FOND));
    gfx::HrImage hr = _creer_surf_hr(r);
    draw_graph(hr.img(), r);
    for (auto _ : state) {
        Reduce(hr.img(), frame, r);
        benchmark::ClobberMemory();
    }
}

struct SansNavigation : widgets::Navigator {
    void go_to(const std::string&) override {}
};

// A whole cantilever frame: update, then every panel, text and graph.
void BM_ConsoleFrame(benchmark::State& state) {
    const double up = state.range(0) / 10.0;
    setup(up);
    SansNavigation nav;
    scenes::Console scene(nav);
    gfx::Image frame(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
    for (auto _ : state) {
        scene.update();
        scene.draw(frame);
        gfx::end_text_frame();
        benchmark::ClobberMemory();
    }
    state.SetLabel("cantilever update + draw");
}

BENCHMARK(BM_HrFloor)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HrPattern)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduce<gfx::reduce_composite_reference>)->Name("BM_ReduceReference")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduce<gfx::reduce_composite>)->Name("BM_ReduceFast")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsoleFrame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
