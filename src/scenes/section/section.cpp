// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/section/section.h"

#include <algorithm>
#include <cmath>

#include "core/langue.h"
#include "gfx/number_format.h"
#include "widgets/illustration.h"

namespace scenes {

namespace ms = mechanics::section;

namespace {

// The presentation's places of the views and the internal forces; the
// controls stay where the window's layout puts them, never drawn.
void plein_ecran(DispositionSection& d, const core::Settings& s) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, H = s.FENETRE_HAUTEUR;
    const double bande = gfx::line_height(polices_cas_charge(u).legende) + 10 * u;  // a view's scale band
    // The beam view and the internal forces over the two stress views side by side.
    const double we = std::floor(std::min(260 * u, 0.32 * (W - 3 * M)));
    const double haut = std::round(0.5 * (H - 3 * M - bande));
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(M, M, W - 3 * M - we, haut);
    d.rect_efforts = gfx::Rect::of(G.right() + M, M, we, haut);
    const double y0 = G.bottom() + M, hv = H - y0 - bande - M / 2, wv = std::floor(0.5 * (W - 3 * M));
    d.rect_section_contrainte = gfx::Rect::of(M, y0, W - 2 * M, 0);
    const gfx::Rect T1 = d.rect_graphe_torseur_1 = gfx::Rect::of(M, y0, wv, hv);
    const gfx::Rect T2 = d.rect_graphe_torseur_2 = gfx::Rect::of(T1.right() + M, y0, W - 2 * M - T1.right(), hv);
    d.haut_vue_cote = int(T1.bottom() + 5 * u);
    d.haut_vue_face = int(T2.bottom() + 5 * u);
    d.haut_titre_cote = int(T1.y + M);
    d.haut_titre_face = int(T2.y + M);
    d.echelle_charges = 0.5;
    d.hauteur_poutre = 0.53;
    d.part_section_face = 0.18;
    d.decalage_section_cote = 30;
}

}  // namespace

DispositionSection disposition_section(const core::Settings& s) {
    const double u = s.unit_pixel, M = s.MARGE, W = s.FENETRE_LARGEUR, Ls = 235 * u;
    DispositionSection d;
    d.Ls = Ls;
    d.zone_x = int(s.MENU_LARGEUR + 2 * M);
    const gfx::Rect G = d.rect_graphe_deforme = gfx::Rect::of(d.zone_x, M, 700 * u, 335 * u);
    const double mq_x = G.right() + 2 * M, mq_w = W - mq_x - M;
    const gfx::Rect C = d.rect_section_contrainte = gfx::Rect::of(mq_x, 2 * M, mq_w, 30 * u);
    const gfx::Rect T1 = d.rect_graphe_torseur_1 = gfx::Rect::of(mq_x + M, C.bottom() + M, mq_w - 2 * M, 495 * u);
    const gfx::Rect T2 = d.rect_graphe_torseur_2 =
        gfx::Rect::of(mq_x + M, T1.bottom() + 3 * M, mq_w - 2 * M, 495 * u / 2);

    const double bas = G.bottom() + 4 * M, pas = 55 * u + M;
    d.bas_graphe = int(bas);
    const ColonnesCurseurs col = colonnes_curseurs(G, Ls, M);
    const double xl = col.gauche, xr = col.droite;
    d.longueur = {xl, bas};
    d.position_x = {xr, bas};
    d.et_pos = {xl, bas + pas};
    d.et_int = {xr, bas + pas};
    d.en_int = {col.milieu, bas + 2 * pas};
    d.hauteur = {xl, bas + 3 * pas};
    d.largeur = {xr, bas + 3 * pas};

    // Each row's title, on two lines where it holds a line break, the
    // second set in. A title is translated whole, each language breaking
    // it where its words allow.
    const int xc = int(d.zone_x + M), xi = int(d.zone_x + 4 * M), p = int(pas), b = d.bas_graphe, decale = int(22 * u);
    const struct {
        const char* titre;
        int haut;
    } rangs[] = {{N_("Paramètres\ngénéraux"), b},
                 {N_("Effort\ntranchant"), b + p},
                 {N_("Effort normal"), b + int(10 * u) + 2 * p},
                 {N_("Paramètres\nsections"), b + 3 * p},
                 {N_("Affichage"), b + int(10 * u) + 4 * p}};
    for (const auto& r : rangs) {
        const std::string titre = core::tr(r.titre);
        const std::size_t coupure = titre.find('\n');
        d.legendes.push_back({titre.substr(0, coupure), {xc, r.haut}});
        if (coupure != std::string::npos) d.legendes.push_back({titre.substr(coupure + 1), {xi, r.haut + decale}});
    }

    // The toggles on a fifth row, in the sliders' columns; their titles
    // centred on their squares.
    const PolicesCasCharge polices = polices_cas_charge(u);
    const double haut_toggle = bas + 4 * pas + 12 * u, cote = 18 * u;
    const int demi_titre = gfx::text_size(polices.titre, Section::TITRE_TOTALE).y / 2;
    d.toggle_totale = gfx::Rect::of(xl, haut_toggle, cote, cote);
    d.toggle_parabolique = gfx::Rect::of(xr, haut_toggle, cote, cote);
    d.titre_totale = {int(xl + cote + M / 2), int(haut_toggle + cote / 2) - demi_titre};
    d.titre_parabolique = {int(xr + cote + M / 2), int(haut_toggle + cote / 2) - demi_titre};
    const double haut_efforts = bas + 5 * pas;
    d.rect_efforts = gfx::Rect::of(d.zone_x + M, haut_efforts, G.w - 2 * M,
                                   std::min(120 * u, s.FENETRE_HAUTEUR - M - haut_efforts));

    d.haut_vue_cote = int(T1.bottom() + 5 * u);
    d.haut_vue_face = int(T2.bottom() + 5 * u);
    d.haut_titre_cote = int(T1.y + M);
    d.haut_titre_face = int(T2.y + M);
    if (s.presentation) plein_ecran(d, s);
    return d;
}

