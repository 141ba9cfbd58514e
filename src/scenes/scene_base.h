/*
 * Gives scenes a common look and a common way to build graphs. The const methods draw in the
 * coordinates of the surface they receive, while the static graph helpers take an HrFn that turns
 * lengths into enlarged pixels. Formula tables are sampled into x and y lists, and the resulting
 * curve is drawn over its shaded area.
 */
#pragma once
// Drawing toolkit shared by every scene: the palette, framed panels, texts,
// and the machinery of the graphs, drawn on HR images four times larger than
// their place on screen and averaged down.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gfx/raster.h"
#include "gfx/supersample.h"
#include "gfx/text.h"
#include "scenes/scene.h"
#include "widgets/bouton.h"

namespace scenes {

using core::Couleur;
using HrFn = int (*)(double);

// Fills a polygon with a translucent colour blended over what is there.
void draw_polygon_alpha(gfx::Image& surface, Couleur color, const std::vector<gfx::Point>& points);

// Piecewise beam formula: position x -> (Ty, Mfz), one per zone key.
using FormuleZone = std::function<std::pair<double, double>(double)>;
using TableFormules = std::map<std::string, FormuleZone>;

// Still abstract: handle_event, update and draw are left to the derived scenes. Its only
// per-object state is _font_label, which a derived constructor may replace.
class SceneBase : public Scene {
public:
    static constexpr Couleur C_FOND_ZONE{255, 255, 255};
    static constexpr Couleur C_BORDURE{160, 160, 175};
    static constexpr Couleur C_FOND_ENCART{235, 225, 205};
    static constexpr Couleur C_FOND_PARAMS{190, 190, 195};
    static constexpr Couleur C_TEXTE{30, 30, 30};
    static constexpr Couleur C_TEXTE_LEGER{80, 80, 80};
    static constexpr Couleur C_TOGGLE_ON{80, 80, 80};
    static constexpr Couleur C_TOGGLE_OFF{180, 180, 180};
    static constexpr Couleur C_COURBE{50, 80, 220};
    static constexpr Couleur C_COURBE_COMPA{205, 0, 0};
    // The fourth component makes the two zone colours translucent, 120 out of 255 or about 47 %,
    // so what lies under the shaded area shows through.
    static constexpr Couleur C_ZONE_BLEUE{173, 216, 230, 120};
    static constexpr Couleur C_ZONE_ROUGE{239, 188, 188, 120};
    // Must stay public: a free function in the implementation also reads it.
    static constexpr Couleur NOIR{0, 0, 0};

    void _draw_zone(gfx::Image& surface, const gfx::Rect& rect, std::optional<Couleur> couleur_fond = std::nullopt,
                    int rayon = 8) const;
    // An absent font means _font_label. The default is an empty optional because a default
    // argument cannot name a non-static member.
    void _draw_texte(gfx::Image& surface, const std::string& texte, gfx::Point pos,
                     std::optional<gfx::Font> font = std::nullopt, Couleur couleur = C_TEXTE) const;
    void _draw_toggle(gfx::Image& surface, const gfx::Rect& rect, bool actif) const;
    void _draw_legende_vertical(gfx::Image& surface, gfx::Point pos, const std::string& texte) const;
    static std::string _actif_groupe(const widgets::Groupe& groupe);

    // scale_aa must equal the factor of the HrFn used to draw, or shapes miss their place. At 4, a
    // 760 by 335 place needs a 3040 by 1340 image, sixteen times the pixels.
    static gfx::HrImage _creer_surf_hr(const gfx::Rect& rect, int scale_aa = 4);
    static void _blit_surf_hr(gfx::HrImage& surf_hr, gfx::Image& surface, const gfx::Rect& rect);
    // The product is cut towards zero: 2.9 at a scale of 4 gives 11.6, hence 11.
    static int _hr(double v, int scale_aa = 4) { return int(v * scale_aa); }
    // An HrFn takes a single double, so _hr with its second parameter does not fit that type; this
    // wrapper fixes the scale at 4.
    static int hr4(double v) { return _hr(v, 4); }
    static void _ligne(gfx::Image& surf, gfx::Point p1, gfx::Point p2, Couleur couleur, int epaisseur);
    static void _draw_axes(gfx::Image& surf, int plot_x, int plot_y, int plot_w, int plot_h, int axe_y_zero,
                           int MARGE_FLECHE, HrFn hr_fn);
    static void axe_repere_x(gfx::Image& surf, int origine_x, int origine_y, HrFn hr_fn);
    static void axe_repere_y(gfx::Image& surf, int origine_x, int origine_y, HrFn hr_fn);
    static void axe_repere_z(gfx::Image& surf, int origine_x, int origine_y, HrFn hr_fn);
    static void _draw_graduation_y(gfx::Image& surf, int plot_x, int y_grad, const std::string& valeur,
                                   const std::string& unite, double grad_taille, HrFn hr_fn, Couleur couleur = NOIR,
                                   const std::string& alignement = "gauche");
    static void _draw_courbe_zone(gfx::Image& surf, const std::vector<gfx::Point>& points,
                                  const std::function<gfx::Point(double, double)>& vers_pixel_fn, double l_poutre,
                                  Couleur couleur_zone, Couleur couleur_courbe, HrFn hr_fn, double epaisseur = 2);
    static std::pair<std::vector<double>, std::vector<double>> _calculer_courbe(const TableFormules& formules,
                                                                                double l_poutre, double L_1,
                                                                                double L_2, int indice,
                                                                                int n_points = 200);

    // The scene's small-label font, default of _draw_texte.
    gfx::Font _font_label{13, false};
};

}  // namespace scenes
