#include "gameplay/PlantillasHud.h"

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

float MargenSeguro(float ancho, float alto) {
    if (alto <= 0.f || ancho / alto <= kAspectoSinMargen) return 0.f;
    return kMargenSeguro;
}

namespace {

using engine::Vec2;

using Caja = engine::UIBox;  // anchor, pivot, position, size

engine::RectTransform& Elemento(engine::GameObject& padre, const char* nombre, const Caja& c) {
    return engine::CreateUIElement(padre, nombre, c);
}

const engine::Sprite* Ui(const std::string& carpeta, const std::string& nombre) {
    return engine::Sprite::Load(carpeta + "/sprites/ui/" + nombre + ".svg");
}

engine::Image& Imagen(engine::RectTransform& r, const engine::Sprite* sprite) {
    return engine::AddImage(r, sprite);
}

engine::Text& Texto(engine::RectTransform& r, const char* texto, float tamano,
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

engine::Text& TextoPanel(engine::RectTransform& r, const char* texto, float tamano) {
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
constexpr engine::Color kPlacaOscura{0.08f, 0.14f, 0.26f, 0.97f};
constexpr engine::Color kTintaRecord{0.86f, 0.3f, 0.08f, 1.f};
constexpr engine::Color kTintaBanner{1.f, 0.84f, 0.25f, 1.f};

engine::Image& PlacaOscura(engine::RectTransform& r, const std::string& a) {
    engine::Image& placa = Imagen(r, Ui(a, "panel"));
    placa.SetType(engine::ImageType::Sliced);
    placa.SetPreserveAspect(false);
    placa.SetColor(kPlacaOscura);
    placa.SetRaycastTarget(false);
    return placa;
}

// A word under a round button on a dark plate, so the button says what it does on any background.
void Etiqueta(engine::GameObject& boton, const char* texto, const std::string& a) {
    engine::RectTransform& r =
        Elemento(boton, "Etiqueta", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -112.f}, {230.f, 58.f}});
    PlacaOscura(r, a);
    Texto(r, texto, 38.f).SetRaycastTarget(false);
}

// A stretched element inset from the screen's sides by the safe margin; the corner HUD hangs in it.
engine::RectTransform& ZonaSegura(engine::GameObject& canvas, const char* nombre) {
    engine::RectTransform& r = engine::CreateStretchedElement(canvas, nombre);
    const engine::Canvas* c = canvas.GetComponent<engine::Canvas>();
    const engine::Vec2 lienzo = c ? c->Size() : engine::Vec2{1920.f, 1080.f};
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
    engine::Image& velo = Imagen(
        Elemento(r.gameObject(), "Velo", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {12000.f, 12000.f}}), nullptr);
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

// The enemy counter beside the score, on a plate like the score's (the top right stays clear for the
// sky's sun and the pause button): an enemy's face and the number still alive. The collectible panel waits
// off the right edge until a win completes the level's set.
void Contadores(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    engine::GameObject& izq = hud.hudArribaIzquierda->gameObject();
    PlacaOscura(Elemento(izq, "PlacaEnemigos", {{0, 1}, {0, 1}, {436.f, -14.f}, {250.f, 150.f}}), a);
    engine::RectTransform& cara =
        Elemento(izq, "ImagenEnemigos", {{0, 1}, {0, 1}, {452.f, -29.f}, {120.f, 120.f}});
    hud.imagenEnemigo = &Imagen(cara, engine::Sprite::Load(a + "/sprites/enemigos/enemigo1_cuerpo.svg"));
    hud.imagenEnemigo->SetRaycastTarget(false);
    hud.imagenOjosEnemigo = &Imagen(engine::CreateStretchedElement(cara.gameObject(), "OjosEnemigos"),
                                    engine::Sprite::Load(a + "/sprites/enemigos/enemigo1_ojos_abiertos.svg"));
    hud.imagenOjosEnemigo->SetRaycastTarget(false);
    hud.textoCantidadEnemigos =
        &Texto(Elemento(izq, "TextoEnemigos", {{0, 1}, {0, 1}, {576.f, -34.f}, {96.f, 110.f}}), "0", 76.f);

    engine::RectTransform& panel =
        PanelHud(canvas, "HudColeccionables",
                 {{1, 0.7f}, {0.5f, 0.5f}, {HudColeccionables::kXEspera, 0.f}, {260.f, 150.f}}, a);
    Imagen(
        Elemento(panel.gameObject(), "ImagenCaramelo", {{0, 0.5f}, {0, 0.5f}, {20.f, 0.f}, {100.f, 100.f}}),
        engine::Sprite::Load(a + "/sprites/coleccionables/caramelo_rosa.svg"))
        .SetRaycastTarget(false);
    hud.textoCantidadColeccionables =
        &TextoPanel(Elemento(panel.gameObject(), "TextoColeccionables",
                             {{1, 0.5f}, {1, 0.5f}, {-20.f, 0.f}, {130.f, 90.f}}),
                    "0/0", 56.f);
    hud.hudColeccionables = &panel;
}

}  // namespace

