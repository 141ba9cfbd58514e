// SPDX-License-Identifier: GPL-3.0-or-later
// The HR pattern against its floor, side by side in one run: a 760×335 graph
// (the cantilever's deformed-shape graph) at unit_pixel 1.0 and 2.0.
//   floor: clearing the HR pixels and reading each of them once;
//   pattern: clearing, drawing a typical graph, reducing and compositing;
//   reduce: the plain reference against the fast kernel.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/config.h"
#include "gfx/halo.h"
#include "gfx/text.h"
#include "scenes/commun/graphes.h"
#include "scenes/commun/scene_base.h"
#include "bench_support.h"

namespace {

using namespace scenes;
using bench::floor_loop;
using bench::setup;

gfx::Rect graph_rect(double up) { return gfx::Rect::of(230 * up, 10 * up, 760 * up, 335 * up); }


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
        dessiner_hr(frame, r, [&](gfx::Image& hr) { draw_graph(hr, r); });
        benchmark::ClobberMemory();
    }
    state.SetLabel("draw + reduce/composite, by bands");
}

// The reduce alone, on an already drawn graph: plain against fast kernel.
template <void (*Reduce)(const gfx::Image&, gfx::Image&, const gfx::Rect&)>
void BM_Reduce(benchmark::State& state) {
    const double up = state.range(0) / 10.0;
    setup(up);
    const gfx::Rect r = graph_rect(up);
    gfx::Image frame(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR, gfx::pack(core::COULEUR_FOND));
    gfx::HrImage hr(r.w * SCALE_AA, r.h * SCALE_AA);
    draw_graph(hr.img(), r);
    for (auto _ : state) {
        Reduce(hr.img(), frame, r);
        benchmark::ClobberMemory();
    }
}

// A label's halo at a unit (Arg / 10): its text rendered once, then spread
// by the plain loop over the disc or a row of the disc at a time.
template <gfx::Image (*Halo)(const gfx::Image&, int, gfx::Couleur)>
void BM_Halo(benchmark::State& state) {
    const double u = state.range(0) / 10.0;
    bench::setup(u);
    const gfx::Font f{std::max(12, int(13 * u)), false};
    const gfx::Image& texte = gfx::render_text(f, "R_A = 1234.5 N", {0, 0, 0, 255});
    const int r = std::max(1, int(std::lround(2 * u)));
    for (auto _ : state) benchmark::DoNotOptimize(Halo(texte, r, {255, 255, 255, 255}).data());
}

BENCHMARK(BM_HrFloor)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HrPattern)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduce<gfx::reduce_composite_reference>)->Name("BM_ReduceReference")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reduce<gfx::reduce_composite>)->Name("BM_ReduceFast")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Halo<gfx::halo_reference>)->Name("BM_HaloReference")->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Halo<gfx::halo>)->Name("BM_HaloFast")->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
