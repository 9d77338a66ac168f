#include "gameplay/PlantillasHud.h"

#include "core/Textos.h"
#include "core/TipoDeJuego.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "gameplay/TarjetasAyuda.h"
#include "gameplay/UIManagerJuego.h"
#include "hud/HudCoins.h"
#include "hud/HudColeccionables.h"
#include "hud/HudEnemigos.h"
#include "hud/HudEstrellas.h"
#include "hud/HudPoderes.h"
#include "hud/HudScore.h"

namespace Juego1 {

// Side margin as a step, not a ramp: the result is either 0 or the full kMargenSeguro. Only the
// ratio counts, so 1920 by 1080 and 1280 by 720 both compare 1.78 with kAspectoSinMargen and get
// the same answer.
float MargenSeguro(float ancho, float alto) {
    // The height test comes first so that a canvas with no height yet gives no margin instead of a
    // division by zero. A ratio exactly at the limit also gets none.
    if (alto <= 0.f || ancho / alto <= kAspectoSinMargen) return 0.f;
    return kMargenSeguro;
}

namespace {

using engine::Vec2;

using Caja = engine::UIBox;  // anchor, pivot, position, size

// The braces at the call sites fill a Caja in the order anchor, pivot, position, size. Positions
// are measured from the anchor to the pivot with y pointing up, so elements hung from the top edge
// have negative y.
engine::RectTransform& Elemento(engine::GameObject& padre, const char* nombre, const Caja& c) {
    return engine::CreateUIElement(padre, nombre, c);
}

// Takes the bare picture name: with carpeta "assets", "moneda" becomes
// "assets/sprites/ui/moneda.svg". Art from other folders, such as the enemy's face, has to call
// Sprite::Load itself.
const engine::Sprite* Ui(const std::string& carpeta, const std::string& nombre) {
    return engine::Sprite::Load(carpeta + "/sprites/ui/" + nombre + ".svg");
}

engine::Image& Imagen(engine::RectTransform& r, const engine::Sprite* sprite) {
    return engine::AddImage(r, sprite);
}

engine::Text& Texto(engine::RectTransform& r, const std::string& texto, float tamano,
                    engine::TextAlignment alineacion = engine::TextAlignment::MiddleCenter) {
    return engine::AddLabel(r, texto, tamano, alineacion);
}

// Text on the cream panels.
constexpr engine::Color kTintaPanel{0.27f, 0.17f, 0.09f, 1.f};
// Around white text on coloured buttons and badges.
constexpr engine::Color kContorno{0.12f, 0.07f, 0.04f, 0.9f};

// The current game's panel: game 1's blue frame, game 2's terracotta one.
const char* PanelJuego() {
    return TipoDeJuego::TipoDeJuegoIndex() == 1 ? "panel_desierto" : "panel";
}

engine::Text& TextoPanel(engine::RectTransform& r, const std::string& texto, float tamano) {
    engine::Text& t = Texto(r, texto, tamano);
    t.SetColor(kTintaPanel);
    return t;
}

engine::Button& Boton(engine::GameObject& padre, const char* nombre, const Caja& c,
                      const engine::Sprite* sprite) {
    return engine::CreateButton(padre, nombre, c, sprite);
}

// The level behind a panel is dimmed by a veil far larger than any screen, drawn first in the panel.
constexpr engine::Color kVelo{0.04f, 0.06f, 0.12f, 0.55f};
constexpr Caja kCajaVelo{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {12000.f, 12000.f}};
constexpr engine::Color kPlacaOscura{0.08f, 0.14f, 0.26f, 0.97f};
constexpr engine::Color kTintaRecord{0.86f, 0.3f, 0.08f, 1.f};
constexpr engine::Color kTintaBanner{1.f, 0.84f, 0.25f, 1.f};

// Dark backing for white text, made from the same "panel" picture as the cream panels and told
// apart only by its tint. It is added before the text it backs, so that the text is drawn over it.
engine::Image& PlacaOscura(engine::RectTransform& r, const std::string& a) {
    engine::Image& placa = Imagen(r, Ui(a, "panel"));
    // Slicing keeps the rounded corners in shape while the middle stretches; with the aspect
    // released as well, one picture fits boxes as different as 230 by 58 and 600 by 124.
    placa.SetType(engine::ImageType::Sliced);
    placa.SetPreserveAspect(false);
    placa.SetColor(kPlacaOscura);
    // The plate is decoration, so it must not take a touch meant for whatever is under it.
    placa.SetRaycastTarget(false);
    return placa;
}

// A word under a round button on a dark plate, so the button says what it does on any background.
constexpr Caja kCajaEtiqueta{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -112.f}, {230.f, 58.f}};
constexpr float kTamanoEtiqueta = 38.f;

void Etiqueta(engine::GameObject& boton, const std::string& texto, const std::string& a) {
    engine::RectTransform& r = Elemento(boton, "Etiqueta", kCajaEtiqueta);
    PlacaOscura(r, a);
    Texto(r, texto, kTamanoEtiqueta).SetRaycastTarget(false);
}

// A stretched element inset from the screen's sides by the safe margin; the corner HUD hangs in it.
engine::RectTransform& ZonaSegura(engine::GameObject& canvas, const char* nombre) {
    engine::RectTransform& r = engine::CreateStretchedElement(canvas, nombre);
    // The canvas size is read once, here. An object without a Canvas component is treated as 1920
    // by 1080, and a later change of size does not move the margin by itself.
    const engine::Canvas* c = canvas.GetComponent<engine::Canvas>();
    const engine::Vec2 lienzo = c ? c->Size() : engine::Vec2{1920.f, 1080.f};
    // On a stretched element the size delta is added to the parent's size, so minus twice the
    // margin takes one margin off each side. The height delta of 0 keeps the full height.
    r.SetSizeDelta({-2.f * MargenSeguro(lienzo.x, lienzo.y), 0.f});
    return r;
}

// A cream panel, part of the HUD: the level stays in view and in play around it.
engine::RectTransform& PanelHud(engine::GameObject& padre, const char* nombre, const Caja& c,
                                const std::string& a) {
    engine::RectTransform& r = Elemento(padre, nombre, c);
    engine::Image& fondo =
        Imagen(engine::CreateStretchedElement(r.gameObject(), "Fondo"), Ui(a, PanelJuego()));
    fondo.SetType(engine::ImageType::Sliced);
    fondo.SetPreserveAspect(false);
    fondo.SetRaycastTarget(false);
    return r;
}

// A cream panel over a veil that dims (and holds back touches on) the level behind it: the pause, win and
// lose panels.
engine::RectTransform& Panel(engine::GameObject& padre, const char* nombre, const Caja& c,
                             const std::string& a) {
    engine::RectTransform& r = PanelHud(padre, nombre, c, a);
    engine::Image& velo = Imagen(Elemento(r.gameObject(), "Velo", kCajaVelo), nullptr);
    velo.SetColor(kVelo);
    velo.transform().SetSiblingIndex(0);
    return r;
}

constexpr float kBoton = 160.f;
// Power button n's icon, by power index: the trajectory laser, the enlarged character, low gravity.
constexpr const char* kIconosPoder[3] = {"poder_laser", "poder_agrandar", "poder_gravedad"};
constexpr Vec2 kTamanoBoton{kBoton, kBoton};
constexpr Vec2 kTamanoPoder{120.f, 120.f};
constexpr Vec2 kTamanoPanel{900.f, 640.f};
// Clear of the restart button below and the wallet bar above.
constexpr Vec2 kTamanoPanelPerdiste{900.f, 580.f};
constexpr Vec2 kTamanoPanelGanaste{900.f, 640.f};
// The powers bar's plate: a light veil, so the ground shows through.
constexpr engine::Color kPlacaPoderes{0.1f, 0.2f, 0.35f, 0.45f};

// A text's box and its font size.
struct Rotulo {
    Caja caja;
    float tamano = 0.f;
};

engine::Text& TextoEn(engine::GameObject& padre, const char* nombre, const Rotulo& r,
                      const std::string& texto,
                      engine::TextAlignment alineacion = engine::TextAlignment::MiddleCenter) {
    return Texto(Elemento(padre, nombre, r.caja), texto, r.tamano, alineacion);
}

engine::Text& TextoPanelEn(engine::GameObject& padre, const char* nombre, const Rotulo& r,
                           const std::string& texto) {
    return TextoPanel(Elemento(padre, nombre, r.caja), texto, r.tamano);
}

// The top of the screen, inside the safe zone: the score and level plate on the left (waiting off screen
// until the HUD slides in), room for the counters on the right, and the pause button in the corner.
struct CajasArriba {
    Caja izquierda, placa;
    Rotulo score, nivel;
    Caja derecha, botones, pausa;
};
constexpr CajasArriba kArriba{
    .izquierda = {{0, 1}, {0, 1}, {kEsperaHudIzquierda, 0.f}, {700.f, 180.f}},
    .placa = {{0, 1}, {0, 1}, {20.f, -14.f}, {400.f, 150.f}},
    .score = {.caja = {{0, 1}, {0, 1}, {48.f, -24.f}, {344.f, 76.f}}, .tamano = 62.f},
    .nivel = {.caja = {{0, 1}, {0, 1}, {48.f, -100.f}, {344.f, 50.f}}, .tamano = 38.f},
    // Stops short of the pause button.
    .derecha = {{1, 1}, {1, 1}, {700.f, 0.f}, {520.f, 180.f}},
    .botones = {{1, 1}, {1, 1}, {-10.f, -10.f}, kTamanoBoton},
    .pausa = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTamanoBoton},
};

