// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real manager with its five scenes on an offscreen frame, fed batches
// of decoded events, and the invariants every frame must keep: records
// finite, thicknesses within their caps, loads on the beam after the next
// update, shown sliders within their bounds, and no text on screen reading
// "nan", "inf" or "-0". Shared by the random-stream test and the fuzzer.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/platform.h"
#include "app/scene_manager.h"
#include "core/config.h"
#include "evenements.h"
#include "manager_complet.h"
#include "gfx/text.h"
#include "scenes/poutre/scene_poutre.h"
#include "scenes/accueil/page_accueil.h"
#include "scenes/section/section.h"
#include "widgets/input_state.h"

namespace test {

class BancFlux {
public:
    explicit BancFlux(int largeur_bureau) {
        // Lessons and pictures saved by the stream go to a folder of its own.
        documents_ = std::filesystem::temp_directory_path() / ("poutrix-flux-" + std::to_string(::getpid()));
        std::filesystem::remove_all(documents_);
        std::filesystem::create_directories(documents_);
        setenv("XDG_DOCUMENTS_DIR", documents_.c_str(), 1);
        setenv("XDG_PICTURES_DIR", documents_.c_str(), 1);
        // The example lessons, copied: a stream may save over the lesson it
        // opened. Dropped too: a picture, which is no lesson, and a file that
        // is not there.
        const std::filesystem::path exemples = documents_ / "exemples";
        std::filesystem::create_directories(exemples);
        for (const auto& f : std::filesystem::recursive_directory_iterator(std::string(POUTRIX_SOURCE_DIR) + "/lecons")) {
            if (!f.is_regular_file()) continue;
            std::filesystem::copy_file(f.path(), exemples / f.path().filename());
            depots_.push_back((exemples / f.path().filename()).string());
        }
        depots_.push_back(std::string(POUTRIX_SOURCE_DIR) + "/Logo_illustrations/poutrix_16.png");
        depots_.push_back((documents_ / "absent.poutrix").string());
        core::init_settings(largeur_bureau, POUTRIX_SOURCE_DIR);
        auto& in = widgets::input();
        in.mouse_x = in.mouse_y = -1;
        in.ctrl = false;
        in.ticks = 100000;
        surface_ = gfx::Image(core::settings().FENETRE_LARGEUR, core::settings().FENETRE_HAUTEUR);
        fenetre_ = {surface_.width(), surface_.height()};
        m_ = std::make_unique<app::SceneManager>(surface_);
        enregistrer_catalogue(*m_);
        m_->dossier_exemples = exemples.string();
        section_ = scene_de<scenes::Section>(*m_, scenes::IdScene::Section);
        gfx::set_text_observer([this](const std::string& t, int x, int y, const gfx::Font&, const gfx::Rect&) { textes_.push_back({t, x, y}); });
    }
    ~BancFlux() {
        gfx::set_text_observer(nullptr);
        unsetenv("XDG_DOCUMENTS_DIR");
        unsetenv("XDG_PICTURES_DIR");
        std::error_code ec;
        std::filesystem::remove_all(documents_, ec);
    }
    BancFlux(const BancFlux&) = delete;
    BancFlux& operator=(const BancFlux&) = delete;

    int largeur() const { return surface_.width(); }
    const gfx::Image& image() const { return surface_; }
    int hauteur() const { return surface_.height(); }
    const app::SceneManager& manager() const { return *m_; }
    // The keys of the scenes that have been current at the end of a frame,
    // "présentation <key>" in a presentation.
    const std::set<std::string>& scenes_vues() const { return vues_; }
    // The files a stream's drops bring.
    const std::vector<std::string>& depots() const { return depots_; }

