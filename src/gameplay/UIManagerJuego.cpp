#include "gameplay/UIManagerJuego.h"

#include <cstdio>

#include "core/Mostrar.h"
#include "core/Textos.h"
#include "engine/core/Assert.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "audio/Sonidos.h"
#include "core/ControladorEventos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/IdsTweens.h"
#include "core/TimeCorutines.h"
#include "core/TipoDeJuego.h"
#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "economy/BandasScore.h"
#include "economy/DatosSO.h"
#include "economy/ScoreSO.h"
#include "economy/TransaccionGuardado.h"
#include "editor/MisNiveles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "gameplay/PoolPersonajeSO.h"
#include "hud/HudCoins.h"
#include "hud/HudColeccionables.h"
#include "hud/HudEnemigos.h"
#include "hud/HudPoderes.h"
#include "world/LevelManagerSO.h"
#include "world/PoolEnemigosSO.h"

namespace Juego1 {

namespace {

enum class Eje { X, Y };

// A slide built once and replayed: from the element's authored rest position to `hasta` on one axis.
engine::Tween Deslizar(engine::RectTransform* rect, Eje eje, float hasta, float duracion, int id) {
    // A missing element gives an empty tween, on which the later play calls are still made.
    if (!rect) return {};
    engine::Tween t = eje == Eje::X ? engine::TweenAnchorPosX(*rect, hasta, duracion)
                                    : engine::TweenAnchorPosY(*rect, hasta, duracion);
    // Without auto-kill the tween survives its end, so PlayBackwards can return the element to its
    // place; the pause keeps it from moving as soon as it is built.
    return t.SetId(id).SetAutoKill(false).Pause();
}

}  // namespace

void UIManagerJuego::Armar(const Partes& partes) {
    RESORTERA_ASSERT(partes.hudPoderes, "UIManagerJuego: the HUD part hudPoderes is missing");
    RESORTERA_ASSERT(partes.hudArribaIzquierda, "UIManagerJuego: the HUD part hudArribaIzquierda is missing");
    RESORTERA_ASSERT(partes.hudArribaDerecha, "UIManagerJuego: the HUD part hudArribaDerecha is missing");
    RESORTERA_ASSERT(partes.hudBotones, "UIManagerJuego: the HUD part hudBotones is missing");
    RESORTERA_ASSERT(partes.botonSiguienteNivel,
                     "UIManagerJuego: the HUD part botonSiguienteNivel is missing");
    RESORTERA_ASSERT(partes.botonSiguiente, "UIManagerJuego: the HUD part botonSiguiente is missing");
    RESORTERA_ASSERT(partes.botonReiniciar, "UIManagerJuego: the HUD part botonReiniciar is missing");
    RESORTERA_ASSERT(partes.botonSalir, "UIManagerJuego: the HUD part botonSalir is missing");
    RESORTERA_ASSERT(partes.textoMapaNivel, "UIManagerJuego: the HUD part textoMapaNivel is missing");
    _partes = partes;
}

void UIManagerJuego::Awake() {
    EstadoPartida::Actual().uI = this;
    EstadoPartida::Actual().uIVerificarVictoria = this;
    EstadoPartida::Actual().contarColeccionable = this;
    // A level left in the background (another app, the window minimised) waits in the pause menu.
    _escuchaFoco = engine::Display::AddFocusListener([this](bool enfocado) {
        if (!enfocado && EstadoJuegos::ModoEnJuego()) PauseEntrar();
    });
}

void UIManagerJuego::OnDestroy() {
    if (EstadoPartida::Actual().uI == this) EstadoPartida::Actual().uI = nullptr;
    if (EstadoPartida::Actual().uIVerificarVictoria == this)
        EstadoPartida::Actual().uIVerificarVictoria = nullptr;
    if (EstadoPartida::Actual().contarColeccionable == this)
        EstadoPartida::Actual().contarColeccionable = nullptr;
    engine::Display::RemoveListener(_escuchaFoco);
}

void UIManagerJuego::Update() {
    // Escape on a desktop, the back key on a phone: into the pause menu while playing, out of it again;
    // out of the powers shop as its own exit button does.
    if (!engine::Input::BackPressed()) return;
    HudPoderes* poderes = EstadoPartida::Actual().hudPoderes;
    if (_menuPause && _menuPause->ActiveSelf())
        PauseSalir();
    else if (poderes && poderes->TiendaAbierta())
        poderes->BotonSalir();
    else if (EstadoJuegos::ModoEnJuego())
        PauseEntrar();
}

const LevelManagerSO* UIManagerJuego::Catalogo() const {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    return registro ? registro->LevelManagerSO() : nullptr;
}

void UIManagerJuego::MostrarTextoNivel() {
    const LevelManagerSO* catalogo = Catalogo();
    const int nivel = EstadoPartida::Actual().nivel;
    if (!_partes.textoMapaNivel || !catalogo || nivel < 0 ||
        nivel >= static_cast<int>(catalogo->nivelesSo.size()))
        return;
    _partes.textoMapaNivel->SetText(catalogo->nivelesSo[static_cast<size_t>(nivel)].nivelMapa);
}

void UIManagerJuego::FundirMusica(float volumen) {
    if (AudioManagerSO* audio = AudioManagerSO::audioManagerSO) audio->VolumenMusica(volumen, 0.5f);
}

void UIManagerJuego::Start() {
    MostrarTextoNivel();
    EstadoPartida::Actual().EstadoJuego = Estado::EnJuego;
    FundirMusica(kVolumenMusicaJuego);
    _tweenHudArribaIzquierda = Deslizar(_partes.hudArribaIzquierda, Eje::X, 0.f, 0.3f, kIdTweenHudIzquierda);
    _tweenHudArribaDerecha = Deslizar(_partes.hudArribaDerecha, Eje::X, -128.f, 0.3f, kIdTweenHudDerecha);
    _tweenBotonSiguienteNivel = Deslizar(_partes.botonSiguienteNivel, Eje::X, -kMargenBotonLateral, 0.5f,
                                         kIdTweenBotonSiguienteNivel);
    _tweenBotonSiguiente =
        Deslizar(_partes.botonSiguiente, Eje::X, -kMargenBotonLateral, 0.5f, kIdTweenBotonSiguiente);
    _tweenBotonReiniciar =
        Deslizar(_partes.botonReiniciar, Eje::Y, kAlturaBotonReiniciar, 0.5f, kIdTweenBotonReiniciar);
    _tweenBotonSalir = Deslizar(_partes.botonSalir, Eje::X, kMargenBotonLateral, 0.5f, kIdTweenBotonSalir);
    HudAnimacion();
}

void UIManagerJuego::HudAnimacion() {
    StartRoutine(CorutinaHud());
}

engine::Routine UIManagerJuego::CorutinaHud() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);
    _tweenHudArribaIzquierda.PlayForward();
    _tweenHudArribaDerecha.PlayForward();
}