// The first-time explanation card: under the top HUD, over the sky.
struct CajasTarjeta {
    Caja tarjeta, imagen;
    Rotulo titulo, texto;
};
constexpr CajasTarjeta kTarjeta{
    .tarjeta = {{0.5f, 1}, {0.5f, 1}, {0.f, -210.f}, {1000.f, 150.f}},
    .imagen = {{0, 0.5f}, {0, 0.5f}, {28.f, 0.f}, {120.f, 120.f}},
    .titulo = {.caja = {{0, 0.5f}, {0, 0.5f}, {170.f, 30.f}, {800.f, 60.f}}, .tamano = 46.f},
    .texto = {.caja = {{0, 0.5f}, {0, 0.5f}, {170.f, -30.f}, {800.f, 56.f}}, .tamano = 30.f},
};

struct CajasPausa {
    Caja panel;
    Rotulo titulo;
    Caja reanudar, reiniciar, salir;
};
constexpr CajasPausa kPausa{
    .panel = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTamanoPanel},
    .titulo = {.caja = {{0.5f, 1}, {0.5f, 1}, {0.f, -90.f}, {760.f, 100.f}}, .tamano = 80.f},
    .reanudar = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -30.f}, kTamanoBoton},
    .reiniciar = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-250.f, -30.f}, kTamanoBoton},
    .salir = {{0.5f, 0.5f}, {0.5f, 0.5f}, {250.f, -30.f}, kTamanoBoton},
};