HudJuegoUI ConstruirHudJuego(engine::GameObject& canvas, const std::string& a, float escalaHud) {
    HudJuegoUI hud;
    engine::GameObject& zona = ZonaSegura(canvas, "ZonaSegura").gameObject();

    // Top-left: the score and the level on a compact opaque plate (weather and clouds stay behind it),
    // waiting off screen to the left until the HUD slides in.
    engine::RectTransform& izq =
        Elemento(zona, "HudArribaIzquierda", {{0, 1}, {0, 1}, {kEsperaHudIzquierda, 0.f}, {700.f, 180.f}});
    hud.hudArribaIzquierda = &izq;
    izq.transform().SetLocalScale({escalaHud, escalaHud, 1.f});
    PlacaOscura(Elemento(izq.gameObject(), "PlacaHud", {{0, 1}, {0, 1}, {20.f, -14.f}, {400.f, 150.f}}), a);
    hud.textoScore =
        &Texto(Elemento(izq.gameObject(), "TextoScore", {{0, 1}, {0, 1}, {48.f, -24.f}, {344.f, 76.f}}), "0",
               62.f, engine::TextAlignment::MiddleLeft);
    hud.textoMapaNivel =
        &Texto(Elemento(izq.gameObject(), "TextoMapaNivel", {{0, 1}, {0, 1}, {48.f, -100.f}, {344.f, 50.f}}),
               "", 38.f, engine::TextAlignment::MiddleLeft);

    // Top-right: room for the enemy and collectible counters; it stops short of the pause button.
    hud.hudArribaDerecha =
        &Elemento(zona, "HudArribaDerecha", {{1, 1}, {1, 1}, {700.f, 0.f}, {520.f, 180.f}});
    hud.hudArribaDerecha->transform().SetLocalScale({escalaHud, escalaHud, 1.f});

    engine::RectTransform& botones =
        Elemento(zona, "HudBotones", {{1, 1}, {1, 1}, {-10.f, -10.f}, kTamanoBoton});
    hud.hudBotones = &botones.gameObject();
    hud.botonPausa = &Boton(botones.gameObject(), "BotonPausa",
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTamanoBoton}, Ui(a, "boton_pausa"));

    // The explanation card: under the top HUD, over the sky; below the panels, whose veils dim it.
    engine::RectTransform& tarjeta =
        Elemento(canvas, "TarjetaAyuda", {{0.5f, 1}, {0.5f, 1}, {0.f, -210.f}, {1000.f, 150.f}});
    PlacaOscura(tarjeta, a);
    engine::RectTransform& hueco =
        Elemento(tarjeta.gameObject(), "Imagen", {{0, 0.5f}, {0, 0.5f}, {28.f, 0.f}, {120.f, 120.f}});
    hud.imagenTarjeta = &Imagen(hueco, nullptr);
    hud.imagenTarjeta->SetRaycastTarget(false);
    hud.tituloTarjeta =
        &Texto(Elemento(tarjeta.gameObject(), "Titulo", {{0, 0.5f}, {0, 0.5f}, {170.f, 30.f}, {800.f, 60.f}}),
               "", 46.f, engine::TextAlignment::MiddleLeft);
    hud.tituloTarjeta->SetColor(kTintaBanner);
    hud.tituloTarjeta->SetRaycastTarget(false);
    hud.textoTarjeta =
        &Texto(Elemento(tarjeta.gameObject(), "Texto", {{0, 0.5f}, {0, 0.5f}, {170.f, -30.f}, {800.f, 56.f}}),
               "", 30.f, engine::TextAlignment::MiddleLeft);
    hud.textoTarjeta->SetRaycastTarget(false);
    hud.tarjetaAyuda = &tarjeta;
    tarjeta.gameObject().SetActive(false);

    // Pause panel.
    engine::RectTransform& pausa =
        Panel(canvas, "MenuPausa", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTamanoPanel}, a);
    TextoPanel(Elemento(pausa.gameObject(), "Titulo", {{0.5f, 1}, {0.5f, 1}, {0.f, -90.f}, {760.f, 100.f}}),
               "Pausa", 80.f);
    hud.botonReanudar =
        &Boton(pausa.gameObject(), "BotonReanudar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -30.f}, kTamanoBoton},
               Ui(a, "boton_siguiente"));
    hud.botonPausaReiniciar =
        &Boton(pausa.gameObject(), "BotonPausaReiniciar",
               {{0.5f, 0.5f}, {0.5f, 0.5f}, {-250.f, -30.f}, kTamanoBoton}, Ui(a, "boton_reiniciar"));
    hud.botonPausaSalir =
        &Boton(pausa.gameObject(), "BotonPausaSalir",
               {{0.5f, 0.5f}, {0.5f, 0.5f}, {250.f, -30.f}, kTamanoBoton}, Ui(a, "boton_salir"));
    Etiqueta(hud.botonReanudar->gameObject(), "Seguir", a);
    Etiqueta(hud.botonPausaReiniciar->gameObject(), "Reiniciar", a);
    Etiqueta(hud.botonPausaSalir->gameObject(), "Salir", a);
    hud.menuPause = &pausa.gameObject();
    pausa.gameObject().SetActive(false);

    // Results panel: the stars, the score, the coins won and, when it is one, the new best.
    engine::RectTransform& ganaste =
        Panel(canvas, "MenuGanaste", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 55.f}, kTamanoPanelGanaste}, a);
    TextoPanel(Elemento(ganaste.gameObject(), "Titulo", {{0.5f, 1}, {0.5f, 1}, {0.f, -50.f}, {760.f, 96.f}}),
               "¡Nivel superado!", 64.f);
    for (int i = 0; i < 3; ++i) {
        const Caja caja{{0.5f, 0.5f},
                        {0.5f, 0.5f},
                        {-200.f + 200.f * static_cast<float>(i), i == 1 ? 95.f : 75.f},
                        {140.f, 140.f}};
        engine::RectTransform& vacia = Elemento(ganaste.gameObject(), "EstrellaVacia", caja);
        Imagen(vacia, Ui(a, "estrella_vacia"));
        engine::RectTransform& llena = Elemento(ganaste.gameObject(), "Estrella", caja);
        Imagen(llena, Ui(a, "estrella_llena"));
        hud.estrellasVacias[static_cast<size_t>(i)] = &vacia;
        hud.estrellas[static_cast<size_t>(i)] = &llena;
    }
    hud.textoScoreMenuGanaste = &TextoPanel(
        Elemento(ganaste.gameObject(), "TextoScore", {{0.5f, 0}, {0.5f, 0}, {0.f, 252.f}, {760.f, 90.f}}),
        "0", 76.f);
    engine::RectTransform& premio =
        Elemento(ganaste.gameObject(), "Premio", {{0.5f, 0}, {0.5f, 0}, {-170.f, 158.f}, {300.f, 80.f}});
    Imagen(Elemento(premio.gameObject(), "ImagenCoin", {{0, 0.5f}, {0, 0.5f}, {30.f, 0.f}, {72.f, 72.f}}),
           Ui(a, "moneda"));
    hud.textoMonedasGanadas = &TextoPanel(
        Elemento(premio.gameObject(), "TextoMonedas", {{0, 0.5f}, {0, 0.5f}, {118.f, 0.f}, {170.f, 76.f}}),
        "+0", 58.f);
    hud.textoMonedasGanadas->SetAlignment(engine::TextAlignment::MiddleLeft);
    hud.textoRecord = &Texto(
        Elemento(ganaste.gameObject(), "TextoRecord", {{0.5f, 0}, {0.5f, 0}, {170.f, 158.f}, {420.f, 80.f}}),
        "¡Nuevo récord!", 44.f);
    hud.textoRecord->SetColor(kTintaRecord);
    hud.textoRecord->gameObject().SetActive(false);
    hud.menuGanaste = &ganaste.gameObject();
    ganaste.gameObject().SetActive(false);

    // Lose panel, above the screen until it slides down: the score and the enemies still standing.
    engine::RectTransform& perdiste =
        Panel(canvas, "MenuPerdiste",
              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, kTamanoPanelPerdiste.y}, kTamanoPanelPerdiste}, a);
    TextoPanel(
        Elemento(perdiste.gameObject(), "Titulo", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 140.f}, {760.f, 110.f}}),
        "¡Inténtalo otra vez!", 68.f);
    hud.textoScorePerdiste = &TextoPanel(Elemento(perdiste.gameObject(), "TextoScore",
                                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 10.f}, {760.f, 90.f}}),
                                         "Puntos: 0", 60.f);
    hud.textoEnemigosRestantes =
        &TextoPanel(Elemento(perdiste.gameObject(), "TextoEnemigos",
                             {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -100.f}, {760.f, 80.f}}),
                    "Enemigos en pie: 0", 50.f);
    hud.menuPerdiste = &perdiste.gameObject();
    perdiste.gameObject().SetActive(false);

    // The win moment's banner: over the level's upper middle, clear of the structure's usual height,
    // and never in the way of a touch.
    engine::RectTransform& banner =
        Elemento(canvas, "BannerVictoria", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 80.f}, {820.f, 170.f}});
    PlacaOscura(banner, a);
    engine::Text& victoria = Texto(
        Elemento(banner.gameObject(), "Texto", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 4.f}, {760.f, 140.f}}),
        "¡Victoria!", 104.f);
    victoria.SetColor(kTintaBanner);
    victoria.SetRaycastTarget(false);
    hud.bannerVictoria = &banner;
    banner.gameObject().SetActive(false);

    // The end-of-level buttons, each off screen at its authored rest position; after the panels, so
    // the veil never covers them.
    engine::GameObject& zonaBotones = ZonaSegura(canvas, "ZonaSeguraBotones").gameObject();
    auto rectDe = [](engine::Button& b) { return b.gameObject().GetComponent<engine::RectTransform>(); };
    auto boton = [&](const char* nombre, const Caja& c, const char* sprite, const char* etiqueta) {
        engine::Button& b = Boton(zonaBotones, nombre, c, Ui(a, sprite));
        Etiqueta(b.gameObject(), etiqueta, a);
        return rectDe(b);
    };
    hud.botonSiguienteNivel =
        boton("BotonSiguienteNivel", {{1, 0.5f}, {1, 0.5f}, {400.f, -380.f}, kTamanoBoton}, "boton_siguiente",
              "Siguiente");
    hud.botonSiguiente = boton("BotonSiguiente", {{1, 0.5f}, {1, 0.5f}, {400.f, -380.f}, kTamanoBoton},
                               "boton_siguiente", "Continuar");
    hud.botonReiniciar = boton("BotonReiniciar", {{0.5f, 0}, {0.5f, 0}, {0.f, -300.f}, kTamanoBoton},
                               "boton_reiniciar", "Reiniciar");
    hud.botonSalir =
        boton("BotonSalir", {{0, 0.5f}, {0, 0.5f}, {-400.f, -380.f}, kTamanoBoton}, "boton_salir", "Salir");

    // The in-level powers shop is built into this panel at level start; shown while the shop is open.
    engine::RectTransform& tienda = engine::CreateStretchedElement(canvas, "TiendaPoderesNivel");
    hud.tiendaPoderes = &tienda.gameObject();
    tienda.gameObject().SetActive(false);

    // The wallet bar: hidden in play, slides down into view at a win; the payout coins fly to its icon.
    engine::RectTransform& padre =
        Elemento(canvas, "HudCoinsPadre", {{0.5f, 1}, {0.5f, 1}, {}, {1920.f, 400.f}});
    padre.SetPivot({0.5f, 1});
    engine::RectTransform& barra =
        Elemento(padre.gameObject(), "HudCoins", {{0.5f, 1}, {0.5f, 1}, {}, {640.f, 140.f}});
    hud.hudCoins = &barra;
    barra.transform().SetLocalScale({escalaHud, escalaHud, 1.f});
    // White counters stay readable over clouds and snow on their own dark plate.
    PlacaOscura(
        Elemento(barra.gameObject(), "PlacaCoins", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -6.f}, {600.f, 124.f}}),
        a);
    hud.imagenCoin = &Imagen(
        Elemento(barra.gameObject(), "ImagenCoin", {{0, 0.5f}, {0.5f, 0.5f}, {80.f, 0.f}, {110.f, 110.f}}),
        Ui(a, "moneda"));
    hud.coinsText = &Texto(
        Elemento(barra.gameObject(), "TextoCoins", {{0, 0.5f}, {0, 0.5f}, {150.f, 0.f}, {180.f, 90.f}}), "0",
        60.f, engine::TextAlignment::MiddleLeft);
    hud.imagenDiamantes = &Imagen(Elemento(barra.gameObject(), "ImagenDiamantes",
                                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {110.f, 0.f}, {110.f, 110.f}}),
                                  Ui(a, "diamante"));
    hud.diamanteText = &Texto(Elemento(barra.gameObject(), "TextoDiamantes",
                                       {{0.5f, 0.5f}, {0, 0.5f}, {180.f, 0.f}, {140.f, 90.f}}),
                              "0", 60.f, engine::TextAlignment::MiddleLeft);
    hud.hudCoinsPadre = &padre;
    padre.gameObject().SetActive(false);

    // The powers bar, below the screen until a character sits in the slingshot: three power buttons,
    // each with its owned count on a badge, and the shop button. Centred at the bottom, over the ground
    // between the slingshot and the structures, clear of the characters waiting their turn.
    engine::RectTransform& poderes =
        Elemento(ZonaSegura(canvas, "ZonaSeguraPoderes").gameObject(), "HudPoderes",
                 {{0.5f, 0}, {0.5f, 0}, {0.f, -300.f}, {620.f, 170.f}});
    engine::Image& placaPoderes = Imagen(
        Elemento(poderes.gameObject(), "PlacaPoderes", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {620.f, 170.f}}),
        Ui(a, "panel"));
    placaPoderes.SetType(engine::ImageType::Sliced);
    placaPoderes.SetPreserveAspect(false);
    placaPoderes.SetColor({0.1f, 0.2f, 0.35f, 0.45f});
    placaPoderes.SetRaycastTarget(false);
    for (int i = 0; i < 3; ++i) {
        const std::string nombre = "BotonPoder" + std::to_string(i);
        engine::Button& b =
            Boton(poderes.gameObject(), nombre.c_str(),
                  {{0, 0.5f}, {0, 0.5f}, {20.f + 150.f * static_cast<float>(i), 0.f}, kTamanoPoder},
                  Ui(a, kIconosPoder[i]));
        b.SetInteractable(false);
        hud.botonesPoder[static_cast<size_t>(i)] = &b;
        engine::RectTransform& insignia =
            Elemento(b.gameObject(), "Cantidad", {{1, 0}, {0.5f, 0.5f}, {-12.f, 14.f}, {64.f, 64.f}});
        Imagen(insignia, Ui(a, "boton_redondo_rojo")).SetRaycastTarget(false);
        engine::Text& cantidad = Texto(insignia, "0", 40.f);
        cantidad.SetRaycastTarget(false);
        cantidad.SetOutline(kContorno, 3.f);
        hud.textosCantidadPoderes[static_cast<size_t>(i)] = &cantidad;
    }
    hud.botonTiendaPoderes =
        &Boton(poderes.gameObject(), "BotonTiendaPoderes", {{0, 0.5f}, {0, 0.5f}, {480.f, 0.f}, kTamanoPoder},
               Ui(a, "boton_redondo_verde"));
    Texto(Elemento(hud.botonTiendaPoderes->gameObject(), "Mas",
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.f, 100.f}}),
          "+", 90.f)
        .SetOutline(kContorno, 4.f);
    hud.hudPoderes = &poderes;
    Contadores(hud, canvas, a);
    return hud;
}