    // One batch and its frame. Returns what broke, or "" when all holds;
    // `quitte` tells whether the manager asked to quit.
    std::string lot(const std::vector<SDL_Event>& recus, std::uint32_t delai, bool& quitte) {
        widgets::input().ticks += delai;
        // As the frame loop passes them on: a finger held long enough adds
        // its right click.
        std::vector<SDL_Event> evenements = recus;
        for (const SDL_Event& e : recus) appui_long_.suivre(e, widgets::input().ticks, largeur(), hauteur());
        for (const SDL_Event& e : appui_long_.echus(widgets::input().ticks)) evenements.push_back(e);
        quitte = !m_->dispatch(evenements);
        // A new window size, as the frame loop takes it: after the batch. In
        // a presentation it is another screen, of any shape, that the
        // picture fills; leaving it, the window's picture comes back.
        for (auto it = evenements.rbegin(); it != evenements.rend(); ++it)
            if (it->type == SDL_WINDOWEVENT && it->window.event == SDL_WINDOWEVENT_RESIZED) {
                (m_->presentation() ? ecran_ : fenetre_) = {it->window.data1, it->window.data2};
                break;
            }
        const app::Taille t = m_->presentation() ? app::taille_image(ecran_.w, ecran_.h, true)
                                                 : app::taille_image(fenetre_.w, fenetre_.h, false, m_->avec_bande());
        m_->redimensionner(t.w, t.h);
        textes_.clear();
        m_->frame();
        vues_.insert((m_->presentation() ? "présentation " : "") + m_->cle_courante);
        return ecart();
    }

    // A whole input as one session, batch after batch: what broke first, or
    // "" when every frame kept the invariants and nothing asked to quit.
    std::string session(const std::uint8_t* data, std::size_t n) {
        Decodeur d(data, n, largeur(), hauteur(), depots_);
        while (!d.fini()) {
            std::uint32_t delai = 0;
            const std::vector<SDL_Event> evenements = d.lot(delai);
            bool quitte = false;
            const std::string e = lot(evenements, delai, quitte);
            if (!e.empty()) return e;
            if (quitte) return "the stream asked to quit";
        }
        return "";
    }

private:
    std::ostringstream out_;
    // The window's size, and the screen's a presentation fills (a projector's at first).
    app::Taille fenetre_{0, 0}, ecran_{1024, 768};
    app::AppuiLong appui_long_;

    static bool fini(std::initializer_list<double> v) {
        for (double x : v)
            if (!std::isfinite(x)) return false;
        return true;
    }
    // "-0" written as a number: a minus, a zero, and no more digits or decimal separator.
    static bool moins_zero(const std::string& t) {
        for (std::size_t i = t.find("-0"); i != std::string::npos; i = t.find("-0", i + 1)) {
            const char suite = i + 2 < t.size() ? t[i + 2] : ' ';
            if (suite != '.' && suite != ',' && !(suite >= '0' && suite <= '9')) return true;
        }
        return false;
    }
    void verifie(bool ok, const std::string& quoi) {
        if (!ok && out_.tellp() == 0) out_ << quoi;
    }
    void bornes(const widgets::Curseur& s, const char* ou) {
        verifie(std::isfinite(s.valeur) && s.valeur >= s.val_min && s.valeur <= s.val_max,
                std::string(ou) + ": slider " + s.nom + " outside its bounds: " + std::to_string(s.valeur));
    }
    void caps(const scenes::SectionControls& c, const mechanics::Dimensions& d, const char* ou) {
        for (const auto& [cle, s] : c._tous_sliders_section) bornes(*s, ou);
        verifie(fini({d.h, d.b, d.e, d.D, d.e_c}), std::string(ou) + ": a dimension is not finite");
        verifie(d.e <= std::floor(std::min(d.h, d.b) / 2) + 0.5, std::string(ou) + ": wall past its cap");
        verifie(d.e_c <= std::floor(d.D / 2) + 0.5, std::string(ou) + ": tube wall past its cap");
    }