// The results panel. The middle star stands higher; each star's empty and full images share its box.
struct CajasGanaste {
    Caja panel;
    Rotulo titulo;
    std::array<Caja, 3> estrellas;
    Rotulo score;
    Caja premio, moneda;
    Rotulo monedas, record;
};
constexpr Vec2 kTamanoEstrella{140.f, 140.f};
constexpr CajasGanaste kGanaste{
    .panel = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 55.f}, kTamanoPanelGanaste},
    .titulo = {.caja = {{0.5f, 1}, {0.5f, 1}, {0.f, -50.f}, {760.f, 96.f}}, .tamano = 64.f},
    .estrellas = {{{{0.5f, 0.5f}, {0.5f, 0.5f}, {-200.f, 75.f}, kTamanoEstrella},
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 95.f}, kTamanoEstrella},
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {200.f, 75.f}, kTamanoEstrella}}},
    .score = {.caja = {{0.5f, 0}, {0.5f, 0}, {0.f, 252.f}, {760.f, 90.f}}, .tamano = 76.f},
    .premio = {{0.5f, 0}, {0.5f, 0}, {-170.f, 158.f}, {300.f, 80.f}},
    .moneda = {{0, 0.5f}, {0, 0.5f}, {30.f, 0.f}, {72.f, 72.f}},
    .monedas = {.caja = {{0, 0.5f}, {0, 0.5f}, {118.f, 0.f}, {170.f, 76.f}}, .tamano = 58.f},
    .record = {.caja = {{0.5f, 0}, {0.5f, 0}, {170.f, 158.f}, {420.f, 80.f}}, .tamano = 44.f},
};

// The lose panel waits above the screen until it slides down.
struct CajasPerdiste {
    Caja panel;
    Rotulo titulo, score, enemigos;
};
constexpr CajasPerdiste kPerdiste{
    .panel = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, kTamanoPanelPerdiste.y}, kTamanoPanelPerdiste},
    .titulo = {.caja = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 140.f}, {760.f, 110.f}}, .tamano = 68.f},
    .score = {.caja = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 10.f}, {760.f, 90.f}}, .tamano = 60.f},
    .enemigos = {.caja = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -100.f}, {760.f, 80.f}}, .tamano = 50.f},
};

// The win moment's banner: over the level's upper middle, clear of the structure's usual height.
struct CajasBanner {
    Caja banner;
    Rotulo texto;
};
constexpr CajasBanner kBanner{
    .banner = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 80.f}, {820.f, 170.f}},
    .texto = {.caja = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 4.f}, {760.f, 140.f}}, .tamano = 104.f},
};

// The end-of-level buttons at their authored rest positions, off screen until they slide in.
struct CajasFinNivel {
    Caja siguienteNivel, siguiente, reiniciar, salir;
};
constexpr CajasFinNivel kFinNivel{
    .siguienteNivel = {{1, 0.5f}, {1, 0.5f}, {400.f, -380.f}, kTamanoBoton},
    .siguiente = {{1, 0.5f}, {1, 0.5f}, {400.f, -380.f}, kTamanoBoton},
    .reiniciar = {{0.5f, 0}, {0.5f, 0}, {0.f, -300.f}, kTamanoBoton},
    .salir = {{0, 0.5f}, {0, 0.5f}, {-400.f, -380.f}, kTamanoBoton},
};

