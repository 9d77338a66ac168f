#include "gameplay/PlantillasHud.h"

#include "economy/HudCoins.h"
#include "economy/HudColeccionables.h"
#include "economy/HudEnemigos.h"
#include "economy/HudEstrellas.h"
#include "economy/HudPoderes.h"
#include "economy/HudScore.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "gameplay/UIManagerJuego.h"

namespace Juego1 {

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

engine::Text& TextoPanel(engine::RectTransform& r, const char* texto, float tamano) {
    engine::Text& t = Texto(r, texto, tamano);
    t.SetColor(kTintaPanel);
    return t;
}

engine::Button& Boton(engine::GameObject& padre, const char* nombre, const Caja& c,
                      const engine::Sprite* sprite) {
    return engine::CreateButton(padre, nombre, c, sprite);
}

engine::RectTransform& Panel(engine::GameObject& padre, const char* nombre, const Caja& c,
                             const std::string& a) {
    engine::RectTransform& r = Elemento(padre, nombre, c);
    auto& fondo = r.gameObject().AddComponent<engine::Image>(Ui(a, "panel"));
    fondo.SetType(engine::ImageType::Sliced);
    return r;
}

constexpr float kBoton = 160.f;
// Power button n's icon, by power index: the trajectory laser, the enlarged character, low gravity.
constexpr const char* kIconosPoder[3] = {"poder_laser", "poder_agrandar", "poder_gravedad"};
constexpr Vec2 kTamanoBoton{kBoton, kBoton};
constexpr Vec2 kTamanoPoder{120.f, 120.f};
constexpr Vec2 kTamanoPanel{900.f, 640.f};

// The enemy counter in the top-right panel: an enemy's face and the number still alive, on a plate like
// the score's. The collectible panel waits off the right edge until a win completes the level's set.
void Contadores(HudJuegoUI& hud, engine::GameObject& canvas, const std::string& a) {
    engine::GameObject& der = hud.hudArribaDerecha->gameObject();
    engine::Image& placa = Imagen(
        Elemento(der, "PlacaEnemigos", {{1, 1}, {1, 1}, {-10.f, -10.f}, {300.f, 150.f}}), Ui(a, "panel"));
    placa.SetType(engine::ImageType::Sliced);
    placa.SetPreserveAspect(false);
    placa.SetColor({0.1f, 0.2f, 0.35f, 0.45f});
    placa.SetRaycastTarget(false);
    engine::RectTransform& cara =
        Elemento(der, "ImagenEnemigos", {{1, 1}, {1, 1}, {-200.f, -25.f}, {120.f, 120.f}});
    Imagen(cara, engine::Sprite::Load(a + "/sprites/enemigos/enemigo1_cuerpo.svg")).SetRaycastTarget(false);
    Imagen(engine::CreateStretchedElement(cara.gameObject(), "OjosEnemigos"),
           engine::Sprite::Load(a + "/sprites/enemigos/enemigo1_ojos_abiertos.svg"))
        .SetRaycastTarget(false);
    hud.textoCantidadEnemigos =
        &Texto(Elemento(der, "TextoEnemigos", {{1, 1}, {1, 1}, {-30.f, -30.f}, {140.f, 110.f}}), "0", 80.f);

    engine::RectTransform& panel =
        Panel(canvas, "HudColeccionables",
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

HudJuegoUI ConstruirHudJuego(engine::GameObject& canvas, const std::string& a) {
    HudJuegoUI hud;

    // Top-left: the score and the level, waiting off screen to the left until the HUD slides in.
    engine::RectTransform& izq =
        Elemento(canvas, "HudArribaIzquierda", {{0, 1}, {0, 1}, {-700.f, 0.f}, {640.f, 180.f}});
    hud.hudArribaIzquierda = &izq;
    // A soft dark plate keeps the white labels readable over clouds and snow.
    engine::Image& placa =
        Imagen(Elemento(izq.gameObject(), "PlacaHud", {{0, 1}, {0, 1}, {20.f, -10.f}, {520.f, 170.f}}),
               Ui(a, "panel"));
    placa.SetType(engine::ImageType::Sliced);
    placa.SetPreserveAspect(false);
    placa.SetColor({0.1f, 0.2f, 0.35f, 0.45f});
    placa.SetRaycastTarget(false);
    hud.textoScore =
        &Texto(Elemento(izq.gameObject(), "TextoScore", {{0, 1}, {0, 1}, {40.f, -20.f}, {560.f, 90.f}}), "0",
               72.f, engine::TextAlignment::MiddleLeft);
    hud.textoMapaNivel =
        &Texto(Elemento(izq.gameObject(), "TextoMapaNivel", {{0, 1}, {0, 1}, {40.f, -110.f}, {560.f, 60.f}}),
               "", 44.f, engine::TextAlignment::MiddleLeft);

    // Top-right: room for the enemy and collectible counters; it stops short of the pause button.
    hud.hudArribaDerecha =
        &Elemento(canvas, "HudArribaDerecha", {{1, 1}, {1, 1}, {700.f, 0.f}, {520.f, 180.f}});

    engine::RectTransform& botones =
        Elemento(canvas, "HudBotones", {{1, 1}, {1, 1}, {-10.f, -10.f}, kTamanoBoton});
    hud.hudBotones = &botones.gameObject();
    hud.botonPausa = &Boton(botones.gameObject(), "BotonPausa",
                            {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTamanoBoton}, Ui(a, "boton_pausa"));

    // The end-of-level buttons, each off screen at its authored rest position.
    auto rectDe = [](engine::Button& b) { return b.gameObject().GetComponent<engine::RectTransform>(); };
    hud.botonSiguienteNivel =
        rectDe(Boton(canvas, "BotonSiguienteNivel", {{1, 0.5f}, {1, 0.5f}, {400.f, -380.f}, kTamanoBoton},
                     Ui(a, "boton_siguiente")));
    hud.botonSiguiente =
        rectDe(Boton(canvas, "BotonSiguiente", {{1, 0.5f}, {1, 0.5f}, {400.f, -380.f}, kTamanoBoton},
                     Ui(a, "boton_siguiente")));
    hud.botonReiniciar =
        rectDe(Boton(canvas, "BotonReiniciar", {{0.5f, 0}, {0.5f, 0}, {0.f, -300.f}, kTamanoBoton},
                     Ui(a, "boton_reiniciar")));
    hud.botonSalir = rectDe(Boton(
        canvas, "BotonSalir", {{0, 0.5f}, {0, 0.5f}, {-400.f, -380.f}, kTamanoBoton}, Ui(a, "boton_salir")));

    // Pause panel.
    engine::RectTransform& pausa =
        Panel(canvas, "MenuPausa", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kTamanoPanel}, a);
    TextoPanel(Elemento(pausa.gameObject(), "Titulo", {{0.5f, 1}, {0.5f, 1}, {0.f, -90.f}, {800.f, 100.f}}),
               "Pausa", 80.f);
    hud.botonReanudar =
        &Boton(pausa.gameObject(), "BotonReanudar", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -60.f}, kTamanoBoton},
               Ui(a, "boton_siguiente"));
    hud.botonPausaReiniciar =
        &Boton(pausa.gameObject(), "BotonPausaReiniciar",
               {{0.5f, 0.5f}, {0.5f, 0.5f}, {-230.f, -60.f}, kTamanoBoton}, Ui(a, "boton_reiniciar"));
    hud.botonPausaSalir =
        &Boton(pausa.gameObject(), "BotonPausaSalir",
               {{0.5f, 0.5f}, {0.5f, 0.5f}, {230.f, -60.f}, kTamanoBoton}, Ui(a, "boton_salir"));
    hud.menuPause = &pausa.gameObject();
    pausa.gameObject().SetActive(false);