bool UIManagerJuego::SinEnemigos() const {
    // Without an enemy pool the level counts as not cleared, so it cannot be won.
    return _poolEnemigosSO && _poolEnemigosSO->SinEnemigos();
}

void UIManagerJuego::Ganar() {
    if (_perdido || _ganado || !SinEnemigos()) return;
    _ganado = true;
    LiquidarVictoria();
    // The end buttons come up over the bottom of the screen: the powers bar leaves with the HUD.
    if (HudPoderes* poderes = EstadoPartida::Actual().hudPoderes) poderes->FinNivel();
    AudioManagerSO::AudiosUI(SonidoUI::kRemate);
    MostrarBanner();
    StartRoutine(Ganaste());
}

void UIManagerJuego::MostrarBanner() {
    if (!_partes.bannerVictoria) return;
    engine::Transform& t = _partes.bannerVictoria->transform();
    _partes.bannerVictoria->gameObject().SetActive(true);
    t.SetLocalScale({0.2f, 0.2f, 1.f});
    engine::Tweens::Scale(t, {1.f, 1.f, 1.f}, 0.35f).SetEase(engine::Ease::OutBack);
}

void UIManagerJuego::OcultarBanner() {
    if (!_partes.bannerVictoria || !_partes.bannerVictoria->gameObject().ActiveSelf()) return;
    engine::GameObject* banner = &_partes.bannerVictoria->gameObject();
    engine::Tweens::Scale(_partes.bannerVictoria->transform(), {0.f, 0.f, 1.f}, 0.25f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([banner] { banner->SetActive(false); });
}

void UIManagerJuego::RestarEnemigos() {
    if (hudEnemigos) hudEnemigos->RestarEnemigos();
}

void UIManagerJuego::ContarColeccionable(int index) {
    if (hudColeccionables) hudColeccionables->Coleccionables(index);
}

bool UIManagerJuego::HayNivelSiguiente() const {
    const LevelManagerSO* catalogo = Catalogo();
    return catalogo && EstadoPartida::Actual().nivel + 1 < static_cast<int>(catalogo->nivelesSo.size());
}

engine::Routine UIManagerJuego::Ganaste() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    OcultarBanner();
    _tweenBotonReiniciar.PlayForward();
    _tweenBotonSiguiente.PlayForward();
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    ActivarInput(true);
}