// The wallet bar, hung from a screen-wide parent at the top.
struct CajasCoins {
    Caja padre, barra, placa, moneda;
    Rotulo monedas;
    Caja diamante;
    Rotulo diamantes;
};
constexpr CajasCoins kCoins{
    .padre = {{0.5f, 1}, {0.5f, 1}, {}, {1920.f, 400.f}},
    .barra = {{0.5f, 1}, {0.5f, 1}, {}, {640.f, 140.f}},
    .placa = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -6.f}, {600.f, 124.f}},
    .moneda = {{0, 0.5f}, {0.5f, 0.5f}, {80.f, 0.f}, {110.f, 110.f}},
    .monedas = {.caja = {{0, 0.5f}, {0, 0.5f}, {150.f, 0.f}, {180.f, 90.f}}, .tamano = 60.f},
    .diamante = {{0.5f, 0.5f}, {0.5f, 0.5f}, {110.f, 0.f}, {110.f, 110.f}},
    .diamantes = {.caja = {{0.5f, 0.5f}, {0, 0.5f}, {180.f, 0.f}, {140.f, 90.f}}, .tamano = 60.f},
};

// The powers bar: centred at the bottom, below the screen until a character sits in the slingshot; three
// power buttons in a row, each with a count badge, then the shop button with its "+".
struct CajasPoderes {
    Caja barra, placa;
    std::array<Caja, 3> botones;
    Rotulo insignia;
    float contornoInsignia = 0.f;
    Caja tienda;
    Rotulo mas;
    float contornoMas = 0.f;
};
constexpr CajasPoderes kPoderes{
    .barra = {{0.5f, 0}, {0.5f, 0}, {0.f, -300.f}, {620.f, 170.f}},
    .placa = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {620.f, 170.f}},
    .botones = {{{{0, 0.5f}, {0, 0.5f}, {20.f, 0.f}, kTamanoPoder},
                 {{0, 0.5f}, {0, 0.5f}, {170.f, 0.f}, kTamanoPoder},
                 {{0, 0.5f}, {0, 0.5f}, {320.f, 0.f}, kTamanoPoder}}},
    .insignia = {.caja = {{1, 0}, {0.5f, 0.5f}, {-12.f, 14.f}, {64.f, 64.f}}, .tamano = 40.f},
    .contornoInsignia = 3.f,
    .tienda = {{0, 0.5f}, {0, 0.5f}, {480.f, 0.f}, kTamanoPoder},
    .mas = {.caja = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.f, 100.f}}, .tamano = 90.f},
    .contornoMas = 4.f,
};

// The enemy counter beside the score, on a plate like the score's (the top right stays clear for the
// sky's sun and the pause button): an enemy's face and the number still alive. The collectible panel
// waits off the right edge until a win completes the level's set.
struct CajasContadores {
    Caja placaEnemigos, caraEnemigo;
    Rotulo enemigos;
    Caja coleccionables, caramelo;
    Rotulo cantidadColeccionables;
};
constexpr CajasContadores kContadores{
    .placaEnemigos = {{0, 1}, {0, 1}, {436.f, -14.f}, {250.f, 150.f}},
    .caraEnemigo = {{0, 1}, {0, 1}, {452.f, -29.f}, {120.f, 120.f}},
    .enemigos = {.caja = {{0, 1}, {0, 1}, {576.f, -34.f}, {96.f, 110.f}}, .tamano = 76.f},
    .coleccionables = {{1, 0.7f}, {0.5f, 0.5f}, {HudColeccionables::kXEspera, 0.f}, {260.f, 150.f}},
    .caramelo = {{0, 0.5f}, {0, 0.5f}, {20.f, 0.f}, {100.f, 100.f}},
    .cantidadColeccionables = {.caja = {{1, 0.5f}, {1, 0.5f}, {-20.f, 0.f}, {130.f, 90.f}}, .tamano = 56.f},
};

void Escalar(engine::RectTransform& r, float escala) {
    r.transform().SetLocalScale({escala, escala, 1.f});
}

