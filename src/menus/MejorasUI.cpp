/*
 * Draws two upgrade tabs from the stored levels and sells the next level of either. _indexPagina
 * selects the character whose sprites and stored level are in use; the slingshot has a single
 * level. Both upgrade buttons go through Comprar, which raises the stored level in place through a
 * reference, and the caller then redraws its own tab from the record. Start builds the animations
 * before the handlers need them, because paging restarts the eye sequence and switching tabs
 * reverses the two button tweens.
 */
#include "menus/MejorasUI.h"

#include <algorithm>

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "core/Mostrar.h"
#include "core/Textos.h"
#include "economy/DatosSO.h"
#include "economy/Saturado.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/PoolPersonajeSO.h"
#include "hud/HudCoins.h"
#include "world/ContenedorDatos.h"

namespace Juego1 {
namespace {

constexpr engine::Color kBlanco{1.f, 1.f, 1.f, 1.f};

void Color(engine::Image* i, engine::Color c) {
    if (i) i->SetColor(c);
}

// A stored level outside 1-4 counts as the nearest end.
int Acotado(int nivel) {
    return std::clamp(nivel, 1, MejorasUI::kNivelMaximo);
}

void Pulso(engine::Transform& t, float escala, float duracion) {
    engine::Tweens::Scale(t, escala, duracion).SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}

}  // namespace

void MejorasUI::Start() {
    _indexPagina = 0;
    Interactuable(_botonAtras, false);
    Interactuable(_botonAdelante, true);
    Mostrar(_panelHonda, false);
    Mostrar(_panelPersonaje, true);
    Interactuable(_botonSeleccionHonda, true);
    Interactuable(_botonSeleccionPersonajes, false);
    Color(_iconoBotonHonda, kBlanco);
    Color(_iconoBotonPersonajes, _colorGris);
    for (engine::Slider* s : {_sliderNivelPersonaje, _sliderNivelHonda}) {
        if (!s) continue;
        // The range is set before Pagina and DatosHonda write the levels, so that values 1 to 4
        // span the whole slider.
        s->SetMinValue(1.f);
        s->SetMaxValue(static_cast<float>(kNivelMaximo));
    }
    Animaciones();
    Pagina();
    DatosHonda();
}

void MejorasUI::Animaciones() {
    // The pictures start a little small (authored), so they breathe around their full size.
    for (engine::Image* imagen : {_imagePersonaje, _imageHonda})
        if (imagen) Pulso(imagen->transform(), 1.f, 0.5f);
    // The ranges do not overlap, so cerrar comes at least 0.4 s after abrir. Both are drawn once,
    // and each loop repeats the same timing.
    const float abrir = engine::Random::Range(1.f, 1.3f);
    const float cerrar = engine::Random::Range(1.7f, 2.5f);
    _secuenciaPersonaje = engine::Tweens::NewSequence()
                              .InsertCallback(abrir, [this] { ReiniciarOjos(); })
                              .InsertCallback(cerrar,
                                              [this] {
                                                  // The page is read when the callback fires, not when
                                                  // the sequence is built, so one sequence serves all
                                                  // the characters.
                                                  if (_imagePersonajeOjos && _personaje)
                                                      _imagePersonajeOjos->SetSprite(
                                                          _personaje->SpritePersonajeOjosUI(_indexPagina, 1));
                                              })
                              .SetLoops(engine::kInfiniteLoops);
    if (_imagePersonajeOjos) _secuenciaPersonaje.SetTarget(_imagePersonajeOjos->gameObject());
    // Both button tweens are kept after they finish because BotonSeleccion plays them again in
    // either direction. The slingshot's runs at once, since its tab starts hidden; the character's
    // waits paused.
    if (_botonSeleccionHonda)
        _tweenBotonSeleccionHonda =
            engine::Tweens::Scale(_botonSeleccionHonda->transform(), 1.1f, 0.3f).SetAutoKill(false);
    if (_botonSeleccionPersonajes)
        _tweenBotonSeleccionPersonaje =
            engine::Tweens::Scale(_botonSeleccionPersonajes->transform(), 1.1f, 0.3f)
                .SetAutoKill(false)
                .Pause();
}

void MejorasUI::ReiniciarOjos() {
    if (_imagePersonajeOjos && _personaje)
        _imagePersonajeOjos->SetSprite(_personaje->SpritePersonajeOjosUI(_indexPagina, 0));
}

// Points at the shown character's level inside the progress record, so Comprar can change it in
// place. It is nullptr without a record or a level list, or when the page lies beyond that list.
int* MejorasUI::NivelPersonaje() {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso || !progreso->Data2().NivelesPersonajes()) return nullptr;
    std::vector<int>& niveles = *progreso->Data2().NivelesPersonajes();
    return _indexPagina >= 0 && static_cast<size_t>(_indexPagina) < niveles.size()
               ? &niveles[static_cast<size_t>(_indexPagina)]
               : nullptr;
}

void MejorasUI::Dibujar(int nivel, engine::Slider* slider, engine::Text* textoNivel,
                        engine::Text* textoPrecio, engine::Button* boton) const {
    // A stored 0 is drawn as level 1 with price "100"; a stored 9 is drawn as level 4 with the top
    // mark.
    const int l = Acotado(nivel);
    if (slider) slider->SetValueWithoutNotify(static_cast<float>(l));
    const bool maximo = l >= kNivelMaximo;
    // At the top level the price table must not be read: l - 1 would be 3, one past its three
    // entries.
    if (textoPrecio)
        textoPrecio->SetText(maximo ? Tx(kTextoMaximo) : _preciosTextos[static_cast<size_t>(l - 1)]);
    if (textoNivel) {
        // This list is indexed by the level itself, unlike the price table; a missing list or a
        // short one falls back to plain digits.
        const std::vector<std::string>* numeros = _contenedorDatos ? &_contenedorDatos->numeros : nullptr;
        if (maximo)
            textoNivel->SetText(Tx(kTextoMaximo));
        else if (numeros && static_cast<size_t>(l) < numeros->size())
            textoNivel->SetText((*numeros)[static_cast<size_t>(l)]);
        else
            textoNivel->SetText(std::to_string(l));
    }
    // Only the top level disables the button. With too few coins it stays enabled, and Comprar
    // turns the press down.
    Interactuable(boton, !maximo);
}

