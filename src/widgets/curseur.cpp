// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/curseur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gfx/number_format.h"
#include "widgets/actif.h"
#include "widgets/input_state.h"

namespace widgets {

// Runs a slider with a draggable handle and a numeric entry that opens over its value.
// distribuer_evenement gives a mouse press to one slider at most and tells the others about it,
// while other events go to each slider, which reacts according to whether it holds the drag or the
// entry in the shared Actif. Pointer positions become values through _x_vers_valeur, typed text
// through _valider_saisie, and keys outside an entry through touche. The rectangles that place the
// parts also serve to test presses and to bound the drawing.
Curseur::Curseur(const DescriptionCurseur& d, gfx::PointF pos_, double largeur_)
    : nom(d.nom),
      val_min(d.min),
      val_max(d.max),
      val_ini(d.depart),
      ratio_ini(d.ratio),
      pos(pos_),
      largeur(largeur_),
      unite(d.unite),
      valeur(d.depart ? *d.depart : (d.min + d.max) / 2) {
    const double up = core::u();
    _font_label = _font_value = gfx::Font{int(18 * up), true};
    _font_popup = gfx::Font{int(16 * up), false};
    _font_hint = gfx::Font{int(13 * up), false};
    HAUTEUR_RAIL = 5 * up;
    RAYON_POIGNEE = 10 * up;
    MARGE_TEXTE_BAS = 10 * up;
    LARGEUR_POPUP = 100 * up;
    HAUTEUR_POPUP = 28 * up;
    PADDING_POPUP = 6 * up;
}

Curseur::~Curseur() {
    // Actif holds plain pointers, so a slider that goes away must withdraw its own; the tests
    // leave another slider's drag or entry untouched.
    Actif& a = actif();
    if (a.glisse == this) a.glisse = nullptr;
    if (a.saisie == this) a.saisie = nullptr;
}

bool Curseur::glisse() const { return actif().glisse == this; }
bool Curseur::saisie_ouverte() const { return actif().saisie == this; }

double Curseur::_rail_y() const { return pos.y + gfx::line_height(_font_label) + MARGE_TEXTE_BAS; }

gfx::Rect Curseur::_rail_rect() const {
    // _rail_y is the rail's middle row: with a height of 5 the rail starts floor(2.5) = 2 above
    // it.
    return gfx::Rect::of(pos.x, _rail_y() - std::floor(HAUTEUR_RAIL / 2), largeur, HAUTEUR_RAIL);
}

int Curseur::_poignee_x() const {
    // The two bounds must differ, as their gap is the divisor. For a range of 0 to 200, a value of
    // 50 and a width of 300, the ratio is 0.25 and the handle stands 75 pixels from pos.x.
    const double ratio = (valeur - val_min) / (val_max - val_min);
    return int(pos.x + int(ratio * largeur));
}

gfx::Rect Curseur::_rect_poignee() const {
    // The area that takes the pointer is a square wider than the disc: with u at 1 it reaches 14
    // pixels from the centre, against a radius of 10.
    const double r = RAYON_POIGNEE + 4 * core::u();
    return gfx::Rect::of(_poignee_x() - r, _rail_y() - r, 2 * r, 2 * r);
}

gfx::Rect Curseur::_popup_rect() const {
    const double fh = gfx::line_height(_font_label);
    // Centred on the label's line. The entry may be the taller of the two, which makes the offset
    // negative: a line of 22 and an entry of 28 give -3.
    return gfx::Rect::of(pos.x + largeur - LARGEUR_POPUP, pos.y + std::floor((fh - HAUTEUR_POPUP) / 2), LARGEUR_POPUP,
                         HAUTEUR_POPUP);
}

// Bounds what draw paints by joining the rectangles of its parts, so a part added to draw or moved
// there has to be added or moved here too.
gfx::Rect Curseur::_rect_dessin() const {
    const int px = int(pos.x), py = int(pos.y);
    const gfx::Point titre = gfx::text_size(_font_label, nom);
    gfx::Rect r(px, py, std::max(titre.x, 1), std::max(titre.y, 1));
    // The value, right-aligned on the rail's end.
    const gfx::Point v = gfx::text_size(_font_value, gfx::fixe(valeur, 0) + gfx::unite(unite));
    r = gfx::englobant(r, gfx::Rect(int(pos.x + largeur - v.x), py, v.x, v.y));
    // The handle's disc round the rail's ends, one pixel of rim beyond.
    const int rayon = int(std::ceil(RAYON_POIGNEE)) + 2, yr = int(_rail_y());
    r = gfx::englobant(r, gfx::Rect(px - rayon, yr - rayon, int(largeur) + 2 * rayon + 1, 2 * rayon + 1));
    r = gfx::englobant(r, _rail_rect());
    if (saisie_ouverte()) {
        const gfx::Rect p = _popup_rect();
        r = gfx::englobant(r, gfx::Rect(p.x - 1, p.y - 1, p.w + 2, p.h + 2));
        // The hint under the rail, right-aligned on the entry.
        r = gfx::englobant(r, _rect_indice());
    }
    return r;
}

// Packs the changing state behind the look into one string that can be compared with an earlier
// one. The pointer counts only as on or off the handle, and the ticks only as the caret's phase
// while the entry is open, so plain pointer movement does not alter it.
std::string Curseur::apparence() const {
    const InputState& in = input();
    const bool survol = _rect_poignee().contains(in.mouse_x, in.mouse_y);
    // The value is written with six decimals although the label shows none, because the handle can
    // move while the displayed number stays the same.
    std::string a = gfx::fixe(valeur, 6) + '/' + gfx::fixe(val_max, 6) + '/' + gfx::fixe(pos.x, 2) + ',' +
                    gfx::fixe(pos.y, 2) + '/' + char('0' + (survol || glisse()));
    if (color) a += {'c', char(color->r), char(color->g), char(color->b), char(color->a)};
    if (saisie_ouverte())
        a += "|" + _saisie_texte + char('0' + _saisie_invalide) + char('0' + ((in.ticks % 800) < 400)) +
             char('0' + _saisie_choisie) + std::to_string(_saisie_caret);
    return a;
}

double Curseur::_x_vers_valeur(double mouse_x) const {
    // A pointer beyond either end gives the bound itself, which lets a drag run off the rail. With
    // pos.x at 100, a width of 200 and a range of 0 to 80, x = 150 gives a ratio of 0.25 and a
    // value of 20.
    const double ratio = std::clamp((mouse_x - pos.x) / largeur, 0.0, 1.0);
    return val_min + ratio * (val_max - val_min);
}

double Curseur::valeur_affichee() const { return gfx::arrondi(valeur, 0); }

// One hundredth of the range, rounded to a whole number and never under 1: a range of 250 gives
// 2.5, hence 3, and a range of 40 gives 0.4, hence 1.
double Curseur::pas() const { return std::max(1.0, std::round((val_max - val_min) / 100)); }

gfx::Rect Curseur::_rect_focus() const {
    const double r = RAYON_POIGNEE;
    // An open entry's range hint, under the rail, stays inside the ring.
    const double bas = saisie_ouverte() ? std::max(_rail_y() + r, double(_rect_indice().bottom())) : _rail_y() + r;
    return gfx::Rect::of(pos.x - r, pos.y, largeur + 2 * r, bas - pos.y);
}

std::string Curseur::_texte_indice() const {
    std::string hint = gfx::fixe(val_min, 0) + " \u2013 " + gfx::fixe(val_max, 0) + gfx::unite(unite);
    while (!hint.empty() && hint.back() == ' ') hint.pop_back();
    return hint;
}

gfx::Rect Curseur::_rect_indice() const {
    const gfx::Rect p = _popup_rect();
    const gfx::Point h = gfx::text_size(_font_hint, _texte_indice());
    return gfx::Rect(p.right() - h.x, int(_rail_y() + HAUTEUR_RAIL + 2 * core::u()), h.x, h.y);
}

// Keys for a slider whose entry is closed; returns whether the key was used. It declines while the
// entry is open, when handle_event edits the text with the same keys, and during a drag, when the
// pointer sets the value.
bool Curseur::touche(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || saisie_ouverte() || glisse()) return false;
    const SDL_Keymod mod = SDL_Keymod(e.key.keysym.mod);
    if (mod & KMOD_ALT) return false;
    const double n = (mod & KMOD_SHIFT) ? 10 : 1;
    // Rounds before clamping, so that a bound with decimals can still be reached exactly. With a
    // step of 1, Right takes 12.4 to 13.4 and then to 13.
    const auto decaler = [&](double pas_) {
        valeur = std::clamp(std::round(valeur + pas_ * pas()), val_min, val_max);
    };
    switch (e.key.keysym.sym) {
        case SDLK_LEFT:
        case SDLK_DOWN: decaler(-n); return true;
        case SDLK_RIGHT:
        case SDLK_UP: decaler(n); return true;
        case SDLK_PAGEDOWN: decaler(-10); return true;
        case SDLK_PAGEUP: decaler(10); return true;
        case SDLK_HOME: valeur = val_min; return true;
        case SDLK_END: valeur = val_max; return true;
        case SDLK_BACKSPACE: reinitialiser(); return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Enter also closes the entry, so a key held down would go on repeating here and open
            // it again; repeats are used up without effect.
            if (e.key.repeat) return true;
            if (!(mod & KMOD_CTRL))
                ouvrir_saisie();
            else if (ratio_ini)
                valeur = std::clamp(*ratio_ini * val_max, val_min, val_max);
            else
                reinitialiser();
            return true;
        default: return false;
    }
}