void UIManagerJuego::Perdiste() {
    StartRoutine(PerdisteCorutina());
}

bool UIManagerJuego::EnReposo() const {
    return _personajes && EstadoJuegos::ModoEnJuego() && _personajes->EnReposo(true);
}

engine::Routine UIManagerJuego::PerdisteCorutina() {
    if (Comodidad::PerderEnReposo()) {
        // Each frame until the 12 s are out, unless nothing can change the outcome before then.
        const double limite = engine::Time::ScaledTime() + 12.0;
        do co_await engine::NextFrame{};
        while (engine::Time::ScaledTime() < limite && !EnReposo());
    } else {
        co_await TimeCorutines::Esperar(TimeEnum::T12s);
    }
    if (EstadoPartida::Actual().count >= 0 || SinEnemigos() || _ganado || _perdido) co_return;
    _perdido = true;
    if (HudPoderes* poderes = EstadoPartida::Actual().hudPoderes) poderes->FinNivel();
    _tweenHudArribaIzquierda.PlayBackwards();
    _tweenHudArribaDerecha.PlayBackwards();
    EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
    ActivarInput(false);
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);

    MostrarDerrota();
    _tweenBotonReiniciar.PlayForward();
    _tweenBotonSalir.PlayForward();
    if (_menuPerdiste) {
        _menuPerdiste->SetActive(true);
        if (auto* rect = _menuPerdiste->GetComponent<engine::RectTransform>())
            engine::TweenAnchorPosY(*rect, 0.f, 0.5f);
    }
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    ActivarInput(true);
    AudioManagerSO::AudiosUI(SonidoUI::kDerrota);
}

void UIManagerJuego::DetenerRutinas() {
    StopAllRoutines();
    if (TransicionEscenas* overlay = EstadoPartida::Actual().transicionEscenas) overlay->StopAllRoutines();
}

void UIManagerJuego::BotonSiguiente() {
    // Only a won level is confirmed (a press by name reaches the button while it is off screen).
    if (!_ganado || _confirmado || !EstadoJuegos::ModoEnJuego()) return;
    _confirmado = true;
    EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    DetenerRutinas();
    if (_tweenIDSo1) _tweenIDSo1->TweenKillAll(false);
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
    ActivarInput(false);
    StartRoutine(CorutinaBotonesResultados());
    // The game's last level is the last one it ships, wherever that falls in its maps.
    if (!HayNivelSiguiente()) Mostrar(_partes.botonSiguienteNivel, false);
    _tweenHudArribaIzquierda.PlayBackwards();
    _tweenHudArribaDerecha.PlayBackwards();
    LiquidarVictoria();  // settled when won; again here only if that save failed
    // The score and stars, and what the win earned (a level of one's own earned nothing to show).
    if (_controladorEventos) _controladorEventos->EventosButtonNext();
    Mostrar(_menuGanaste, true);
    Mostrar(_partes.hudBotones, false);
    AudioManagerSO::AudiosUI(SonidoUI::kVictoria);
    MostrarResultados(_nuevoRecord);
}