double valeur_echelle(double pleine, double part) {
    if (!(pleine > 0) || !std::isfinite(pleine)) return 1;
    const double cible = part * pleine, puissance = std::pow(10.0, std::floor(std::log10(cible)));
    for (double m : {5.0, 2.0, 1.0})
        if (m * puissance <= cible * (1 + 1e-12)) return m * puissance;
    return puissance;
}

Section::Section(const Contexte& c) : SceneCasCharge(c), disposition(disposition_section(core::settings())) {
    const DispositionSection& d = disposition;
    const auto curseur = [&](const widgets::DescriptionCurseur& description, gfx::PointF pos) {
        return std::make_unique<widgets::Curseur>(description, pos, d.Ls);
    };
    slider_longueur = curseur({N_("Longueur poutre"), 10, 5000, 2500, 0.5, "mm"}, d.longueur);
    slider_position_x = curseur({N_("Position x"), 0, 5000, 100, 0.2, "mm"}, d.position_x);
    slider_et_pos = curseur({N_("Position"), 0, 5000, 2500, 0.5, "mm"}, d.et_pos);
    // The forces either way, 0 at the sliders' middle: T down or up, N
    // pulling or pushing.
    slider_et_int = curseur({N_("Intensité"), -5000, 5000, 2000, {}, "N"}, d.et_int);
    slider_en_int = curseur({N_("Intensité"), -10000, 10000, 2500, {}, "N"}, d.en_int);
    slider_hauteur = curseur({N_("Hauteur"), 100, 500, 400, {}, "mm"}, d.hauteur);
    slider_largeur = curseur({N_("Largeur"), 100, 500, 200, {}, "mm"}, d.largeur);

    lien_longueur = std::make_unique<widgets::LienProportionnel>(*slider_longueur, std::vector{slider_et_pos.get()});
    lien_hauteur = std::make_unique<widgets::LienProportionnel>(*slider_hauteur, std::vector{slider_largeur.get()});
    lien_largeur = std::make_unique<widgets::LienProportionnel>(*slider_largeur, std::vector{slider_hauteur.get()});
    _img_encastrement = widgets::load_illustration("encastrement.png");
    update();
}

namespace {

// The largest of 1, 2 and 5 times a power of ten that is not over r (r ≥ 1).
double facteur_rond(double r) {
    const double p = std::pow(10.0, std::floor(std::log10(r)));
    for (const double m : {5.0, 2.0, 1.0})
        if (m * p <= r) return m * p;
    return p;
}

}  // namespace