// Nothing is clamped here, so a starting value has to lie within the bounds already.
void Curseur::reinitialiser() { valeur = val_ini ? *val_ini : (val_min + val_max) / 2; }

void Curseur::ouvrir_saisie() { ouvrir_saisie(gfx::fixe(valeur, 0), true); }

void Curseur::ouvrir_saisie(const std::string& texte, bool choisie) {
    // One entry at a time: another one open is concluded first.
    Actif& a = actif();
    // Done while the other slider is still registered in Actif: its text is applied if it reads as
    // a number, and its own closing then clears the slot that this slider takes next.
    if (a.saisie && a.saisie != this) a.saisie->_conclure_saisie();
    a.saisie = this;
    _saisie_texte = texte.substr(0, LONGUEUR_SAISIE_MAX);
    _saisie_caret = _saisie_texte.size();
    _saisie_choisie = choisie && !_saisie_texte.empty();
    _saisie_invalide = false;
}

void Curseur::fermer_saisie() {
    // Only this slider's registration is withdrawn; the text state below is reset in either case.
    if (actif().saisie == this) actif().saisie = nullptr;
    _saisie_texte.clear();
    _saisie_caret = 0;
    _saisie_choisie = false;
    _saisie_invalide = false;
}

void Curseur::_valider_saisie() {
    // "2,5" or "2.5", as typed or as the entry was opened with.
    double v = 0;
    // A text that cannot be read leaves valeur as it was and the entry open, marked invalid. A
    // readable one is brought within the bounds: 250 on a range of 0 to 100 gives 100.
    if (!gfx::lire_nombre(_saisie_texte, v)) {
        _saisie_invalide = true;
        return;
    }
    valeur = std::max(val_min, std::min(val_max, v));
    fermer_saisie();
}