engine::Template PlantillaCoinVolador(const std::string& carpetaAssets) {
    return [carpetaAssets](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& coin = engine::World::Get().CreateObject("CoinVolador", parent);
        auto& r = coin.AddComponent<engine::RectTransform>();
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.SetSizeDelta({96.f, 96.f});
        auto& i = coin.AddComponent<engine::Image>(Ui(carpetaAssets, "moneda"));
        i.SetRaycastTarget(false);
        return coin;
    };
}

engine::Template PlantillaDiamanteVolador(const std::string& carpetaAssets) {
    return [carpetaAssets](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& diamante = engine::World::Get().CreateObject("DiamanteVolador", parent);
        auto& r = diamante.AddComponent<engine::RectTransform>();
        r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        r.SetSizeDelta({96.f, 96.f});
        auto& i = diamante.AddComponent<engine::Image>(Ui(carpetaAssets, "diamante"));
        i.SetRaycastTarget(false);
        return diamante;
    };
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
    ui._hudArribaIzquierda = hud.hudArribaIzquierda;
    ui._hudArribaDerecha = hud.hudArribaDerecha;
    ui._hudBotones = hud.hudBotones;
    ui._hudPoderes = &hud.hudPoderes->gameObject();
    ui._botonSiguienteNivel = hud.botonSiguienteNivel;
    ui._botonSiguiente = hud.botonSiguiente;
    ui._botonReiniciar = hud.botonReiniciar;
    ui._botonSalir = hud.botonSalir;
    ui._textoMapaNivel = hud.textoMapaNivel;
    ui._menuPause = hud.menuPause;
    ui._menuGanaste = hud.menuGanaste;
    ui._menuPerdiste = hud.menuPerdiste;
    ui._bannerVictoria = hud.bannerVictoria;
    ui._textoRecord = hud.textoRecord;
    ui._textoMonedasGanadas = hud.textoMonedasGanadas;
    ui._textoScorePerdiste = hud.textoScorePerdiste;
    ui._textoEnemigosRestantes = hud.textoEnemigosRestantes;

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
        hudPoderes->_hudPoderes = hud.hudPoderes;
        hudPoderes->_botonesPoder = hud.botonesPoder;
        hudPoderes->_textoCantidadPoderes = hud.textosCantidadPoderes;
        hudPoderes->_botonTiendaPoderes = hud.botonTiendaPoderes;
        hudPoderes->_tienda = hud.tiendaPoderes;
        hudPoderes->_hudCoins = &hud.hudCoinsPadre->gameObject();
        hudPoderes->_hud = &hud.hudPoderes->gameObject();
        hudPoderes->_hudBotones = hud.hudBotones;
        hudPoderes->_hudArriba = &hud.hudArribaIzquierda->gameObject();
    }
}

}  // namespace Juego1