void Section::update() {
    _suivre_longueur({slider_position_x.get(), slider_et_pos.get()}, slider_longueur->valeur);
    params.l_poutre = slider_longueur->valeur_affichee();
    params.position_x = slider_position_x->valeur_affichee();
    params.intensite_et = slider_et_int->valeur_affichee();
    params.position_et = slider_et_pos->valeur_affichee();
    params.intensite_en = slider_en_int->valeur_affichee();
    params.h = slider_hauteur->valeur_affichee();
    params.b = slider_largeur->valeur_affichee();

    Resultats& r = resultats;
    r.sigma_f = ms::sigma_f(params);
    r.sigma_N = ms::sigma_N(params);
    r.tau = ms::tau(params);
    r.tau_max = ms::tau_max(params);
    r.efforts = ms::efforts(params);
    r.totale = ms::contrainte_totale(params);
    r.longueur_max = slider_longueur->val_max;
    r.et_max = slider_et_int->val_max;
    r.en_max = slider_en_int->val_max;
    r.hauteur_max = slider_hauteur->val_max;
    r.largeur_max = slider_largeur->val_max;
    // The side view draws the combined stress or its two parts; the front
    // view keeps one scale whether the parabola is shown or not, so that it
    // appears beside the mean without the mean changing. Each view's largest
    // stress fills it, in MPa per pixel of its full arrow...
    const double cote = totale_actif ? std::max(std::abs(r.totale.haut), std::abs(r.totale.bas))
                                     : std::max(std::abs(r.sigma_N), std::abs(r.sigma_f));
    const double pc = vue_cote().pleine, pf = vue_face().pleine;
    const double kc = std::max(cote, PLANCHER_COTE) / pc, kf = std::max(std::abs(r.tau_max), PLANCHER_FACE) / pf;
    // ... and both take the coarser scale while the other still reads, or
    // while either draws nothing.
    const bool commune = cote == 0 || r.tau_max == 0 || std::min(kc, kf) >= PART_LISIBLE * std::max(kc, kf);
    // Else the front view is enlarged by a round factor (1, 2 or 5 times a
    // power of ten) that its diagram still fits: the same state reads the
    // same factor on any screen.
    const double k_cote = commune ? std::max(kc, kf) : kc;
    const double k_face = commune ? std::max(kc, kf) : kc / facteur_rond(kc / kf);
    r.echelle_cote = k_cote * pc;
    r.echelle_face = k_face * pf;
    r.rapport_face = k_cote / k_face;
    r.etiquettes = _etiquettes_poutre();
    for (auto&& vue : {_etiquettes_cote(), _etiquettes_face()}) r.etiquettes.insert(r.etiquettes.end(), vue.begin(), vue.end());
}

std::vector<widgets::Curseur*> Section::_sliders() const {
    return {slider_longueur.get(), slider_position_x.get(), slider_et_int.get(), slider_et_pos.get(),
            slider_en_int.get(),   slider_hauteur.get(),    slider_largeur.get()};
}

namespace {

// The forces' sliders as an overlay and a lesson file name them: their
// force, then their own name. Whole texts, so that the overlay's are
// translated as they are drawn, while lesson files keep the French ones.
constexpr const char* NOM_T_POSITION = N_("Effort tranchant — Position");
constexpr const char* NOM_T_INTENSITE = N_("Effort tranchant — Intensité");
constexpr const char* NOM_N_INTENSITE = N_("Effort normal — Intensité");

}  // namespace

std::vector<widgets::Cible> Section::_cibles_scene() {
    const DispositionSection& d = disposition;
    // Row by row, left to right, then the display toggles; an overlay names
    // the forces' sliders with their force.
    const auto nommee = [](widgets::Cible c, const char* nom) {
        c.nom = nom;
        return c;
    };
    return {cible(*slider_longueur, {lien_longueur.get()}),
            cible(*slider_position_x),
            nommee(cible(*slider_et_pos), NOM_T_POSITION),
            nommee(cible(*slider_et_int), NOM_T_INTENSITE),
            nommee(cible(*slider_en_int), NOM_N_INTENSITE),
            cible(*slider_hauteur, {lien_hauteur.get()}),
            cible(*slider_largeur, {lien_largeur.get()}),
            cible(totale_actif, d.toggle_totale, d.titre_totale, TITRE_TOTALE, _font_titre),
            cible(parabolique_actif, d.toggle_parabolique, d.titre_parabolique, TITRE_PARABOLIQUE, _font_titre)};
}