void Curseur::_conclure_saisie() {
    _valider_saisie();
    // Still open means the text was refused: it is dropped and valeur keeps its former number.
    if (saisie_ouverte()) fermer_saisie();
}

// Filters and inserts one character at a time at the caret. Refused characters are skipped and the
// rest still tried, so "1a2" enters as "12", but a full text ends the loop.
void Curseur::_saisir(const char* texte) {
    for (const char* p = texte; *p; ++p) {
        char ch = *p;
        const bool signe = ch == '-', virgule = ch == '.' || ch == ',';
        if (!signe && !virgule && !(ch >= '0' && ch <= '9')) continue;
        // A chosen text gives way to the first character it takes.
        if (_saisie_choisie) {
            // Cleared before the checks below, so that they judge the new text: a minus or a
            // separator in the replaced one no longer counts, nor does its length.
            _saisie_texte.clear();
            _saisie_caret = 0;
            _saisie_choisie = false;
        }
        if (_saisie_texte.size() >= LONGUEUR_SAISIE_MAX) return;
        const bool negatif = !_saisie_texte.empty() && _saisie_texte[0] == '-';
        if (signe) {
            // A minus sign leads, once.
            if (_saisie_caret != 0 || negatif) continue;
        } else if (virgule) {
            // The decimal separator of the typography in force, whichever was typed, once.
            if (_saisie_texte.find_first_of(".,") != std::string::npos) continue;
            ch = gfx::typographie() == gfx::Typographie::Francaise ? ',' : '.';
        }
        if (!signe && _saisie_caret == 0 && negatif) continue;  // nothing before the sign
        _saisie_texte.insert(_saisie_caret, 1, ch);
        ++_saisie_caret;
    }
}