void UIManagerJuego::MostrarResultados(bool record) {
    if (_partes.textoRecord) _partes.textoRecord->gameObject().SetActive(record);
    // A level of one's own pays nothing, and says so.
    if (_partes.textoMonedasGanadas)
        _partes.textoMonedasGanadas->SetText(std::string("+").append(
            std::to_string(NivelPropio() ? 0 : BandasScore::Coins(ScoreSO::Score()))));
}

void UIManagerJuego::MostrarDerrota() {
    Mostrar(_partes.hudBotones, false);
    if (_partes.textoScorePerdiste)
        _partes.textoScorePerdiste->SetText(
            Tx("nivel.puntos", {{"puntos", std::to_string(ScoreSO::Score())}}));
    const int quedan = _poolEnemigosSO ? _poolEnemigosSO->EnemigosVivos() : 0;
    if (_partes.textoEnemigosRestantes)
        _partes.textoEnemigosRestantes->SetText(Tx("nivel.enemigos_en_pie", {{"n", std::to_string(quedan)}}));
}

engine::Routine UIManagerJuego::CorutinaBotonesResultados() {
    // The confirm button leaves first; the next-level and exit buttons enter half a second later,
    // and only then does input return.
    _tweenBotonSiguiente.PlayBackwards();
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    _tweenBotonSiguienteNivel.PlayForward();
    _tweenBotonSalir.PlayForward();
    ActivarInput(true);
}

void UIManagerJuego::LiquidarVictoria() {
    if (!_ganado || _victoriaLiquidada) return;
    // The whole result is one save, made the moment the level is won, so no way of leaving the win
    // panel (a button, closing the game, a kill in the background) loses or splits it. The result is
    // fixed from here: later breaks add nothing to the score.
    ScoreSO::Fijar();
    // A level from outside the content earns nothing: anyone could build an easy one to farm with. One
    // of my levels keeps its best score, in a record of its own beside the level files.
    if (NivelPropio()) {
        // Only a level of my levels has a best to beat (shown on the win panel as a shipped level's is).
        _nuevoRecord = false;
        const std::string& id = EstadoPartida::Actual().idNivelPropio;
        if (!id.empty() && !engine::DataFolderReadOnly()) {
            const auto puntos = editor::LeerPuntos(engine::DataFolder());
            const auto antes = puntos.find(id);
            if (const std::string e = editor::GuardarPuntos(engine::DataFolder(), id, ScoreSO::Score());
                !e.empty())
                std::fprintf(stderr, "warning: best score of my level %s not saved: %s\n", id.c_str(),
                             e.c_str());
            else
                _nuevoRecord = antes == puntos.end() || antes->second < ScoreSO::Score();
        }
        _victoriaLiquidada = true;
        return;
    }
    TransaccionGuardado victoria;
    // The level-won phase first: its listeners record the collectibles (and may add a diamond to the
    // wallet), count the missions and the pass; then the payout, the best score and the unlock.
    if (_controladorEventos) _controladorEventos->EventosVictoria();
    HudCoins::PagarVictoria();
    _nuevoRecord = GuardadoDatos();
    // A failed save undid it all; the next button tries again, and the level stays playable meanwhile.
    _victoriaLiquidada = victoria.Confirmar();
}

bool UIManagerJuego::NivelPropio() const {
    return LevelManagerSO::EsNivelPropio(TipoDeJuego::TipoDeJuegoIndex());
}

bool UIManagerJuego::GuardadoDatos() {
    Datos3Juegos* registro = DatosSO::Datos3Juegos();
    if (!registro) return false;
    auto& scores = registro->Data3().score;
    const int nivel = EstadoPartida::Actual().nivel;
    bool record = false;
    if (scores && nivel >= 0 && nivel < static_cast<int>(scores->size())) {
        int& guardado = (*scores)[static_cast<size_t>(nivel)];
        record = guardado < ScoreSO::Score();
        if (record) guardado = ScoreSO::Score();
    }
    if (hudColeccionables && hudColeccionables->_guardarColeccionables)
        hudColeccionables->Guardar();
    else
        DatosSO::GuardarDatos3();
    return record;
}