void MejorasUI::Pagina() {
    if (_personaje) {
        if (_imagePersonaje) _imagePersonaje->SetSprite(_personaje->SpritePersonajeUI(_indexPagina));
        ReiniciarOjos();
    }
    const int* nivel = NivelPersonaje();
    // A character without a stored level is drawn as level 1, although BotonMejoraPersonaje does
    // nothing for it.
    Dibujar(nivel ? *nivel : 1, _sliderNivelPersonaje, _textoNivelPersonaje, _textoPrecioPersonaje,
            _botonMejoraPersonaje);
}

void MejorasUI::DatosHonda() {
    const Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    Dibujar(progreso ? progreso->Data2().NivelHonda() : 1, _sliderNivelHonda, _textoNivelHonda,
            _textoPrecioHonda, _botonMejoraHonda);
}

void MejorasUI::Paginar(int paso) {
    // Never below 0, which keeps the clamp bounds in order. Five types give a last page of 4; no
    // pool or an empty one gives 0, and both arrows go off.
    const int ultimo = _personaje ? std::max(0, _personaje->PersonajeLength() - 1) : 0;
    _indexPagina = std::clamp(_indexPagina + paso, 0, ultimo);
    Interactuable(_botonAtras, _indexPagina > 0);
    Interactuable(_botonAdelante, _indexPagina < ultimo);
    Pagina();
    // Starting the sequence over gives the new character eye sprite 0 until cerrar, instead of a
    // change left pending from the previous page.
    _secuenciaPersonaje.Pause();
    ReiniciarOjos();
    _secuenciaPersonaje.Restart();
    AudioManagerSO::AudiosUI(0);
}

void MejorasUI::BotonAtras() {
    Paginar(-1);
}

void MejorasUI::BotonAdelante() {
    Paginar(1);
}

bool MejorasUI::Comprar(int& nivel) {
    const int l = Acotado(nivel);
    Datos1Juegos* wallet = DatosSO::Datos1Juegos();
    if (l >= kNivelMaximo || !wallet) return false;
    // Entry l - 1 holds the step up from l: going from level 2 to 3 reads entry 1 and costs 200.
    const int precio = _precios[static_cast<size_t>(l - 1)];
    if (wallet->Data1().Coins() < precio) return false;
    {
        TransaccionGuardado compra;  // the coins and the level, both saved or neither
        // Written from the clamped level, so a stored 0 becomes 2 after paying 100, the same as a
        // stored 1.
        nivel = l + 1;
        wallet->Data1().SumarCoins(-precio);
        DatosSO::GuardarDatos1();
        DatosSO::GuardarDatos2();
        // On false the callers neither redraw nor play the purchase sound, and the coin display is
        // left alone.
        if (!compra.Confirmar()) return false;
    }
    if (HudCoins* hud = EstadoPartida::Actual().hudCoins) {
        hud->ActualizarTextos();
        hud->AnimacionCoins();
    }
    return true;
}

void MejorasUI::BotonMejoraPersonaje() {
    int* nivel = NivelPersonaje();
    if (!nivel || !Comprar(*nivel)) return;
    Pagina();
    AudioManagerSO::AudiosUI(3);
}

void MejorasUI::BotonMejoraHonda() {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso || !Comprar(progreso->Data2().NivelHonda())) return;
    DatosHonda();
    AudioManagerSO::AudiosUI(3);
}

void MejorasUI::BotonSeleccion() {
    // Taken before the panels change; everything below uses this old state, so !hondaVisible means
    // the slingshot tab is the one now on show.
    const bool hondaVisible = _panelHonda && _panelHonda->ActiveSelf();
    Mostrar(_panelHonda, !hondaVisible);
    Mostrar(_panelPersonaje, hondaVisible);
    // The two buttons are flipped, not set, so this relies on Start leaving exactly one of them
    // enabled.
    if (_botonSeleccionHonda) _botonSeleccionHonda->SetInteractable(!_botonSeleccionHonda->Interactable());
    if (_botonSeleccionPersonajes)
        _botonSeleccionPersonajes->SetInteractable(!_botonSeleccionPersonajes->Interactable());
    // The icon of the tab on show is grey.
    Color(_iconoBotonHonda, !hondaVisible ? _colorGris : kBlanco);
    Color(_iconoBotonPersonajes, hondaVisible ? _colorGris : kBlanco);
    // The tab that is not on show is the enlarged one.
    if (_tweenBotonSeleccionHonda.IsBackwards()) {
        _tweenBotonSeleccionHonda.PlayForward();
        _tweenBotonSeleccionPersonaje.PlayBackwards();
    } else {
        _tweenBotonSeleccionHonda.PlayBackwards();
        _tweenBotonSeleccionPersonaje.PlayForward();
    }
    AudioManagerSO::AudiosUI(0);
}

void SistemaMejoras::Start() {
    // Each picture goes from its current scale to 1.1 in 1 s and back in another, without end.
    if (imagePersonajeMejora) Pulso(imagePersonajeMejora->transform(), 1.1f, 1.f);
    if (hondaUI) Pulso(hondaUI->transform(), 1.1f, 1.f);
}

}  // namespace Juego1