void Curseur::handle_event(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_TEXTINPUT) {
        if (!saisie_ouverte()) return;
        if (e.type == SDL_TEXTINPUT) {
            _saisir(e.text.text);
            return;
        }
        // Reset ahead of the switch because a failed Enter sets it again in _valider_saisie.
        _saisie_invalide = false;
        switch (e.key.keysym.sym) {
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                _valider_saisie();
                break;
            case SDLK_ESCAPE:
                fermer_saisie();
                break;
            case SDLK_BACKSPACE:
            case SDLK_DELETE: {
                const bool arriere = e.key.keysym.sym == SDLK_BACKSPACE;
                // Either key removes a chosen text whole, wherever the caret stands.
                if (_saisie_choisie) {
                    _saisie_texte.clear();
                    _saisie_caret = 0;
                } else if (arriere && _saisie_caret > 0) {
                    _saisie_texte.erase(--_saisie_caret, 1);
                } else if (!arriere && _saisie_caret < _saisie_texte.size()) {
                    _saisie_texte.erase(_saisie_caret, 1);
                }
                _saisie_choisie = false;
                break;
            }
            // From a chosen text, Left goes to its start and Right to its end.
            case SDLK_LEFT:
                // The comparison is worth 0 or 1, so the caret stops at 0 instead of going below
                // it; Right stops at the end in the same way.
                _saisie_caret = _saisie_choisie ? 0 : _saisie_caret - (_saisie_caret > 0);
                _saisie_choisie = false;
                break;
            case SDLK_RIGHT:
                _saisie_caret = _saisie_choisie ? _saisie_texte.size() : _saisie_caret + (_saisie_caret < _saisie_texte.size());
                _saisie_choisie = false;
                break;
            case SDLK_HOME:
                _saisie_caret = 0;
                _saisie_choisie = false;
                break;
            case SDLK_END:
                _saisie_caret = _saisie_texte.size();
                _saisie_choisie = false;
                break;
            default:
                break;
        }
        return;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_RIGHT) {
        if (_zone_pression(e.button.x, e.button.y, SDL_BUTTON_RIGHT)) ouvrir_saisie();
        return;
    }
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        const int x = e.button.x, y = e.button.y;
        // Closes without applying the text. It comes before the zone test, so that a press away
        // from the handle and rail closes the entry as well.
        if (saisie_ouverte() && !_popup_rect().contains(x, y)) fermer_saisie();
        if (!_zone_pression(x, y, SDL_BUTTON_LEFT)) return;
        const InputState& in = input();
        const std::uint32_t now = in.ticks;
        // The first click has already moved the value, unless Ctrl was held, and the second one
        // replaces it with the ratio or the starting value. A third quick click counts as another
        // double click, since the time is stored in both branches.
        if (now - _last_click_time < DOUBLE_CLIC_MS) {
            if (in.ctrl && ratio_ini)
                valeur = std::clamp(*ratio_ini * val_max, val_min, val_max);
            else
                reinitialiser();
            // Without this, a drag left from the first click would let the next pointer movement
            // overwrite the value just restored.
            if (glisse()) actif().glisse = nullptr;
        } else {
            // The drag begins even with Ctrl held; only the jump to the pointer is left out, and
            // the next movement will set the value.
            actif().glisse = this;
            if (!in.ctrl) valeur = _x_vers_valeur(x);
        }
        _last_click_time = now;
        return;
    }
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
        // No position test: the release ends the drag wherever the pointer is.
        if (glisse()) actif().glisse = nullptr;
        return;
    }
    if (e.type == SDL_MOUSEMOTION && glisse()) valeur = _x_vers_valeur(e.motion.x);
}

bool Curseur::_zone_pression(int x, int y, int button) const {
    if (_rect_poignee().contains(x, y) || _rail_rect().contains(x, y)) return true;
    // The entry's area is where the value is written, so a right press on that number opens the
    // entry even while it is closed.
    return button == SDL_BUTTON_RIGHT && _popup_rect().contains(x, y);
}

double Curseur::_distance_poignee(int x, int y) const {
    const double dx = x - _poignee_x(), dy = y - _rail_y();
    // Left squared, which is enough for comparing: offsets of 3 and 4 give 25.
    return dx * dx + dy * dy;
}

void Curseur::_pression_ailleurs(const SDL_Event& e, bool ouvre_une_saisie) {
    if (!saisie_ouverte()) return;
    // Three outcomes for an open entry when the press is not this slider's: a right press that
    // opens another entry applies the text, a left press outside the entry abandons it, and any
    // other press leaves it open.
    if (ouvre_une_saisie)
        _conclure_saisie();
    else if (e.button.button == SDL_BUTTON_LEFT && !_popup_rect().contains(e.button.x, e.button.y))
        fermer_saisie();
}

