// SPDX-License-Identifier: GPL-3.0-or-later
// Every scene's frame, as the scene manager draws it onto the frame surface
// while a user acts (a load's intensity dragged a pixel a frame; on the home
// page, the pointer from tile to tile), beside its floors, at unit_pixel 1.0
// and 2.0, in one run; then a summary, three lines a case:
//   bench <scene>[-<mode>]/u<unit> frame_ms=<ms> floor_ms=<ms> ratio=<frame/floor>
//   bench <scene>[-<mode>]/u<unit> frame_ms=<ms> write_ms=<ms> ratio=<frame/write>
// then what the frame costs but its pixels, against the same write floor:
//   bench <scene>[-<mode>]/u<unit> compute_ms=<ms> write_ms=<ms> ratio=<compute/write>
// and the plain reference pipeline against the heaviest case:
//   bench reference/u1 frame_ms=<ms> ratio=<reference/heaviest>
// and a new window size (3840 × 2160), and the presentation entered on a
// screen of that size, against a frame of a drag at that size:
//   bench size-change/<scene>/3840 relayout_and_frame_ms=<ms> frame_ms=<ms> ratio=<...>
//   bench size-change/<scene>/presentation-3840 enter_and_frame_ms=<ms> frame_ms=<ms> ratio=<...>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_manager.h"
#include "bench_support.h"
#include "gfx/supersample.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/section/section.h"
#include "scenes/catalogue.h"
#include "widgets/input_state.h"
#include "widgets/navigator.h"