void UIManagerJuego::SiguienteNivel() {
    // From the results of a confirmed win, and only when the game has a level after this one.
    if (!_confirmado || !HayNivelSiguiente()) return;
    _confirmado = false;
    LiquidarVictoria();
    _ganado = _victoriaLiquidada = _perdido = false;
    Mostrar(_partes.bannerVictoria, false);
    EstadoPartida::Actual().EstadoJuego = Estado::EnJuego;
    ActivarInput(false);
    EstadoPartida::Actual().nivel += 1;
    if (_controladorEventos) _controladorEventos->EventosNext();
    MostrarTextoNivel();
    ReiniciarHud();
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
}

void UIManagerJuego::ReiniciarHud() {
    _tweenBotonSiguienteNivel.PlayBackwards();
    _tweenBotonReiniciar.PlayBackwards();
    _tweenBotonSalir.PlayBackwards();
    StartRoutine(CorutinaInput());
    Mostrar(_menuGanaste, false);
    Mostrar(_partes.hudBotones, true);
    HudAnimacion();
}

engine::Routine UIManagerJuego::CorutinaInput() {
    co_await TimeCorutines::Esperar(TimeEnum::T500ms);
    ActivarInput(true);
}

void UIManagerJuego::MostrarHud(bool mostrar) {
    Mostrar(_partes.hudArribaIzquierda, mostrar);
    Mostrar(_partes.hudArribaDerecha, mostrar);
    Mostrar(_partes.hudPoderes, mostrar);
    Mostrar(_partes.hudBotones, mostrar);
}

void UIManagerJuego::PauseEntrar() {
    EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
    engine::Time::SetTimeScale(0.f);
    Mostrar(_menuPause, true);
    MostrarHud(false);
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
}

void UIManagerJuego::PauseSalir() {
    EstadoPartida::Actual().EstadoJuego = Estado::EnJuego;
    engine::Time::SetTimeScale(1.f);
    Mostrar(_menuPause, false);
    MostrarHud(true);
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
}

void UIManagerJuego::Reiniciar() {
    LiquidarVictoria();
    _ganado = _victoriaLiquidada = _confirmado = _perdido = false;
    Mostrar(_partes.bannerVictoria, false);
    EstadoPartida::Actual().EstadoJuego = Estado::EnJuego;
    engine::Time::SetTimeScale(1.f);
    ActivarInput(false);
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
    if (_tweenIDSo1) _tweenIDSo1->TweenKillAll(false);
    DetenerRutinas();
    if (_controladorEventos) _controladorEventos->EventosReset();
    _tweenHudArribaIzquierda.Rewind();
    _tweenHudArribaDerecha.Rewind();
    if (_menuPause && _menuPause->ActiveSelf()) PauseSalir();
    if (_menuPerdiste && _menuPerdiste->ActiveSelf()) {
        engine::GameObject* panel = _menuPerdiste;
        if (auto* rect = panel->GetComponent<engine::RectTransform>())
            engine::TweenAnchorPosY(*rect, rect->LocalRect().height, 0.5f).OnComplete([panel] {
                panel->SetActive(false);
            });
        else
            panel->SetActive(false);
    }
    if (!_tweenBotonSiguiente.IsBackwards()) _tweenBotonSiguiente.PlayBackwards();
    ReiniciarHud();
}

void UIManagerJuego::Salir() {
    LiquidarVictoria();
    EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
    ActivarInput(false);
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    if (_controladorEventos) _controladorEventos->EventosClear();
    if (_tweenIDSoGeneric) _tweenIDSoGeneric->TweenKillAll(false);
    DetenerRutinas();
    engine::Time::SetTimeScale(1.f);
    EstadoPartida::Actual().nivel = 0;
    FundirMusica(1.f);
    AudioManagerSO::AudiosUI(SonidoUI::kAtras);
    if (TransicionEscenas* overlay = EstadoPartida::Actual().transicionEscenas)
        overlay->TransicionEntrada(_sceneIndex);
    if (AudioManagerSO* audio = AudioManagerSO::audioManagerSO) audio->CambiarMusica(0);
}

}  // namespace Juego1