void distribuer_evenement(const std::vector<Curseur*>& curseurs, const SDL_Event& e) {
    if (e.type != SDL_MOUSEBUTTONDOWN) {
        for (Curseur* c : curseurs) c->handle_event(e);
        return;
    }
    const int x = e.button.x, y = e.button.y;
    Curseur* preneur = nullptr;
    double meilleure = 0;
    for (Curseur* c : curseurs) {
        if (!c->_zone_pression(x, y, e.button.button)) continue;
        const double d = c->_distance_poignee(x, y);
        // Where zones overlap, the nearest handle wins; at equal distance the slider listed first
        // keeps the press.
        if (!preneur || d < meilleure) {
            preneur = c;
            meilleure = d;
        }
    }
    const bool ouvre = preneur && e.button.button == SDL_BUTTON_RIGHT;
    // The others settle their entries before the taker acts, so that it finds the shared entry
    // slot already released when it opens its own.
    for (Curseur* c : curseurs)
        if (c != preneur) c->_pression_ailleurs(e, ouvre);
    if (preneur) preneur->handle_event(e);
}

void Curseur::draw(gfx::Image& surface) const {
    const InputState& in = input();
    const bool hovered = _rect_poignee().contains(in.mouse_x, in.mouse_y);
    const bool vif = hovered || glisse();
    // A set color overrides the hover and drag shades for the handle, the rail and the text alike.
    const core::Couleur c_poignee = color ? *color : (vif ? COULEUR_POIGNEE_SURVOL : COULEUR_POIGNEE);
    const core::Couleur c_rail = color ? *color : (vif ? COULEUR_RAIL_SURVOL : COULEUR_POIGNEE);
    const core::Couleur c_texte = color ? *color : COULEUR_TEXTE;

    // Its name and value stand within its width.
    const gfx::Salle salle(gfx::Rect(int(pos.x), int(pos.y), int(largeur), 0));
    gfx::draw_text(surface, _font_label, nom, int(pos.x), int(pos.y), c_texte);
    // With pour_image set, the plain value is drawn even if the entry is open.
    if (saisie_ouverte() && !in.pour_image) {
        _draw_popup(surface);
    } else {
        const std::string v = gfx::fixe(valeur, 0) + gfx::unite(unite);
        const int w = gfx::text_size(_font_value, v).x;
        gfx::draw_text(surface, _font_value, v, int(pos.x + largeur - w), int(pos.y), c_texte);
    }
    // The handle's centre sits on the pixel grid line the rail is centred on.
    gfx::fill_circle_smooth(surface, _poignee_x() + 0.5, _rail_y() + 0.5, RAYON_POIGNEE, c_poignee);
    gfx::fill_rounded_rect(surface, _rail_rect(), c_rail, int(HAUTEUR_RAIL / 2));
}

void Curseur::_draw_popup(gfx::Image& surface) const {
    const gfx::Rect r = _popup_rect();
    gfx::draw_panel(surface, r, COULEUR_POPUP_BG, _saisie_invalide ? COULEUR_POPUP_ERR : COULEUR_POPUP_BORD,
                    int(4 * core::u()));
    // The text, highlighted when chosen, and the caret blinking where it stands.
    const int th = gfx::text_size(_font_popup, "0|").y, x = int(r.x + PADDING_POPUP), y = r.y + (r.h - th) / 2;
    // Painted before the text, which would otherwise be covered by the highlight.
    if (_saisie_choisie) {
        const int w = gfx::text_size(_font_popup, _saisie_texte).x;
        gfx::fill_rect(surface, gfx::Rect(x - int(2 * core::u()), y, w + int(4 * core::u()), th), core::palette::BOUTON_ACTIF);
    }
    gfx::draw_text(surface, _font_popup, _saisie_texte, x, y, COULEUR_POPUP_TEXTE);
    if ((input().ticks % 800) < 400) {
        // Measures only the text ahead of the caret, then shifts the bar left by half its width so
        // that it is centred on the gap between two characters.
        const int xc = x + gfx::text_size(_font_popup, _saisie_texte.substr(0, _saisie_caret)).x;
        gfx::draw_text(surface, _font_popup, "|", xc - gfx::text_size(_font_popup, "|").x / 2, y, COULEUR_POPUP_TEXTE);
    }

    const gfx::Rect h = _rect_indice();
    gfx::draw_text(surface, _font_hint, _texte_indice(), h.x, h.y, COULEUR_POPUP_HINT);
}

}  // namespace widgets
