// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/commun/scene_cas_charge.h"

#include "core/langue.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "gfx/number_format.h"
#include "widgets/input_state.h"

namespace scenes {

// Gives load-case scenes their common behaviour: saving and restoring controls, applying settings
// by name, drawing the background, result boxes and force panel, and finding which parts of a
// frame need repainting. The derived scene supplies its controls as lists, and several methods
// match these by position, so their order has to stay stable. changements compares the menu's
// look, a text key of the page and a list of pieces with those kept from its previous call. On the
// way morceaux refreshes the shape-name bubble that _draw_bulle and change_avec_le_temps read
// later, so both depend on changements having run.
PolicesCasCharge polices_cas_charge(double u) {
    const int titre = int(20 * u), petite = int(13 * u);
    // Filled by position, in the field order of PolicesCasCharge. Sizes are truncated: at u = 0.8,
    // petite is int(10.4) = 10 and the label font gets 10, while legende is raised to 12.
    return {titre,
            petite,
            gfx::Font{titre, true},
            gfx::Font{petite, false},
            gfx::Font{int(17 * u), true},
            gfx::Font{int(16 * u), false},
            gfx::Font{std::max(petite, 12), false}};
}

SceneCasCharge::SceneCasCharge(const Contexte& c)
    : menu(c.manager, c.carte, widgets::Menu::Variante::Scene, c.cle) {
    const PolicesCasCharge p = polices_cas_charge(core::u());
    size_font_titre = p.size_font_titre;
    size_little_font = p.size_little_font;
    _font_titre = p.titre;
    _font_label = p.label;
    _font_encart = p.encart;
    font_axe = p.axe;
    _font_legende = p.legende;
}

bool SceneCasCharge::saisie_ouverte() const {
    const std::vector<widgets::Curseur*> tous = _tous_curseurs();
    return std::any_of(tous.begin(), tous.end(), [](const widgets::Curseur* s) { return s->saisie_ouverte(); });
}

// Records the controls by position, in the order of _tous_curseurs, _interrupteurs and
// _lire_choix. restaurer reads them back by the same positions, so a control moved within one of
// these lists changes what an earlier state means.
EtatScene SceneCasCharge::etat() {
    EtatScene e;
    for (const widgets::Curseur* s : _tous_curseurs())
        e.curseurs.push_back({s->valeur, s->val_max, s->saisie_ouverte(), s->saisie_choisie(), s->texte_saisie()});
    for (const bool* b : _interrupteurs()) e.interrupteurs.push_back(*b);
    if (const SectionControls* s = _section()) {
        e.forme = s->forme();
        e.materiau = s->materiau();
    }
    e.choix = _lire_choix();
    _garder_focus(e);
    return e;
}

std::vector<widgets::Cible> SceneCasCharge::_cibles() {
    std::vector<widgets::Cible> c;
    if (!presentation) c = menu.cibles();
    for (widgets::Cible& s : _cibles_scene()) c.push_back(std::move(s));
    return c;
}

// Must equal the number of menu targets that _cibles puts first, under the same presentation test;
// otherwise an index would point at the wrong control.
int SceneCasCharge::_cibles_menu() const { return presentation ? 0 : menu.nombre_cibles(); }

// The kind of control decides the type stored: a slider gives a double, a switch a bool, a choice
// the text of its chosen option. appliquer expects the same types back. choisi() has to return a
// valid index into options.
std::vector<std::pair<std::string, lecons::Valeur>> SceneCasCharge::vue() {
    std::vector<std::pair<std::string, lecons::Valeur>> v;
    for (const ReglageNomme& r : _reglages_nommes()) {
        if (r.curseur)
            v.push_back({r.nom, r.curseur->valeur});
        else if (r.interrupteur)
            v.push_back({r.nom, *r.interrupteur});
        else
            v.push_back({r.nom, r.options[std::size_t(r.choisi())]});
    }
    return v;
}

Scene::Ecarts SceneCasCharge::appliquer(const std::vector<std::pair<std::string, lecons::Valeur>>& vue) {
    Ecarts e;
    std::vector<ReglageNomme> reglages = _reglages_nommes();
    for (const auto& reglage : vue) {
        const std::string& nom = reglage.first;
        const lecons::Valeur& valeur = reglage.second;
        // A name counts as known if the value also has the type of its control: a bool given for a
        // slider, or a text absent from a choice's options, puts the name in inconnus.
        const bool connu = std::any_of(reglages.begin(), reglages.end(), [&](const ReglageNomme& r) {
            if (r.nom != nom) return false;
            if (r.curseur) return std::holds_alternative<double>(valeur);
            if (r.interrupteur) return std::holds_alternative<bool>(valeur);
            const std::string* t = std::get_if<std::string>(&valeur);
            return t && std::find(r.options.begin(), r.options.end(), *t) != r.options.end();
        });
        if (!connu) e.inconnus.push_back(nom);
    }
    // Twice, the scene updated between: a slider's bounds follow the
    // settings set before it (positions the length, walls the section).
    for (int passe = 0; passe < 2; ++passe) {
        reglages = _reglages_nommes();
        // The scene's order drives the outer loop, whatever the order in the view. If the view
        // repeats a name, its last usable value wins, since they are written in turn.
        for (const ReglageNomme& r : reglages)
            for (const auto& [nom, valeur] : vue) {
                if (r.nom != nom) continue;
                if (r.curseur) {
                    if (const double* x = std::get_if<double>(&valeur)) {
                        // The value is cut from the view's own number, not from the first pass's
                        // result. A position of 3000 under a bound of 1000 becomes 1000 at first;
                        // if update() then raises the bound to 4000, the second pass sets 3000.
                        // std::clamp requires val_min not to exceed val_max.
                        const double borne = std::clamp(*x, r.curseur->val_min, r.curseur->val_max);
                        // Reported in the second pass alone, once the bounds have followed the
                        // other settings, so a cut that this pass undoes is not listed.
                        if (passe == 1 && borne != *x) e.bornes.push_back(nom);
                        r.curseur->valeur = borne;
                    }
                } else if (r.interrupteur) {
                    if (const bool* b = std::get_if<bool>(&valeur)) *r.interrupteur = *b;
                } else if (const std::string* t = std::get_if<std::string>(&valeur)) {
                    const auto o = std::find(r.options.begin(), r.options.end(), *t);
                    if (o != r.options.end()) r.choisir(int(o - r.options.begin()));
                }
            }
        update();
    }
    return e;
}

bool SceneCasCharge::_clavier_pris() const {
    const std::vector<widgets::Curseur*> tous = _tous_curseurs();
    return saisie_ouverte() ||
           std::any_of(tous.begin(), tous.end(), [](const widgets::Curseur* s) { return s->glisse(); });
}

void SceneCasCharge::restaurer(const EtatScene& e) {
    const std::vector<widgets::Curseur*> curseurs = _tous_curseurs();
    // The shorter of the two lists sets the count, so a state with fewer or more sliders restores
    // the common leading part.
    for (std::size_t i = 0; i < std::min(curseurs.size(), e.curseurs.size()); ++i) {
        widgets::Curseur& s = *curseurs[i];
        const EtatScene::Curseur& c = e.curseurs[i];
        // Bound and value are copied as they were, with no clamping here. An entry that was open
        // is opened again afterwards with the text typed so far.
        s.val_max = c.val_max;
        s.valeur = c.valeur;
        if (c.saisie) s.ouvrir_saisie(c.texte, c.choisie);
    }
    const std::vector<bool*> b = _interrupteurs();
    for (std::size_t i = 0; i < std::min(b.size(), e.interrupteurs.size()); ++i) *b[i] = e.interrupteurs[i];
    if (SectionControls* s = _section()) {
        if (e.forme) s->choisir(*e.forme);
        if (e.materiau) s->choisir(*e.materiau);
    }
    _ecrire_choix(e.choix);
    _rendre_focus(e);
}

void SceneCasCharge::_distribuer(const std::vector<widgets::Curseur*>& curseurs, const SDL_Event& e) const {
    widgets::distribuer_evenement(curseurs, e);
    // The search covers all sliders, not just those that received the event, because the entry to
    // close belongs to one left out of curseurs.
    for (widgets::Curseur* s : _tous_curseurs())
        if (s->saisie_ouverte() && std::find(curseurs.begin(), curseurs.end(), s) == curseurs.end()) s->fermer_saisie();
}

void SceneCasCharge::_suivre_longueur(const std::vector<widgets::Curseur*>& positions, double longueur) {
    // A position is cut but not stretched back: 800 on a beam shortened to 600 becomes 600, and
    // stays 600 when the beam grows to 1000 again.
    for (widgets::Curseur* s : positions) {
        s->val_max = longueur;
        s->valeur = std::min(s->valeur, s->val_max);
    }
}

void SceneCasCharge::_draw_fond(gfx::Image& surface) const {
    std::vector<gfx::Recouvert> dessus = _panneaux();
    if (!presentation) dessus.push_back(menu.panneau());
    gfx::fill_background(surface, core::COULEUR_FOND, dessus);
    if (presentation) return;
    menu.draw(surface);
    // Where the keys are told, discreetly, in the window's top right corner.
    const gfx::Rect r = rect_indice_aide();
    const gfx::Salle salle(r);
    gfx::draw_text(surface, _font_label, TEXTE_INDICE_AIDE, r.x, r.y, C_TEXTE_LEGER);
}

// The index here is the button's index in boutons_section. _focus_bulle, _boite_bulle and the
// formes lookup in morceaux use the same numbering, so that the bubble names the right shape.
std::vector<gfx::Rect> SceneCasCharge::_places_bulle() {
    std::vector<gfx::Rect> v;
    if (const SectionControls* s = _section())
        for (const auto& b : s->boutons_section) v.push_back(b->_rect());
    return v;
}

int SceneCasCharge::_focus_bulle() {
    if (!focus.visible) return -1;
    if (const SectionControls* s = _section())
        for (std::size_t i = 0; i < s->boutons_section.size(); ++i)
            if (focus.id == s->boutons_section[i].get()) return int(i);
    return -1;
}

gfx::Rect SceneCasCharge::_boite_bulle(int i) {
    const SectionControls* s = _section();
    const core::Settings& r = core::settings();
    return widgets::Bulle::boite(s->boutons_section[std::size_t(i)]->_rect(),
                                 core::tr(SectionControls::nom_forme(s->formes[std::size_t(i)])), _font_label,
                                 gfx::Rect(0, 0, r.FENETRE_LARGEUR, r.FENETRE_HAUTEUR));
}

bool SceneCasCharge::change_avec_le_temps(std::uint32_t ticks) {
    return !presentation && bulle_.attend(ticks, _focus_bulle(), bulle_dessinee_);
}

void SceneCasCharge::_draw_bulle(gfx::Image& surface) const {
    if (bulle_dessinee_ >= 0) widgets::Bulle::draw(surface, bulle_boite_, bulle_nom_, _font_label);
}

gfx::Rect SceneCasCharge::rect_indice_aide() const {
    const gfx::Point t = gfx::text_size(_font_label, TEXTE_INDICE_AIDE);
    const int m = int(core::marge());
    return gfx::Rect(core::settings().FENETRE_LARGEUR - m - t.x, m / 2, t.x, t.y);
}

std::vector<gfx::Rect> SceneCasCharge::_zones_calculees() const {
    std::vector<gfx::Rect> z = graphes();
    for (const Etiquette& e : etiquettes()) z.push_back(e.boite);
    return z;
}

// Builds a key for comparison: with switches on and off, shape 2, no material, no choices and the
// second of two targets hovered, it is "10/2/01".
std::string SceneCasCharge::vue_page() {
    std::string v;
    for (const bool* b : _interrupteurs()) v += char('0' + *b);
    if (const SectionControls* s = _section()) {
        v += '/' + std::to_string(int(s->forme()));
        if (const auto m = s->materiau()) v += '/' + std::to_string(int(*m));
    }
    for (const int c : _lire_choix()) v += '/' + std::to_string(c);
    v += '/';
    const widgets::InputState& in = widgets::input();
    // Sliders are skipped because their look is compared as pieces of their own in morceaux;
    // hovering one must not repaint the whole page.
    for (const widgets::Cible& c : _cibles())
        if (!c.curseur) v += char('0' + c.rect.contains(in.mouse_x, in.mouse_y));
    return v;
}

// changements compares the pieces by index, so they keep one order: sliders, computed zones, the
// scene's text pieces, bubble.
std::vector<SceneCasCharge::Morceau> SceneCasCharge::morceaux() {
    std::vector<Morceau> m;
    std::string calcule;
    for (const widgets::Curseur* s : _tous_curseurs()) {
        m.push_back({{s->_rect_dessin()}, s->apparence()});
        // Each slider's value and bound enter the key of the computed zones, to six decimals, so
        // moving one repaints the graphs as well as the slider.
        calcule += gfx::fixe(s->valeur, 6) + '/' + gfx::fixe(s->val_max, 6) + ';';
    }
    // The values under the pointer follow it over the graphs.
    const widgets::InputState& in = widgets::input();
    for (const gfx::Rect& g : graphes())
        if (g.contains(in.mouse_x, in.mouse_y)) {
            // Moving from 400,200 to 401,200 within a graph changes the key; outside the graphs
            // nothing is added. One graph is enough, hence the break.
            calcule += std::to_string(in.mouse_x) + ',' + std::to_string(in.mouse_y);
            break;
        }
    m.push_back({_zones_calculees(), std::move(calcule)});
    for (Morceau& t : _morceaux_textes()) m.push_back(std::move(t));
    // The shape's name, when the pointer rests on its button or the focus is on it.
    bulle_.suivre(_places_bulle(), widgets::input().mouse_x, widgets::input().mouse_y, widgets::input().ticks);
    // montree is given no pointer position, so suivre must have passed it on just before.
    bulle_dessinee_ = presentation ? -1 : bulle_.montree(widgets::input().ticks, _focus_bulle());
    if (bulle_dessinee_ >= 0) {
        bulle_boite_ = _boite_bulle(bulle_dessinee_);
        bulle_nom_ = SectionControls::nom_forme(_section()->formes[std::size_t(bulle_dessinee_)]);
    }
    // Pushed even without a bubble, then with no zones, so the bubble does not alter the number of
    // pieces. When it goes, the former piece's zone is the one repainted.
    m.push_back({bulle_dessinee_ >= 0 ? std::vector<gfx::Rect>{bulle_boite_} : std::vector<gfx::Rect>{},
                 std::to_string(bulle_dessinee_)});
    return m;
}

std::optional<std::vector<gfx::Rect>> SceneCasCharge::changements() {
    std::vector<int> vue;
    for (const auto& [b, cle] : menu.boutons_scenes) vue.push_back(int(b->actif) * 2 + int(b->_est_survole()));
    if (menu.afficher_retour)
        for (const widgets::Bouton* b : {menu.btn_presentation.get(), menu.btn_lecon.get(), menu.btn_reinitialiser.get(),
                                         menu.btn_retour.get()})
            vue.push_back(int(b->actif) * 2 + int(b->_est_survole()));
    const bool menu_pareil = vue == menu_dessine_;
    menu_dessine_ = std::move(vue);
    std::string page = vue_page();
    std::vector<Morceau> m = morceaux();
    const bool page_pareille = page == page_dessinee_ && m.size() == morceaux_dessines_.size();
    std::vector<gfx::Rect> zones;
    if (page_pareille)
        for (std::size_t i = 0; i < m.size(); ++i)
            if (m[i].vue != morceaux_dessines_[i].vue) {
                zones.insert(zones.end(), morceaux_dessines_[i].zones.begin(), morceaux_dessines_[i].zones.end());
                zones.insert(zones.end(), m[i].zones.begin(), m[i].zones.end());
            }
    // The new frame is recorded before the returns below, so the next call compares with this one
    // even when everything is redrawn.
    page_dessinee_ = std::move(page);
    morceaux_dessines_ = std::move(m);
    if (!menu_pareil) return std::nullopt;
    const core::Settings& s = core::settings();
    const int x = presentation ? 0 : menu.panneau().rect.right();
    // Nothing but the menu is ever drawn in its column.
    const gfx::Rect page_entiere(x, 0, s.FENETRE_LARGEUR - x, s.FENETRE_HAUTEUR);
    // On the first call page_dessinee_ is empty while vue_page holds at least one slash, so the
    // page counts as changed.
    if (!page_pareille) return std::vector<gfx::Rect>{page_entiere};
    return gfx::regrouper(zones, page_entiere);
}

gfx::Rect SceneCasCharge::_boite_encart(const Encart& e, const std::string& texte) const {
    gfx::Rect r = e.rect;
    const int besoin = gfx::text_size(_font_encart, texte).x + 2 * e.marge_x;
    if (besoin > r.w) {
        // x moves before the width does, because right() still has to read the old width. With x
        // 100, width 50 and 80 needed, x becomes 70 and the width 80: the right edge stays at 150.
        if (e.ancrage == Ancrage::Droite) r.x = r.right() - besoin;
        r.w = besoin;
    }
    return r;
}

SceneCasCharge::TextesResultats SceneCasCharge::textes_resultats(double sigma, double fleche, double Re,
                                                                 const std::string& nom, bool court) {
    // The fixed parts in the language in force; the whole is no text of the catalogue.
    const std::string avant = nom.empty() ? "" : core::tr(nom.c_str()) + std::string(core::tr(" : "));
    // The magnitude is compared, and strictly: with Re = 235, -240 raises the alert and 235 does
    // not.
    const bool alerte = std::abs(sigma) > Re;
    court = court && !nom.empty();
    // Every deflection the program writes has three significant digits.
    return {avant + (court ? "" : core::tr("σ max : ")) + texte_sigma(sigma) + gfx::unite("MPa") + (alerte ? " > Re" : ""),
            avant + (court ? "" : core::tr("Flèche : ")) + texte_fleche(fleche) + gfx::unite("mm"), alerte};
}

gfx::Rect SceneCasCharge::_draw_encart(gfx::Image& surface, const Encart& e, const std::string& texte,
                                       Couleur couleur, Couleur fond) const {
    const gfx::Point taille = gfx::text_size(_font_encart, texte);
    const gfx::Rect r = _boite_encart(e, texte);
    _draw_zone(surface, r, fond, int(5 * core::u()));
    const int y = e.marge_y ? r.y + *e.marge_y : r.centery() - taille.y / 2;
    _draw_texte(surface, texte, {r.x + e.marge_x, y}, _font_encart, couleur);
    return r;
}

void SceneCasCharge::_draw_resultats(gfx::Image& surface, const Encart& contrainte, const Encart& fleche,
                                     double sigma, double valeur_fleche, double Re, Couleur couleur,
                                     const std::string& nom) const {
    const TextesResultats t = textes_resultats(sigma, valeur_fleche, Re, nom);
    if (t.alerte)
        _draw_encart(surface, contrainte, t.contrainte, core::palette::BLANC, C_FOND_ALERTE);
    else
        _draw_encart(surface, contrainte, t.contrainte, encre_lisible(couleur, C_FOND_ENCART));
    _draw_encart(surface, fleche, t.fleche, encre_lisible(couleur, C_FOND_ENCART));
}

void SceneCasCharge::_draw_interrupteur(gfx::Image& surface, const gfx::Rect& carre, gfx::Point titre,
                                        const char* texte, bool actif) const {
    _draw_toggle(surface, carre, actif);
    _draw_texte(surface, texte, titre, _font_titre, C_TEXTE);
}

bool SceneCasCharge::_presse_sur(const SDL_Event& e, const gfx::Rect& carre, gfx::Point titre,
                                 const char* texte) const {
    return e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT &&
           _zone_toggle(carre, titre, texte, _font_titre).contains(e.button.x, e.button.y);
}

std::string SceneCasCharge::texte_fleche(double v) { return gfx::significatifs(v, 3); }

// Rounded to four decimals first, then to four significant digits: 0.00012 reaches significatifs
// as 0.0001, and 3.59912 as 3.5991.
std::string SceneCasCharge::texte_sigma(double sigma) { return gfx::significatifs(gfx::arrondi(sigma, 4), 4); }

// Zero, negative, NaN and infinite factors all read as 1; the negated comparison is what catches
// NaN.
std::string SceneCasCharge::texte_amplification(double facteur) {
    // Three significant digits, written as every number is (12 300, 1600, 17,3).
    if (!(facteur > 0) || !std::isfinite(facteur)) return core::tr("déformée × ") + std::string("1");
    return core::tr("déformée × ") + gfx::significatifs(facteur, 3);
}

Etiquette SceneCasCharge::_etiquette_amplification(const gfx::Rect& G, double facteur) const {
    // In the panel's corner, where nothing else is drawn: on its white.
    const std::string t = texte_amplification(facteur);
    const gfx::Point taille = gfx::text_size(police_etiquette(), t);
    const gfx::Rect boite(int(G.x + core::marge()), int(G.bottom() - core::marge() / 2 - taille.y), taille.x, taille.y);
    return {t, boite, encre_lisible(C_TEXTE_LEGER, C_FOND_ZONE), C_FOND_ZONE};
}

void SceneCasCharge::_draw_panneau_torseurs(gfx::Image& surface, const PanneauTorseurs& p) const {
    if (p.titres) _draw_texte_centre(surface, N_("Diagramme des efforts intérieurs"), p.titre, p.titre.y, _font_titre);
    _draw_zone(surface, p.graphe_1);
    _draw_zone(surface, p.graphe_2);
    // A legend wider than its place left of the graphs stands further left.
    const int large = gfx::line_height(_font_legende);
    const auto legende = [&](gfx::Point pos, const gfx::Rect& graphe, const char* texte) {
        // The text runs vertically, so it takes one line height of width. Asked for at x 100
        // before a graph at 115, with a line height of 16, it moves to 98.
        pos.x = std::min(pos.x, graphe.x - large - 1);
        _draw_legende_vertical(surface, pos, texte, _font_legende);
    };
    legende(p.legende_1, p.graphe_1, N_("Effort tranchant"));
    legende(p.legende_2, p.graphe_2, N_("Moment fléchissant"));
    if (!p.titres) return;
    const std::string abscisse = N_("Abscisse curviligne");
    _draw_texte(surface, abscisse, {p.legende_bas.x - gfx::text_size(_font_legende, abscisse).x / 2, p.legende_bas.y},
                _font_legende, C_TEXTE_LEGER);
}

}  // namespace scenes
