#include "support/Maquetacion.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace testing_support {
namespace {

using engine::Rect;

// A text's line box holds the font's ascent and descent; the letters take less of it. Collisions are
// judged on the letters' band, so two labels whose line boxes only touch do not count.
constexpr float kRecorteArriba = 0.16f, kRecorteAbajo = 0.08f;
constexpr float kHolgura = 3.f;         // pixels of slack for rounding
constexpr float kMargenPantalla = 8.f;  // pixels a text keeps clear of the screen's edge
// WCAG AA: 4.5:1, or 3:1 for large text (bold from 14 pt, about 18.7 px).
constexpr double kContrasteNormal = 4.5, kContrasteGrande = 3.0;
constexpr float kTextoGrande = 18.7f;

struct Pieza {
    const engine::UIDrawn* d;
    const engine::Text* texto;
    const engine::Image* imagen;
    std::size_t orden;
};

float Alfa(const engine::Graphic& g) {
    return g.GetColor().a * g.StateTint().a;
}

bool Vacio(const Rect& r) {
    return r.width < 1.f || r.height < 1.f;
}

Rect Letras(const Rect& r) {
    return {r.x, r.y + r.height * kRecorteAbajo, r.width, r.height * (1.f - kRecorteAbajo - kRecorteArriba)};
}

Rect Interseccion(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Choca(const Rect& a, const Rect& b) {
    const Rect i = Interseccion(a, b);
    return i.width > kHolgura && i.height > kHolgura;
}

bool Dentro(const Rect& interior, const Rect& exterior, float holgura = kHolgura) {
    return interior.x >= exterior.x - holgura && interior.y >= exterior.y - holgura &&
           interior.x + interior.width <= exterior.x + exterior.width + holgura &&
           interior.y + interior.height <= exterior.y + exterior.height + holgura;
}

// Where a picture can hold a text: a nine-slice panel's inside, clear of the drawn part of its frame
// (a little over half the slice border; the rest is shadow).
Rect Interior(const Pieza& p, float escala) {
    Rect r = p.d->box;
    if (!p.imagen || p.imagen->Type() != engine::ImageType::Sliced || !p.imagen->GetSprite()) return r;
    const engine::Sprite& s = *p.imagen->GetSprite();
    const float k = 0.55f * escala * 100.f / s.PixelsPerUnit();
    const engine::Vec4 b = s.Border();
    r.x += b.x * k;
    r.y += b.y * k;
    r.width -= (b.x + b.z) * k;
    r.height -= (b.y + b.w) * k;
    return r;
}

// The menus' drifting backdrop layers: scenery, like the backdrop itself.
bool DeFondo(const engine::Graphic& g) {
    for (const engine::Transform* t = &g.transform(); t; t = t->Parent())
        if (t->Owner().Name() == "Nubes" || t->Owner().Name() == "Fondo") return true;
    return false;
}

bool Desciende(const engine::Graphic& g, const engine::GameObject& raiz) {
    for (const engine::Transform* t = &g.transform(); t; t = t->Parent())
        if (&t->Owner() == &raiz) return true;
    return false;
}

// A text's drop shadow is part of the text's look, not a text to read.
bool Sombra(const engine::Text& t) {
    return t.gameObject().Name().find("Sombra") != std::string::npos;
}

std::string Nombre(const engine::Graphic& g) {
    std::string n = g.gameObject().Name();
    if (const engine::Transform* p = g.transform().Parent()) n = p->Owner().Name() + "/" + n;
    if (const auto* t = dynamic_cast<const engine::Text*>(&g)) n += " '" + t->GetText() + "'";
    return n;
}

double Luminancia(engine::Color c) {
    auto canal = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.r) + 0.7152 * canal(c.g) + 0.0722 * canal(c.b);
}

// The contrast most of the text's letters get: the tenth percentile over the pixels behind them.
double ContrasteDetras(const engine::Text& t, const Rect& letras, const engine::ImageRGBA& fondo) {
    const engine::Color c = t.GetColor();
    const float a = std::clamp(Alfa(t), 0.f, 1.f);
    std::vector<double> valores;
    const float paso = std::max(2.f, std::sqrt(letras.width * letras.height / 600.f));
    for (float y = letras.y + paso / 2; y < letras.y + letras.height; y += paso)
        for (float x = letras.x + paso / 2; x < letras.x + letras.width; x += paso) {
            const engine::Color b = fondo.At(static_cast<int>(x), static_cast<int>(y));
            const engine::Color encima{c.r * a + b.r * (1 - a), c.g * a + b.g * (1 - a),
                                       c.b * a + b.b * (1 - a), 1};
            valores.push_back(Contraste(encima, b));
        }
    if (valores.empty()) return 21.0;
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 10];
}

}  // namespace