std::vector<SceneCasCharge::ReglageNomme> Section::_reglages_nommes() {
    // As an overlay names them; the length before the positions it bounds.
    return {{slider_longueur->nom, slider_longueur.get()},
            {slider_position_x->nom, slider_position_x.get()},
            {NOM_T_POSITION, slider_et_pos.get()},
            {NOM_T_INTENSITE, slider_et_int.get()},
            {NOM_N_INTENSITE, slider_en_int.get()},
            {slider_hauteur->nom, slider_hauteur.get()},
            {slider_largeur->nom, slider_largeur.get()},
            {TITRE_TOTALE, nullptr, &totale_actif},
            {TITRE_PARABOLIQUE, nullptr, &parabolique_actif}};
}

void Section::handle_event(const SDL_Event& e) {
    menu.handle_event(e);
    _distribuer(_sliders(), e);
    for (auto* lien : {lien_longueur.get(), lien_hauteur.get(), lien_largeur.get()}) lien->handle_event(e);
    const DispositionSection& d = disposition;
    if (_presse_sur(e, d.toggle_totale, d.titre_totale, TITRE_TOTALE)) totale_actif = !totale_actif;
    if (_presse_sur(e, d.toggle_parabolique, d.titre_parabolique, TITRE_PARABOLIQUE))
        parabolique_actif = !parabolique_actif;
}

void Section::draw(gfx::Image& surface) const {
    const DispositionSection& d = disposition;
    _draw_fond(surface);
    _draw_zone(surface, d.rect_graphe_deforme);
    _draw_graphe_deforme(surface);
    if (!presentation) {
        for (widgets::Curseur* s : _sliders()) s->draw(surface);
        _draw_interrupteur(surface, d.toggle_totale, d.titre_totale, TITRE_TOTALE, totale_actif);
        _draw_interrupteur(surface, d.toggle_parabolique, d.titre_parabolique, TITRE_PARABOLIQUE, parabolique_actif);
        _draw_texte_centre(surface, N_("Contrainte dans la section"), d.rect_section_contrainte,
                           d.rect_section_contrainte.y, _font_titre);
    }
    _draw_efforts(surface);
    _draw_zone(surface, d.rect_graphe_torseur_1);
    _draw_zone(surface, d.rect_graphe_torseur_2);
    _draw_graphe_torseur_1(surface);
    _draw_graphe_torseur_2(surface);
    draw_etiquettes(surface, resultats.etiquettes);
    _draw_legendes(surface);
    const double r = resultats.rapport_face;
    _draw_echelle(surface, d.rect_graphe_torseur_1, d.haut_vue_cote, resultats.echelle_cote, vue_cote().pleine,
                  r < 1 ? 1 / r : 1, N_("× {} par rapport à la vue de face"), N_("× {} / vue de face"));
    _draw_echelle(surface, d.rect_graphe_torseur_2, d.haut_vue_face, resultats.echelle_face, vue_face().pleine, r,
                  N_("× {} par rapport à la vue de côté"), N_("× {} / vue de côté"));
}

std::vector<gfx::Rect> Section::_zones_calculees() const {
    std::vector<gfx::Rect> z = SceneCasCharge::_zones_calculees();
    const DispositionSection& d = disposition;
    z.push_back(_rect_efforts_dessine());
    // The scale bars' bands under the views, their ticks above and below.
    const int h = gfx::line_height(_font_legende), marge = int(8 * core::u());
    for (const auto& [vue, haut] : {std::pair{d.rect_graphe_torseur_1, d.haut_vue_cote},
                                    std::pair{d.rect_graphe_torseur_2, d.haut_vue_face}})
        z.push_back(gfx::Rect(vue.x, haut - marge, vue.w, h + 2 * marge));
    return z;
}

void Section::_draw_legendes(gfx::Image& surface) const {
    const DispositionSection& d = disposition;
    if (!presentation)
        for (const DispositionSection::Legende& l : d.legendes) _draw_texte(surface, l.texte, l.pos, _font_titre);
    const auto titre = [&](const char* t, const gfx::Rect& vue, int y, int x_y) {
        const gfx::Rect r = _rect_titre(vue, t, y, x_y);
        _draw_texte(surface, t, {r.x, r.y});
    };
    _draw_texte_centre(surface, N_("Vue de côté"), d.rect_graphe_torseur_1, d.haut_vue_cote, _font_legende,
                       C_TEXTE_LEGER);
    titre(TITRE_COTE, d.rect_graphe_torseur_1, d.haut_titre_cote, vue_cote().m_x);
    _draw_texte_centre(surface, N_("Vue de face"), d.rect_graphe_torseur_2, d.haut_vue_face, _font_legende,
                       C_TEXTE_LEGER);
    titre(TITRE_FACE, d.rect_graphe_torseur_2, d.haut_titre_face, vue_face().x_sec);
}