void ConstruirArriba(HudJuegoUI& hud, engine::GameObject& zona, const std::string& a, float escalaHud) {
    const CajasArriba& k = kArriba;
    // The score and the level on a compact opaque plate: weather and clouds stay behind it.
    engine::RectTransform& izq = Elemento(zona, "HudArribaIzquierda", k.izquierda);
    hud.hudArribaIzquierda = &izq;
    Escalar(izq, escalaHud);
    PlacaOscura(Elemento(izq.gameObject(), "PlacaHud", k.placa), a);
    hud.textoScore =
        &TextoEn(izq.gameObject(), "TextoScore", k.score, "0", engine::TextAlignment::MiddleLeft);
    hud.textoMapaNivel =
        &TextoEn(izq.gameObject(), "TextoMapaNivel", k.nivel, "", engine::TextAlignment::MiddleLeft);

    hud.hudArribaDerecha = &Elemento(zona, "HudArribaDerecha", k.derecha);
    Escalar(*hud.hudArribaDerecha, escalaHud);

    engine::RectTransform& botones = Elemento(zona, "HudBotones", k.botones);
    hud.hudBotones = &botones.gameObject();
    hud.botonPausa = &Boton(botones.gameObject(), "BotonPausa", k.pausa, Ui(a, "boton_pausa"));
}

// Below the panels, whose veils dim it.
void ConstruirTarjeta(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    const CajasTarjeta& k = kTarjeta;
    engine::RectTransform& tarjeta = Elemento(canvas, "TarjetaAyuda", k.tarjeta);
    PlacaOscura(tarjeta, a);
    hud.imagenTarjeta = &Imagen(Elemento(tarjeta.gameObject(), "Imagen", k.imagen), nullptr);
    hud.imagenTarjeta->SetRaycastTarget(false);
    hud.tituloTarjeta =
        &TextoEn(tarjeta.gameObject(), "Titulo", k.titulo, "", engine::TextAlignment::MiddleLeft);
    hud.tituloTarjeta->SetColor(kTintaBanner);
    hud.tituloTarjeta->SetRaycastTarget(false);
    hud.textoTarjeta =
        &TextoEn(tarjeta.gameObject(), "Texto", k.texto, "", engine::TextAlignment::MiddleLeft);
    hud.textoTarjeta->SetRaycastTarget(false);
    hud.tarjetaAyuda = &tarjeta;
    tarjeta.gameObject().SetActive(false);
}

void ConstruirMenuPausa(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    const CajasPausa& k = kPausa;
    engine::RectTransform& pausa = Panel(canvas, "MenuPausa", k.panel, a);
    engine::GameObject& p = pausa.gameObject();
    TextoPanelEn(p, "Titulo", k.titulo, Tx("pausa.titulo"));
    hud.botonReanudar = &Boton(p, "BotonReanudar", k.reanudar, Ui(a, "boton_siguiente"));
    hud.botonPausaReiniciar = &Boton(p, "BotonPausaReiniciar", k.reiniciar, Ui(a, "boton_reiniciar"));
    hud.botonPausaSalir = &Boton(p, "BotonPausaSalir", k.salir, Ui(a, "boton_salir"));
    Etiqueta(hud.botonReanudar->gameObject(), Tx("pausa.seguir"), a);
    Etiqueta(hud.botonPausaReiniciar->gameObject(), Tx("nivel.reiniciar"), a);
    Etiqueta(hud.botonPausaSalir->gameObject(), Tx("nivel.salir"), a);
    hud.menuPause = &p;
    p.SetActive(false);
}

// The stars, the score, the coins won and, when it is one, the new best.
void ConstruirMenuGanaste(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    const CajasGanaste& k = kGanaste;
    engine::RectTransform& ganaste = Panel(canvas, "MenuGanaste", k.panel, a);
    engine::GameObject& g = ganaste.gameObject();
    TextoPanelEn(g, "Titulo", k.titulo, Tx("ganaste.titulo"));
    for (size_t i = 0; i < k.estrellas.size(); ++i) {
        engine::RectTransform& vacia = Elemento(g, "EstrellaVacia", k.estrellas[i]);
        Imagen(vacia, Ui(a, "estrella_vacia"));
        engine::RectTransform& llena = Elemento(g, "Estrella", k.estrellas[i]);
        Imagen(llena, Ui(a, "estrella_llena"));
        hud.estrellasVacias[i] = &vacia;
        hud.estrellas[i] = &llena;
    }
    hud.textoScoreMenuGanaste = &TextoPanelEn(g, "TextoScore", k.score, "0");
    engine::RectTransform& premio = Elemento(g, "Premio", k.premio);
    Imagen(Elemento(premio.gameObject(), "ImagenCoin", k.moneda), Ui(a, "moneda"));
    hud.premioGanaste = &premio.gameObject();
    hud.textoMonedasGanadas = &TextoPanelEn(premio.gameObject(), "TextoMonedas", k.monedas, "+0");
    hud.textoMonedasGanadas->SetAlignment(engine::TextAlignment::MiddleLeft);
    hud.textoRecord = &TextoEn(g, "TextoRecord", k.record, Tx("ganaste.record"));
    hud.textoRecord->SetColor(kTintaRecord);
    hud.textoRecord->gameObject().SetActive(false);
    hud.menuGanaste = &g;
    g.SetActive(false);
}