    // Results panel: three star slots with the filled stars over them, and the score.
    engine::RectTransform& ganaste =
        Panel(canvas, "MenuGanaste", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, kTamanoPanel}, a);
    TextoPanel(Elemento(ganaste.gameObject(), "Titulo", {{0.5f, 1}, {0.5f, 1}, {0.f, -80.f}, {800.f, 100.f}}),
               "¡Nivel superado!", 72.f);
    for (int i = 0; i < 3; ++i) {
        const Caja caja{{0.5f, 0.5f},
                        {0.5f, 0.5f},
                        {-230.f + 230.f * static_cast<float>(i), i == 1 ? 30.f : 0.f},
                        {200.f, 200.f}};
        engine::RectTransform& vacia = Elemento(ganaste.gameObject(), "EstrellaVacia", caja);
        Imagen(vacia, Ui(a, "estrella_vacia"));
        engine::RectTransform& llena = Elemento(ganaste.gameObject(), "Estrella", caja);
        Imagen(llena, Ui(a, "estrella_llena"));
        hud.estrellasVacias[static_cast<size_t>(i)] = &vacia;
        hud.estrellas[static_cast<size_t>(i)] = &llena;
    }
    hud.textoScoreMenuGanaste = &TextoPanel(
        Elemento(ganaste.gameObject(), "TextoScore", {{0.5f, 0}, {0.5f, 0}, {0.f, 162.f}, {800.f, 90.f}}),
        "0", 72.f);
    hud.menuGanaste = &ganaste.gameObject();
    ganaste.gameObject().SetActive(false);

    // Lose panel, above the screen until it slides down.
    engine::RectTransform& perdiste =
        Panel(canvas, "MenuPerdiste", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, kTamanoPanel.y}, kTamanoPanel}, a);
    TextoPanel(
        Elemento(perdiste.gameObject(), "Titulo", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, {800.f, 160.f}}),
        "¡Inténtalo otra vez!", 72.f);
    hud.menuPerdiste = &perdiste.gameObject();
    perdiste.gameObject().SetActive(false);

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
    // each with its owned count on a badge, and the shop button.
    engine::RectTransform& poderes =
        Elemento(canvas, "HudPoderes", {{0, 0}, {0, 0}, {20.f, -300.f}, {620.f, 170.f}});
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
        hud.textosCantidadPoderes[static_cast<size_t>(i)] = &cantidad;
    }
    hud.botonTiendaPoderes =
        &Boton(poderes.gameObject(), "BotonTiendaPoderes", {{0, 0.5f}, {0, 0.5f}, {480.f, 0.f}, kTamanoPoder},
               Ui(a, "boton_redondo_verde"));
    Texto(Elemento(hud.botonTiendaPoderes->gameObject(), "Mas",
                   {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100.f, 100.f}}),
          "+", 90.f)
        .SetRaycastTarget(false);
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

void ConectarContadores(const HudJuegoUI& hud, UIManagerJuego& ui, HudColeccionables* hudColeccionables,
                        HudEnemigos* hudEnemigos) {
    ui.hudColeccionables = hudColeccionables;
    ui.hudEnemigos = hudEnemigos;
    if (hudEnemigos) hudEnemigos->_textoCantidadEnemigos = hud.textoCantidadEnemigos;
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
    }
}

}  // namespace Juego1