    std::string ecart() {
        out_.str("");
        out_.clear();
        // The scenes built again at a new size are new objects.
        section_ = scene_de<scenes::Section>(*m_, scenes::IdScene::Section);
        // A shape's name stands inside the picture.
        if (const auto* s = dynamic_cast<const scenes::SceneCasCharge*>(m_->current); s && s->bulle_montree() >= 0) {
            const gfx::Rect& r = s->bulle_boite();
            verifie(r.x >= 0 && r.y >= 0 && r.right() <= surface_.width() && r.bottom() <= surface_.height(),
                    "a shape's name leaves the picture");
        }
        // A presentation's overlay stands inside the picture.
        if (m_->incrustation().visible(widgets::input().ticks)) {
            const gfx::Rect r = m_->incrustation().rect(surface_.width(), surface_.height() - m_->bande());
            verifie(r.x >= 0 && r.y >= 0 && r.right() <= surface_.width() && r.bottom() <= surface_.height(),
                    "the overlay leaves the picture");
        }
        // The lesson's band at the picture's foot, its window inside the picture.
        const int haut = surface_.height() - m_->bande();
        verifie(m_->bande() >= 0 && haut > surface_.height() / 2, "the lesson's band takes the picture");
        if (m_->fenetre_lecon().ouverte) {
            const gfx::Rect r = m_->fenetre_lecon().zones().fenetre;
            verifie(r.x >= 0 && r.y >= 0 && r.right() <= surface_.width() && r.bottom() <= surface_.height(),
                    "the lesson window leaves the picture");
        }
        // The labels stay inside the picture, above the band, each clear of the others.
        const std::vector<scenes::Etiquette> etiquettes = m_->current->etiquettes();
        for (std::size_t i = 0; i < etiquettes.size(); ++i) {
            const gfx::Rect& b = etiquettes[i].boite;
            verifie(b.x >= 0 && b.y >= 0 && b.right() <= surface_.width() && b.bottom() <= haut,
                    "label \"" + etiquettes[i].texte + "\" outside the picture");
            for (std::size_t j = i + 1; j < etiquettes.size(); ++j) {
                const gfx::Rect& c = etiquettes[j].boite;
                verifie(!(b.x < c.right() && c.x < b.right() && b.y < c.bottom() && c.y < b.bottom()),
                        "labels \"" + etiquettes[i].texte + "\" and \"" + etiquettes[j].texte + "\" meet");
            }
        }
        // A frame drawn in parts is the frame drawn whole. Every fifth
        // frame: a part left out of date stays so until drawn again.
        if (m_->current && ++images_ % 5 == 0) {
            const gfx::Image entiere = m_->frame_entiere();
            bool pareil = true;
            for (int y = 0; y < surface_.height() && pareil; ++y)
                pareil = std::equal(surface_.row(y), surface_.row(y) + surface_.width(), entiere.row(y));
            verifie(pareil, m_->cle_courante + ": the frame drawn in parts differs from the frame drawn whole");
        }
        // The focus ring round a control of the picture.
        if (const std::optional<gfx::Rect> a = m_->current->anneau())
            verifie(a->x >= 0 && a->y >= 0 && a->right() <= surface_.width() && a->bottom() <= surface_.height(),
                    "the focus ring round a control outside the picture");
        // The following update brings every position within the beam.
        m_->current->update();
        if (const auto* s = dynamic_cast<const scenes::ScenePoutre*>(m_->current)) {
            // Every load case, whatever its supports and loads.
            const std::string cas = m_->cle_courante;
            const auto& p = s->params;
            verifie(fini({p.L, p.Igz, s->resultats.fleche, s->resultats.Mfz_max, s->resultats.sigma}),
                    cas + ": a record is not finite");
            verifie(p.Igz > 0, cas + ": Igz not positive");
            // Only supports the class sets may leave the beam free, and the
            // scene then says so.
            verifie(s->resultats.solution.stable() ||
                        (s->choix_appuis && s->resultats.degre < 0 && s->resultats.etiquette_degre),
                    cas + ": the beam's model not solved");
            for (const mechanics::ForcePonctuelle& f : p.total.forces)
                verifie(fini({f.x, f.F}) && f.x >= 0 && f.x <= p.L, cas + ": a load is past the beam's end");
            bornes(s->slider_longueur(), cas.c_str());
            for (const scenes::ScenePoutre::Charge& c : s->charges) {
                if (c.position) bornes(*c.position, cas.c_str());
                bornes(*c.intensite, cas.c_str());
            }
            caps(s->section, p.dims, cas.c_str());
            // The readout: at the millimetre it writes, inside a graph,
            // hiding no label.
            if (const std::optional<scenes::Lecture>& l = s->resultats.lecture) {
                verifie(l->x == std::round(l->x) && l->x >= 0 && l->x <= p.L, cas + ": the readout between millimetres");
                const gfx::Rect& b = l->boite;
                bool dedans = false;
                for (const gfx::Rect& g : s->graphes())
                    dedans |= b.x >= g.x && b.y >= g.y && b.right() <= g.right() && b.bottom() <= g.bottom();
                verifie(dedans, cas + ": the readout leaves its graph");
                // Unless its graph had no such place at all.
                for (const scenes::Etiquette& e : etiquettes)
                    verifie(l->encombree || !(b.x < e.boite.right() && e.boite.x < b.right() && b.y < e.boite.bottom() &&
                                              e.boite.y < b.bottom()),
                            cas + ": the readout hides \"" + e.texte + "\"");
            }
        } else if (m_->current == section_) {
            const auto& p = section_->params;
            verifie(fini({p.l_poutre, p.position_x, p.position_et, p.intensite_et, p.intensite_en, p.h, p.b}),
                    "section: a record is not finite");
            verifie(p.position_x <= p.l_poutre && p.position_et <= p.l_poutre, "section: a position past the beam");
            for (const auto* x : section_->_sliders()) bornes(*x, "section");
            const auto& r = section_->resultats;
            verifie(fini({r.sigma_f, r.sigma_N, r.tau, r.tau_max, r.efforts.N, r.efforts.Ty, r.efforts.Mfz,
                          r.totale.haut, r.totale.bas, r.echelle_cote, r.echelle_face}),
                    "section: a result is not finite");
            verifie(r.echelle_cote > 0 && r.echelle_face > 0, "section: a view's scale is not positive");
            verifie(!r.totale.axe_neutre || std::abs(*r.totale.axe_neutre) <= p.h / 2,
                    "section: the neutral axis outside the section");
            // σ is linear in y: its fibres' values bound every other, and the
            // neutral axis stands where it vanishes.
            if (const auto& y0 = r.totale.axe_neutre)
                verifie(std::abs(mechanics::section::sigma(p, *y0)) <= 1e-9 * (1 + std::abs(r.totale.haut) + std::abs(r.totale.bas)),
                        "section: σ is not 0 on the neutral axis");
        }
        // The numbers the program writes, not the texts a user typed: the
        // lesson's title, its captions, a file's name, shown in the band, the
        // lesson window and the notes.
        std::vector<gfx::Rect> saisis{gfx::Rect(0, haut, surface_.width(), m_->bande())};
        if (m_->fenetre_lecon().ouverte) saisis.push_back(m_->fenetre_lecon().zones().fenetre);
        if (m_->annonce().visible(widgets::input().ticks))
            saisis.push_back(m_->annonce().rect(surface_.width(), haut));
        for (const auto& [t, x, y] : textes_)
            if (std::none_of(saisis.begin(), saisis.end(), [&](const gfx::Rect& r) { return r.contains(x, y); }))
                verifie(t.find("nan") == std::string::npos && t.find("inf") == std::string::npos && !moins_zero(t),
                    "text on screen: \"" + t + "\"");
        return out_.str();
    }

    std::filesystem::path documents_;
    std::vector<std::string> depots_;
    gfx::Image surface_;
    std::unique_ptr<app::SceneManager> m_;
    scenes::Section* section_;
    struct Texte {
        std::string texte;
        int x, y;
    };
    std::vector<Texte> textes_;
    std::set<std::string> vues_;
    long images_ = 0;
};

}  // namespace test