namespace {

// Whole newtons; a moment in N.m, whole from 100 up, else to three digits.
std::string newtons(double v) { return gfx::fixe(v, 0) + gfx::unite("N"); }
std::string newtons_metres(double v_nmm) {
    const double m = v_nmm / 1000;
    return (std::abs(m) >= 100 ? gfx::fixe(m, 0) : gfx::generale(m, 3)) + gfx::unite("N.m");
}

}  // namespace

Section::TextesEfforts Section::_textes_efforts() const {
    const gfx::Rect& R = disposition.rect_efforts;
    const double M = core::marge();
    const ms::EffortsInterieurs& e = resultats.efforts;
    TextesEfforts t;
    t.x = int(R.x + 1.5 * M);
    t.haut_titre = int(R.y + M);
    // x as its slider writes it, in whole millimetres.
    const std::string x = gfx::fixe(params.position_x, 0) + gfx::unite("mm");
    t.titre = core::trf("Efforts intérieurs en x = {}", {x});
    // A narrow box says where on a second line.
    if (gfx::text_size(_font_titre, t.titre).x > R.right() - t.x - M) {
        t.suite = core::trf("en x = {}", {x});
        t.titre = core::tr("Efforts intérieurs");
    }
    t.valeurs = {"N = " + newtons(e.N), "Ty = " + newtons(e.Ty), "Mfz = " + newtons_metres(e.Mfz)};
    const int colonne = int((R.w - 3 * M) / 3);
    const int haut_valeurs = int(R.y + 4.5 * M) + (t.suite.empty() ? 0 : gfx::line_height(_font_titre));
    bool en_colonnes = true;
    for (const std::string& v : t.valeurs) en_colonnes &= gfx::text_size(_font_titre, v).x <= colonne - M;
    const int pas = gfx::line_height(_font_titre) + int(M / 2);
    for (int i = 0; i < 3; ++i)
        t.places[std::size_t(i)] = en_colonnes ? gfx::Point{t.x + i * colonne, haut_valeurs}
                                               : gfx::Point{t.x, haut_valeurs + i * pas};
    t.haut_ligne = en_colonnes ? int(R.y + 8.5 * M) : t.places[2].y + pas + int(M / 2);
    // The section's figures and the stress's law, as many as the box holds
    // (a small picture keeps its text legible, and so longer).
    const double S = params.h * params.b;
    for (const std::string& morceau : {"S = B·H = " + gfx::generale(S, 6) + gfx::unite("mm²"),
                                       "Igz = B·H³/12 = " + gfx::generale(ms::igz(params), 4) + gfx::unite("mm⁴"),
                                       std::string("σ(y) = N/S − Mfz·y/Igz")}) {
        const std::string plus = t.ligne.empty() ? morceau : t.ligne + "    " + morceau;
        if (gfx::text_size(_font_legende, plus).x > R.right() - t.x - M) break;
        t.ligne = plus;
    }
    return t;
}

gfx::Rect Section::_rect_efforts_dessine() const {
    // The box, and its texts where a small picture's legible sizes take
    // them past it.
    const gfx::Rect& R = disposition.rect_efforts;
    const TextesEfforts t = _textes_efforts();
    int droite = R.right(), bas = R.bottom();
    const auto texte = [&](const std::string& s, int x, int y, const gfx::Font& f) {
        const gfx::Point p = gfx::text_size(f, s);
        droite = std::max(droite, x + p.x + 1);
        bas = std::max(bas, y + p.y + 1);
    };
    texte(t.titre, t.x, t.haut_titre, _font_titre);
    texte(t.suite, t.x, t.haut_titre + gfx::line_height(_font_titre), _font_titre);
    for (int i = 0; i < 3; ++i)
        texte(t.valeurs[std::size_t(i)], t.places[std::size_t(i)].x, t.places[std::size_t(i)].y, _font_titre);
    texte(t.ligne, t.x, t.haut_ligne, _font_legende);
    return gfx::Rect(R.x, R.y, droite - R.x, bas - R.y);
}