// The score and the enemies still standing.
void ConstruirMenuPerdiste(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    const CajasPerdiste& k = kPerdiste;
    engine::GameObject& p = Panel(canvas, "MenuPerdiste", k.panel, a).gameObject();
    TextoPanelEn(p, "Titulo", k.titulo, Tx("perdiste.titulo"));
    hud.textoScorePerdiste = &TextoPanelEn(p, "TextoScore", k.score, Tx("nivel.puntos", {{"puntos", "0"}}));
    hud.textoEnemigosRestantes =
        &TextoPanelEn(p, "TextoEnemigos", k.enemigos, Tx("nivel.enemigos_en_pie", {{"n", "0"}}));
    hud.menuPerdiste = &p;
    p.SetActive(false);
}

// Never in the way of a touch.
void ConstruirBanner(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    engine::RectTransform& banner = Elemento(canvas, "BannerVictoria", kBanner.banner);
    PlacaOscura(banner, a);
    engine::Text& victoria = TextoEn(banner.gameObject(), "Texto", kBanner.texto, Tx("nivel.victoria"));
    victoria.SetColor(kTintaBanner);
    victoria.SetRaycastTarget(false);
    hud.bannerVictoria = &banner;
    banner.gameObject().SetActive(false);
}

// Built after the panels, so the veil never covers them.
void ConstruirBotonesFinNivel(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    engine::GameObject& zona = ZonaSegura(canvas, "ZonaSeguraBotones").gameObject();
    auto boton = [&](const char* nombre, const Caja& c, const char* sprite, const char* etiqueta) {
        engine::Button& b = Boton(zona, nombre, c, Ui(a, sprite));
        Etiqueta(b.gameObject(), Tx(etiqueta), a);
        return b.gameObject().GetComponent<engine::RectTransform>();
    };
    hud.botonSiguienteNivel =
        boton("BotonSiguienteNivel", kFinNivel.siguienteNivel, "boton_siguiente", "nivel.siguiente");
    hud.botonSiguiente = boton("BotonSiguiente", kFinNivel.siguiente, "boton_siguiente", "nivel.continuar");
    hud.botonReiniciar = boton("BotonReiniciar", kFinNivel.reiniciar, "boton_reiniciar", "nivel.reiniciar");
    hud.botonSalir = boton("BotonSalir", kFinNivel.salir, "boton_salir", "nivel.salir");
}

// The in-level powers shop is built into this panel at level start; shown while the shop is open.
void ConstruirTiendaPoderes(HudJuegoUI& hud, engine::GameObject& canvas) {
    engine::GameObject& tienda = engine::CreateStretchedElement(canvas, "TiendaPoderesNivel").gameObject();
    hud.tiendaPoderes = &tienda;
    tienda.SetActive(false);
}

// Hidden in play, slides down into view at a win; the payout coins fly to its icon.
void ConstruirBarraCoins(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a, float escalaHud) {
    const CajasCoins& k = kCoins;
    engine::RectTransform& padre = Elemento(canvas, "HudCoinsPadre", k.padre);
    padre.SetPivot({0.5f, 1});
    engine::RectTransform& barra = Elemento(padre.gameObject(), "HudCoins", k.barra);
    engine::GameObject& b = barra.gameObject();
    hud.hudCoins = &barra;
    Escalar(barra, escalaHud);
    // White counters stay readable over clouds and snow on their own dark plate.
    PlacaOscura(Elemento(b, "PlacaCoins", k.placa), a);
    hud.imagenCoin = &Imagen(Elemento(b, "ImagenCoin", k.moneda), Ui(a, "moneda"));
    hud.coinsText = &TextoEn(b, "TextoCoins", k.monedas, "0", engine::TextAlignment::MiddleLeft);
    hud.imagenDiamantes = &Imagen(Elemento(b, "ImagenDiamantes", k.diamante), Ui(a, "diamante"));
    hud.diamanteText = &TextoEn(b, "TextoDiamantes", k.diamantes, "0", engine::TextAlignment::MiddleLeft);
    hud.hudCoinsPadre = &padre;
    padre.gameObject().SetActive(false);
}