double Contraste(engine::Color a, engine::Color b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<std::string> RevisarMaquetacion(const engine::ImageRGBA& sinTextos) {
    const std::vector<engine::UIDrawn> dibujados = engine::UI::Drawn();
    const float escala = static_cast<float>(sinTextos.height) / 1080.f;
    const Rect pantalla{0, 0, static_cast<float>(sinTextos.width), static_cast<float>(sinTextos.height)};
    std::vector<Pieza> piezas;
    for (std::size_t i = 0; i < dibujados.size(); ++i) {
        const engine::UIDrawn& d = dibujados[i];
        if (Alfa(*d.graphic) < 0.05f || Vacio(d.box)) continue;
        const auto* t = dynamic_cast<const engine::Text*>(d.graphic);
        if (t && (t->GetText().empty() || Sombra(*t))) continue;
        if (!t && DeFondo(*d.graphic)) continue;
        // Parked off screen until it slides in.
        if (Interseccion(d.box, pantalla).width < 1.f || Interseccion(d.box, pantalla).height < 1.f) continue;
        piezas.push_back({&d, t, dynamic_cast<const engine::Image*>(d.graphic), i});
    }
    // A picture over the whole screen is the backdrop or the veil of a panel: what it covers is out of
    // play, and it holds every text on it.
    auto cubreTodo = [&](const Pieza& p) { return !p.texto && Dentro(pantalla, p.d->box, 0.f); };

    std::vector<std::string> fallos;
    auto fallo = [&](const Pieza& t, const std::string& que) {
        fallos.push_back(Nombre(*t.d->graphic) + ": " + que);
    };
    for (const Pieza& t : piezas) {
        if (!t.texto) continue;
        // The last veil drawn over the text, if any: what it dims is out of play, but what is drawn above
        // the veil still must not cross it.
        std::size_t velo = 0;
        for (const Pieza& p : piezas)
            if (p.orden > t.orden && cubreTodo(p) && Alfa(*p.d->graphic) > 0.3f)
                velo = std::max(velo, p.orden);
        const bool tapado = velo > 0;
        const Rect caja = t.d->box, letras = Letras(caja);
        const Rect margen{kMargenPantalla, kMargenPantalla, pantalla.width - 2 * kMargenPantalla,
                          pantalla.height - 2 * kMargenPantalla};
        // Even under a veil a text shows: cut by the screen's edge it reads as a stray piece.
        if (!Dentro(letras, margen, 0.f)) fallo(t, "cut by or touching the screen's edge");
        if (tapado) {
            // The veil's own screen (the veil's object, or its parent when the veil is a bare layer) is
            // the modal content above it; anything else crossing the dimmed text is a fault.
            const engine::GameObject& v = dibujados[velo].graphic->gameObject();
            const engine::GameObject& modal = v.transform().Children().empty() && v.transform().Parent()
                                                  ? v.transform().Parent()->Owner()
                                                  : v;
            for (const Pieza& p : piezas)
                if (p.orden > velo && !cubreTodo(p) && !Desciende(*p.d->graphic, modal) &&
                    Choca(letras, p.d->box))
                    fallo(t, "under a veil, crossed by " + Nombre(*p.d->graphic));
            continue;
        }
        std::ostringstream tam;
        tam << static_cast<int>(caja.width) << "x" << static_cast<int>(caja.height) << " px";
        // An outline may stand out of the rectangle by its own width.
        const float contornoPx = t.texto->OutlineWidth() * escala;
        if (!Dentro(Letras(caja), t.d->rect, kHolgura + contornoPx))
            fallo(t, "its lines (" + tam.str() + ") overflow its rectangle");
        for (const Pieza& p : piezas) {
            if (&p == &t || cubreTodo(p) || !Choca(letras, p.d->box)) continue;
            if (p.texto) {
                if (p.orden > t.orden && Choca(letras, Letras(p.d->box)))
                    fallo(t, "overlaps the text " + Nombre(*p.d->graphic));
                continue;
            }
            if (p.orden > t.orden) {
                fallo(t, "drawn over by " + Nombre(*p.d->graphic));
                continue;
            }
            // A text on a badge or a plate that lies on the picture stands on that, not on the picture.
            const bool sobreOtra = std::any_of(piezas.begin(), piezas.end(), [&](const Pieza& q) {
                return !q.texto && q.orden > p.orden && q.orden < t.orden &&
                       Dentro(letras, Interior(q, escala));
            });
            if (!sobreOtra && !Dentro(letras, Interior(p, escala)))
                fallo(t, "half over the picture " + Nombre(*p.d->graphic));
        }
        const float px = t.texto->FontSize() * escala;
        const double minimo = px >= kTextoGrande ? kContrasteGrande : kContrasteNormal;
        const bool contorno = t.texto->OutlineWidth() > 0.f && t.texto->OutlineColor().a > 0.5f;
        // Only what is on screen is behind it (the part off the edge is reported above).
        const double contraste = contorno
                                     ? Contraste(t.texto->GetColor(), t.texto->OutlineColor())
                                     : ContrasteDetras(*t.texto, Interseccion(letras, pantalla), sinTextos);
        if (contraste < minimo) {
            std::ostringstream s;
            s.precision(2);
            s << std::fixed << "contrast " << contraste << ":1 against what is behind it, under " << minimo
              << ":1";
            fallo(t, s.str());
        }
    }
    return fallos;
}

}  // namespace testing_support