void Section::_draw_efforts(gfx::Image& surface) const {
    _draw_zone(surface, disposition.rect_efforts, C_FOND_ENCART);
    const gfx::Salle encart(disposition.rect_efforts);
    const TextesEfforts t = _textes_efforts();
    _draw_texte(surface, t.titre, {t.x, t.haut_titre}, _font_titre);
    _draw_texte(surface, t.suite, {t.x, t.haut_titre + gfx::line_height(_font_titre)}, _font_titre);
    for (int i = 0; i < 3; ++i) _draw_texte(surface, t.valeurs[std::size_t(i)], t.places[std::size_t(i)], _font_titre);
    _draw_texte(surface, t.ligne, {t.x, t.haut_ligne}, _font_legende, C_TEXTE_LEGER);
}

void Section::_draw_echelle(gfx::Image& surface, const gfx::Rect& vue, int haut, double pleine_mpa,
                            int pleine_hr, double rapport, const char* phrase, const char* courte) const {
    const double u = core::u();
    const int ecart = int(6 * u), debut = vue.x + int(2 * u);
    // "échelle :", the bar and its value, clear of the view's name centred
    // in the same band: a shorter bar where the usual one would come near
    // it, the bar alone where even that would.
    const int nom = vue.x + vue.w / 2 - gfx::text_size(_font_legende, N_("Vue de face")).x / 2 - int(core::marge());
    struct Choix {
        std::string avant;
        double v;
        int longueur, fin;
    };
    const auto choix = [&](const std::string& avant, double part) {
        const double v = valeur_echelle(pleine_mpa, part);
        const int l = std::max(1, int(std::lround(v / pleine_mpa * pleine_hr / SCALE_AA)));
        const int a = avant.empty() ? 0 : gfx::text_size(_font_legende, avant).x + ecart;
        return Choix{avant, v, l, debut + a + l + ecart + gfx::text_size(_font_legende, gfx::generale(v, 3) + gfx::unite("MPa")).x};
    };
    Choix c = choix(N_("échelle :"), 0.4);
    if (c.fin > nom) c = choix(N_("échelle :"), 0.2);
    if (c.fin > nom) c = choix("", 0.4);
    if (c.fin > nom) c = choix("", 0.2);
    if (c.fin > nom) return;  // a picture too small for both: the view's name stays
    if (rapport > 1) {
        // Right-aligned in the band, clear of the view's name.
        const int fin_nom =
            vue.x + vue.w / 2 + gfx::text_size(_font_legende, N_("Vue de face")).x / 2 + int(core::marge());
        const std::string facteur = gfx::generale(rapport, 2);
        for (const std::string& t : {core::trf(phrase, {facteur}), core::trf(courte, {facteur}), "× " + facteur}) {
            const int w = gfx::text_size(_font_legende, t).x, x = vue.right() - int(2 * u) - w;
            if (x < fin_nom) continue;
            _draw_texte(surface, t, {x, haut}, _font_legende, C_TEXTE_LEGER);
            break;
        }
    }
    int x = debut;
    const int h = gfx::text_size(_font_legende, N_("échelle :")).y;
    if (!c.avant.empty()) {
        _draw_texte(surface, c.avant, {x, haut}, _font_legende, C_TEXTE_LEGER);
        x += gfx::text_size(_font_legende, c.avant).x + ecart;
    }
    // The bar, with a tick at each end, on the text's middle.
    const int y = haut + h / 2, e = std::max(1, int(std::lround(1.5 * u))), tic = int(4 * u);
    gfx::fill_rect(surface, {x, y - e / 2, c.longueur, e}, C_TEXTE_LEGER);
    gfx::fill_rect(surface, {x, y - tic, e, 2 * tic + 1}, C_TEXTE_LEGER);
    gfx::fill_rect(surface, {x + c.longueur - e, y - tic, e, 2 * tic + 1}, C_TEXTE_LEGER);
    _draw_texte(surface, gfx::generale(c.v, 3) + gfx::unite("MPa"), {x + c.longueur + ecart, haut}, _font_legende, C_TEXTE_LEGER);
}

}  // namespace scenes