// Over the ground between the slingshot and the structures, clear of the characters waiting their turn.
void ConstruirBarraPoderes(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    const CajasPoderes& k = kPoderes;
    engine::RectTransform& poderes =
        Elemento(ZonaSegura(canvas, "ZonaSeguraPoderes").gameObject(), "HudPoderes", k.barra);
    engine::GameObject& p = poderes.gameObject();
    engine::Image& placa = Imagen(Elemento(p, "PlacaPoderes", k.placa), Ui(a, "panel"));
    placa.SetType(engine::ImageType::Sliced);
    placa.SetPreserveAspect(false);
    placa.SetColor(kPlacaPoderes);
    placa.SetRaycastTarget(false);
    for (size_t i = 0; i < k.botones.size(); ++i) {
        const std::string nombre = "BotonPoder" + std::to_string(i);
        engine::Button& b = Boton(p, nombre.c_str(), k.botones[i], Ui(a, kIconosPoder[i]));
        b.SetInteractable(false);
        hud.botonesPoder[i] = &b;
        engine::RectTransform& insignia = Elemento(b.gameObject(), "Cantidad", k.insignia.caja);
        Imagen(insignia, Ui(a, "boton_redondo_rojo")).SetRaycastTarget(false);
        engine::Text& cantidad = Texto(insignia, "0", k.insignia.tamano);
        cantidad.SetRaycastTarget(false);
        cantidad.SetOutline(kContorno, k.contornoInsignia);
        hud.textosCantidadPoderes[i] = &cantidad;
    }
    hud.botonTiendaPoderes = &Boton(p, "BotonTiendaPoderes", k.tienda, Ui(a, "boton_redondo_verde"));
    TextoEn(hud.botonTiendaPoderes->gameObject(), "Mas", k.mas, "+").SetOutline(kContorno, k.contornoMas);
    hud.hudPoderes = &poderes;
}

void ConstruirContadores(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    const CajasContadores& k = kContadores;
    engine::GameObject& izq = hud.hudArribaIzquierda->gameObject();
    PlacaOscura(Elemento(izq, "PlacaEnemigos", k.placaEnemigos), a);
    engine::RectTransform& cara = Elemento(izq, "ImagenEnemigos", k.caraEnemigo);
    hud.imagenEnemigo = &Imagen(cara, engine::Sprite::Load(a + "/sprites/enemigos/enemigo1_cuerpo.svg"));
    hud.imagenEnemigo->SetRaycastTarget(false);
    hud.imagenOjosEnemigo = &Imagen(engine::CreateStretchedElement(cara.gameObject(), "OjosEnemigos"),
                                    engine::Sprite::Load(a + "/sprites/enemigos/enemigo1_ojos_abiertos.svg"));
    hud.imagenOjosEnemigo->SetRaycastTarget(false);
    hud.textoCantidadEnemigos = &TextoEn(izq, "TextoEnemigos", k.enemigos, "0");

    engine::RectTransform& panel = PanelHud(canvas, "HudColeccionables", k.coleccionables, a);
    Imagen(Elemento(panel.gameObject(), "ImagenCaramelo", k.caramelo),
           engine::Sprite::Load(a + "/sprites/coleccionables/caramelo_rosa.svg"))
        .SetRaycastTarget(false);
    hud.textoCantidadColeccionables =
        &TextoPanelEn(panel.gameObject(), "TextoColeccionables", k.cantidadColeccionables, "0/0");
    hud.hudColeccionables = &panel;
}

}  // namespace

// Built in draw order: the top HUD, the card, the panels, then what must stay above their veils.
HudJuegoUI ConstruirHudJuego(engine::GameObject& canvas, const std::string& a, float escalaHud) {
    HudJuegoUI hud;
    ConstruirArriba(hud, ZonaSegura(canvas, "ZonaSegura").gameObject(), a, escalaHud);
    ConstruirTarjeta(hud, canvas, a);
    ConstruirMenuPausa(hud, canvas, a);
    ConstruirMenuGanaste(hud, canvas, a);
    ConstruirMenuPerdiste(hud, canvas, a);
    ConstruirBanner(hud, canvas, a);
    ConstruirBotonesFinNivel(hud, canvas, a);
    ConstruirTiendaPoderes(hud, canvas);
    ConstruirBarraCoins(hud, canvas, a, escalaHud);
    ConstruirBarraPoderes(hud, canvas, a);
    ConstruirContadores(hud, canvas, a);
    return hud;
}

namespace {

// One flying payout icon: a wallet bar picture, drawn over the HUD and never in the way of a touch.
engine::Template PlantillaVolador(const char* nombre, const std::string& carpetaAssets, const char* sprite) {
    return [nombre, carpetaAssets, sprite](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& o = engine::World::Get().CreateObject(nombre, parent);
        auto& r = o.AddComponent<engine::RectTransform>();
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.SetSizeDelta({96.f, 96.f});
        auto& i = o.AddComponent<engine::Image>(Ui(carpetaAssets, sprite));
        i.SetRaycastTarget(false);
        return o;
    };
}

}  // namespace

engine::Template PlantillaCoinVolador(const std::string& carpetaAssets) {
    return PlantillaVolador("CoinVolador", carpetaAssets, "moneda");
}

engine::Template PlantillaDiamanteVolador(const std::string& carpetaAssets) {
    return PlantillaVolador("DiamanteVolador", carpetaAssets, "diamante");
}

