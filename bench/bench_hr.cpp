// The HR pattern against its floor, side by side in one run: a 760×335 graph
// (the cantilever's deformed-shape graph) at unit_pixel 1.0 and 2.0.
//   floor: clearing the HR pixels and reading each of them once;
//   pattern: clearing, drawing a typical graph, reducing and compositing.
// Then each load-case scene's whole frame beside its own floor: the HR
// pixels of all its graphs cleared and read once.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "core/config.h"
#include "gfx/text.h"
#include "scenes/bi_encastree/bi_enc.h"
#include "scenes/bi_rotulee/bi_rot.h"
#include "scenes/console/console.h"
#include "scenes/section/section.h"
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

// Clearing the HR pixels of the given graphs and reading each once.
void floor_loop(benchmark::State& state, const std::vector<gfx::Rect>& rects) {
    std::vector<gfx::Image> hrs;
    for (const gfx::Rect& r : rects) hrs.emplace_back(r.w * 4, r.h * 4);
    for (auto _ : state) {
        for (gfx::Image& hr : hrs) {
            const std::size_t n = std::size_t(hr.width()) * hr.height();
            std::memset(hr.data(), 0, n * 4);
            std::uint32_t acc = 0;
            const gfx::Pixel* p = hr.data();
            for (std::size_t i = 0; i < n; ++i) acc |= p[i];
            benchmark::DoNotOptimize(acc);
        }
        benchmark::ClobberMemory();
    }
    state.SetLabel("clear + read");
}

void BM_HrFloor(benchmark::State& state) {
    const double up = state.range(0) / 10.0;
    setup(up);
    floor_loop(state, {graph_rect(up)});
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

// A whole scene frame: update, then every panel, text and graph.
template <class Scene>
void frame_loop(benchmark::State& state, Scene& scene) {
    gfx::Image frame(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
    for (auto _ : state) {
        scene.update();
        scene.draw(frame);
        gfx::end_text_frame();
        benchmark::ClobberMemory();
    }
}

void BM_ConsoleFrame(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    scenes::Console scene(nav);
    frame_loop(state, scene);
    state.SetLabel("cantilever update + draw");
}

void BM_ConsoleFloor(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    const scenes::Console scene(nav);
    floor_loop(state, {scene.rect_graphe_deforme, scene.torseurs.graphe_1, scene.torseurs.graphe_2});
}

// All loads on; range(1) switches detail mode.
void BM_BiRotFrame(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    scenes::Bi_rot scene(nav);
    scene.effort2_actif = scene.effort_rep_actif = true;
    scene.detail_actif = state.range(1) != 0;
    frame_loop(state, scene);
    state.SetLabel(scene.detail_actif ? "pinned-pinned, detail" : "pinned-pinned");
}

// All loads on, comparison on.
void BM_BiEncFrame(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    scenes::Bi_enc scene(nav);
    scene.effort2_actif = scene.effort_rep_actif = scene.comp_actif = true;
    frame_loop(state, scene);
    state.SetLabel("fixed-fixed, comparison");
}

void BM_SectionFrame(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    scenes::Section scene(nav);
    frame_loop(state, scene);
    state.SetLabel("section");
}

void BM_SectionFloor(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    const scenes::Section scene(nav);
    floor_loop(state, {scene.rect_graphe_deforme, scene.rect_graphe_torseur_1, scene.rect_graphe_torseur_2});
}

void BM_BiRotFloor(benchmark::State& state) {
    setup(state.range(0) / 10.0);
    SansNavigation nav;
    const scenes::Bi_rot scene(nav);
    floor_loop(state, {scene.rect_graphe_deforme, scene.torseurs.graphe_1, scene.torseurs.graphe_2});
}

BENCHMARK(BM_HrFloor)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HrPattern)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduce<gfx::reduce_composite_reference>)->Name("BM_ReduceReference")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduce<gfx::reduce_composite>)->Name("BM_ReduceFast")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionFloor)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SectionFrame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsoleFloor)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsoleFrame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiRotFloor)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BiRotFrame)->Args({10, 0})->Args({10, 1})->Args({20, 0})->Args({20, 1})->Unit(benchmark::kMillisecond);
// The fixed-fixed scene's graphs have the pinned-pinned ones' rectangles: the same floor.
BENCHMARK(BM_BiEncFrame)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