namespace {

struct SansNavigation : widgets::Navigator {
    void go_to(const std::string&) override {}
};

// The slider a user drags in a load case: a load's intensity, which
// changes every graph and every result.
widgets::Curseur* curseur_glisse(scenes::Scene& s) {
    if (auto* c = dynamic_cast<scenes::ScenePoutre*>(&s)) return c->charges[0].intensite.get();
    if (auto* x = dynamic_cast<scenes::Section*>(&s)) return x->slider_et_int.get();
    return nullptr;
}

SDL_Event souris(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// A scene in a state of the catalogue, and what the user does between two
// frames: on the home page the pointer goes from one tile to another; in a
// load case a load's intensity is dragged a pixel a frame.
struct Cas {
    std::string nom;
    scenes::CasDessine dessin;
    bool accueil;
    void debut(app::SceneManager& m) const {
        widgets::Curseur* c = curseur_glisse(*m.current);
        if (!c) return;
        const int x = int(c->pos.x + 0.2 * c->largeur), y = int(c->_rail_y());
        widgets::input().ticks = 100000;  // long after any click: a press, not a double click
        m.dispatch({souris(SDL_MOUSEMOTION, x, y), souris(SDL_MOUSEBUTTONDOWN, x, y)});
    }
    void geste(app::SceneManager& m, int frame) const {
        if (accueil) {
            const auto& tuile = static_cast<const scenes::PageAccueil&>(*m.current).menu.boutons_scenes[frame % 2 ? 1 : 2].first;
            const gfx::Rect r = tuile->_rect();
            widgets::input().mouse_x = r.centerx();
            widgets::input().mouse_y = r.centery();
            return;
        }
        // One pixel a frame, back and forth over the middle 60 % of the
        // rail: each frame a new value, whose texts the cache no longer
        // holds when it comes back, as in a drag by hand.
        if (widgets::Curseur* c = curseur_glisse(*m.current)) {
            const int course = std::max(1, int(0.6 * c->largeur)), p = frame % (2 * course);
            const int x = int(c->pos.x + 0.2 * c->largeur) + (p < course ? p : 2 * course - p);
            m.dispatch({souris(SDL_MOUSEMOTION, x, int(c->_rail_y()))});
        }
    }
};

const std::vector<Cas>& cas() {
    static const std::vector<Cas> c = [] {
        std::vector<Cas> v;
        for (scenes::CasDessine& d : scenes::cas_dessines(scenes::Mode::Banc))
            v.push_back({d.nom, d, d.entree->id == scenes::IdScene::Accueil});
        return v;
    }();
    return c;
}

// What an iteration times: one frame of the program's loop, through the
// scene manager (the whole scene drawn again, or only what the gesture
// changed where the scene can tell); the same with the plain pipeline; or
// the frame's work but its pixels, the scene computed and drawn with a clip
// that lets nothing through (its model, its labels laid out and measured).
enum class Passe { Frame, Reference, SansPixels };

void frame(benchmark::State& state, const Cas& c, double u, Passe passe) {
    bench::setup(u);
    gfx::use_reference_pipeline(passe == Passe::Reference);
    widgets::input().mouse_x = widgets::input().mouse_y = -1;
    gfx::Image surface(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
    app::SceneManager manager(surface);
    manager.register_scene(c.nom, c.dessin.construire(manager));
    manager.go_to(c.nom);
    c.debut(manager);
    // The first frames render the texts and fill the buffers: the steady
    // state is what a user dragging a slider or moving the pointer sees.
    int n = 0;
    for (; n < 2; ++n) {
        c.geste(manager, n);
        manager.frame();
    }
    for (auto _ : state) {
        c.geste(manager, n++);
        if (passe == Passe::SansPixels) {
            manager.current->update();
            surface.set_clip(gfx::Rect(0, 0, 0, 0));
            manager.current->draw(surface);
            surface.reset_clip();
        } else {
            manager.frame();
        }
        gfx::end_text_frame();
        benchmark::ClobberMemory();
    }
    gfx::use_reference_pipeline(false);
    widgets::input().mouse_x = widgets::input().mouse_y = -1;
}

// The home page drawn whole, as on arriving at it, for the record beside its
// usual frame.
void accueil_entiere(benchmark::State& state, double u) {
    bench::setup(u);
    SansNavigation nav;
    const std::unique_ptr<scenes::Scene> page = scenes::construire(scenes::entree(scenes::IdScene::Accueil), nav);
    gfx::Image surface(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
    for (auto _ : state) {
        page->update();
        page->draw(surface);
        gfx::end_text_frame();
        benchmark::ClobberMemory();
    }
}

// The case's scene alone in a manager, laid out and drawn at 3840 × 2160.
struct SceneA4K {
    gfx::Image surface;
    app::SceneManager manager{surface};
    explicit SceneA4K(const Cas& c) {
        bench::setup(1.25);
        widgets::input().mouse_x = widgets::input().mouse_y = -1;
        surface = gfx::Image(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
        const scenes::CasDessine d = c.dessin;
        manager.register_scene(c.nom, d.construire(manager), "", [d](widgets::Navigator& n) { return d.construire(n); });
        manager.go_to(c.nom);
        manager.redimensionner(3840, 2160);
        manager.frame();
    }
};

// Into the presentation on a 3840 × 2160 screen from the window there: the
// scene laid out anew and its first frame; between two iterations, untimed,
// back to the window.
void entree_presentation(benchmark::State& state, const Cas& c) {
    SceneA4K a(c);
    app::SceneManager& manager = a.manager;
    for (auto _ : state) {
        state.PauseTiming();
        if (manager.presentation()) manager.basculer_presentation();
        manager.redimensionner(3840, 2160);
        manager.frame();
        state.ResumeTiming();
        manager.basculer_presentation();
        manager.redimensionner(3840, 2160);
        manager.frame();
        gfx::end_text_frame();
        benchmark::ClobberMemory();
    }
}

// A new window size: the scene on show laid out again at 3840 × 2160 (fonts,
// pictures, the scene built again with its state) and its first frame there;
// between two iterations, untimed, the window goes back to 1920 × 1080.
// Beside it, a frame of a drag at 3840 × 2160.
void changement_de_taille(benchmark::State& state, const Cas& c, bool changer) {
    SceneA4K a(c);
    app::SceneManager& manager = a.manager;
    if (!changer) c.debut(manager);
    int n = 0;
    for (auto _ : state) {
        if (changer) {
            state.PauseTiming();
            manager.redimensionner(1920, 1080);
            manager.frame();
            state.ResumeTiming();
            manager.redimensionner(3840, 2160);
        } else {
            c.geste(manager, n++);
        }
        manager.frame();
        gfx::end_text_frame();
        benchmark::ClobberMemory();
    }
}

void floor(benchmark::State& state, const Cas& c, double u) {
    bench::setup(u);
    SansNavigation nav;
    const std::unique_ptr<scenes::Scene> scene = c.dessin.construire(nav);
    gfx::Image surface(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
    bench::floor_loop(state, scene->graphes(), &surface);
}

void ecriture(benchmark::State& state, double u) {
    bench::setup(u);
    gfx::Image surface(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
    bench::write_loop(state, surface);
}

std::string cle(const std::string& quoi, const std::string& nom, int u) {
    return quoi + "/" + nom + "/u" + std::to_string(u);
}

// Keeps the time of each run (the median when repeated), in milliseconds.
class Releve : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Iteration || mediane) {
                std::string nom = r.run_name.function_name;
                temps[nom] = r.GetAdjustedRealTime() * (r.time_unit == benchmark::kMillisecond ? 1.0 : 1e-6);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> temps;
};

constexpr int REPETITIONS = 5;

}  // namespace

int main(int argc, char** argv) {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    for (int u : {1, 2})
        for (const Cas& c : cas()) {
            benchmark::RegisterBenchmark(cle("frame", c.nom, u).c_str(), [&c, u](benchmark::State& s) { frame(s, c, u, Passe::Frame); })
                ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
            benchmark::RegisterBenchmark(cle("compute", c.nom, u).c_str(),
                                         [&c, u](benchmark::State& s) { frame(s, c, u, Passe::SansPixels); })
                ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
            benchmark::RegisterBenchmark(cle("floor", c.nom, u).c_str(), [&c, u](benchmark::State& s) { floor(s, c, u); })
                ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
            // The write floor depends on the frame's size alone, but is timed
            // beside each case, across the same spells of the machine's load.
            benchmark::RegisterBenchmark(cle("write", c.nom, u).c_str(), [u](benchmark::State& s) { ecriture(s, u); })
                ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
        }
    for (int u : {1, 2})
        benchmark::RegisterBenchmark(("frame/accueil-entiere/u" + std::to_string(u)).c_str(),
                                     [u](benchmark::State& s) { accueil_entiere(s, u); })
            ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
    const Cas& lourd = cas().back();
    benchmark::RegisterBenchmark("taille/3840", [&lourd](benchmark::State& s) { changement_de_taille(s, lourd, true); })
        ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("presentation/3840", [&lourd](benchmark::State& s) { entree_presentation(s, lourd); })
        ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("frame/3840", [&lourd](benchmark::State& s) { changement_de_taille(s, lourd, false); })
        ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("reference/u1", [&lourd](benchmark::State& s) { frame(s, lourd, 1, Passe::Reference); })
        ->Unit(benchmark::kMillisecond)->Repetitions(REPETITIONS)->ReportAggregatesOnly(true);

    // Repetitions of every case in random order: a frame and its floor, or
    // the heaviest case and the reference, are then measured across the same
    // spells of a shared machine's load instead of minutes apart. Flags
    // given on the command line come after, and win.
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int n_args = int(args.size());
    benchmark::Initialize(&n_args, args.data());
    Releve releve;
    benchmark::RunSpecifiedBenchmarks(&releve);
    benchmark::Shutdown();

    std::printf("\n");
    // A line a case and unit: a measure beside the floor it is held to.
    const auto lignes = [&releve](const char* mesure, const char* plancher) {
        for (int u : {1, 2})
            for (const Cas& c : cas()) {
                const auto m = releve.temps.find(cle(mesure, c.nom, u)), p = releve.temps.find(cle(plancher, c.nom, u));
                if (m == releve.temps.end() || p == releve.temps.end()) continue;
                std::printf("bench %s/u%d %s_ms=%.3f %s_ms=%.3f ratio=%.2f\n", c.nom.c_str(), u, mesure, m->second, plancher,
                            p->second, m->second / p->second);
            }
    };
    lignes("frame", "floor");
    lignes("frame", "write");
    lignes("compute", "write");
    const auto t = releve.temps.find("taille/3840"), f = releve.temps.find("frame/3840");
    if (t != releve.temps.end() && f != releve.temps.end())
        std::printf("bench size-change/%s/3840 relayout_and_frame_ms=%.3f frame_ms=%.3f ratio=%.1f\n", lourd.nom.c_str(),
                    t->second, f->second, t->second / f->second);
    const auto p = releve.temps.find("presentation/3840");
    if (p != releve.temps.end() && f != releve.temps.end())
        std::printf("bench size-change/%s/presentation-3840 enter_and_frame_ms=%.3f frame_ms=%.3f ratio=%.1f\n",
                    lourd.nom.c_str(), p->second, f->second, p->second / f->second);
    const auto r = releve.temps.find("reference/u1"), h = releve.temps.find(cle("frame", lourd.nom, 1));
    if (r != releve.temps.end() && h != releve.temps.end())
        std::printf("bench reference/u1 frame_ms=%.3f ratio=%.1f\n", r->second, r->second / h->second);
    return 0;
}