void ConectarTarjetas(const HudJuegoUI& hud, TarjetasAyuda& tarjetas) {
    tarjetas._tarjeta = hud.tarjetaAyuda;
    tarjetas._imagen = hud.imagenTarjeta;
    tarjetas._titulo = hud.tituloTarjeta;
    tarjetas._texto = hud.textoTarjeta;
}

void ConectarContadores(const HudJuegoUI& hud, UIManagerJuego& ui, HudColeccionables* hudColeccionables,
                        HudEnemigos* hudEnemigos) {
    ui.hudColeccionables = hudColeccionables;
    ui.hudEnemigos = hudEnemigos;
    if (hudEnemigos) {
        hudEnemigos->_textoCantidadEnemigos = hud.textoCantidadEnemigos;
        hudEnemigos->_imagenEnemigo = hud.imagenEnemigo;
        hudEnemigos->_imagenOjosEnemigo = hud.imagenOjosEnemigo;
    }
    if (hudColeccionables) {
        hudColeccionables->_hudColeccionables = hud.hudColeccionables;
        hudColeccionables->_textoCantidadColeccionables = hud.textoCantidadColeccionables;
        hudColeccionables->_imagenDiamantes = hud.imagenDiamantes;
    }
}

void ConectarHudJuego(const HudJuegoUI& hud, UIManagerJuego& ui, HudScore* hudScore,
                      HudEstrellas* hudEstrellas, HudCoins* hudCoins, HudPoderes* hudPoderes) {
    ui.Armar({.hudPoderes = &hud.hudPoderes->gameObject(),
              .hudArribaIzquierda = hud.hudArribaIzquierda,
              .hudArribaDerecha = hud.hudArribaDerecha,
              .hudBotones = hud.hudBotones,
              .botonSiguienteNivel = hud.botonSiguienteNivel,
              .botonSiguiente = hud.botonSiguiente,
              .botonReiniciar = hud.botonReiniciar,
              .botonSalir = hud.botonSalir,
              .textoMapaNivel = hud.textoMapaNivel,
              .textoRecord = hud.textoRecord,
              .textoMonedasGanadas = hud.textoMonedasGanadas,
              .textoScorePerdiste = hud.textoScorePerdiste,
              .textoEnemigosRestantes = hud.textoEnemigosRestantes,
              .bannerVictoria = hud.bannerVictoria});
    ui._menuPause = hud.menuPause;
    ui._menuGanaste = hud.menuGanaste;
    ui._menuPerdiste = hud.menuPerdiste;

    UIManagerJuego* u = &ui;
    auto alPulsar = [](engine::RectTransform* r, auto handler) {
        r->gameObject().GetComponent<engine::Button>()->onClick.AddListener(handler);
    };
    alPulsar(hud.botonSiguiente, [u] { u->BotonSiguiente(); });
    alPulsar(hud.botonSiguienteNivel, [u] { u->SiguienteNivel(); });
    alPulsar(hud.botonReiniciar, [u] { u->Reiniciar(); });
    alPulsar(hud.botonSalir, [u] { u->Salir(); });
    hud.botonPausa->onClick.AddListener([u] { u->PauseEntrar(); });
    hud.botonReanudar->onClick.AddListener([u] { u->PauseSalir(); });
    hud.botonPausaReiniciar->onClick.AddListener([u] { u->Reiniciar(); });
    hud.botonPausaSalir->onClick.AddListener([u] { u->Salir(); });

    if (hudScore) {
        hudScore->_textoScore = hud.textoScore;
        hudScore->_textoScoreMenuGanaste = hud.textoScoreMenuGanaste;
    }
    if (hudEstrellas) {
        hudEstrellas->_start = hud.estrellas;
        hudEstrellas->_startVacias = hud.estrellasVacias;
    }
    if (hudCoins) {
        hudCoins->_coinsText = hud.coinsText;
        hudCoins->_diamanteText = hud.diamanteText;
        hudCoins->_imagenCoin = hud.imagenCoin;
        hudCoins->_imagenDiamantes = hud.imagenDiamantes;
        hudCoins->_hudCoinsPadre = hud.hudCoinsPadre;
        hudCoins->_hudCoins = hud.hudCoins;
    }
    if (hudPoderes) {
        hudPoderes->Armar({.botonesPoder = hud.botonesPoder,
                           .textoCantidadPoderes = hud.textosCantidadPoderes,
                           .botonTiendaPoderes = hud.botonTiendaPoderes,
                           .hudPoderes = hud.hudPoderes,
                           .tienda = hud.tiendaPoderes,
                           .hudCoins = &hud.hudCoinsPadre->gameObject(),
                           .hud = &hud.hudPoderes->gameObject(),
                           .hudBotones = hud.hudBotones,
                           .hudArriba = &hud.hudArribaIzquierda->gameObject()});
    }
}

}  // namespace Juego1
