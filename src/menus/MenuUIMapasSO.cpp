/*
 * Builds a fixed set of map buttons for the menu scene and refills the same buttons for whichever
 * page is current. Iniciar counts stars and collectibles from the saved records and creates the
 * buttons, but puts no map on them; ActualizarBotonesMapas does that and has to run again after a
 * page change. A click reaches ElegirMapa, which stores the chosen map and switches to the level
 * menu. The counts are a snapshot taken in Iniciar, and Limpiar stops the blinking and drops the
 * pointers into the scene.
 */
#include "menus/MenuUIMapasSO.h"

#include <string>

#include "audio/AudioManagerSO.h"
#include "core/Mostrar.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menus/BotonMapas.h"
#include "menus/MenuUINivelesSO.h"
#include "world/TiposDeEnemigosSo.h"

namespace Juego1 {
namespace {

constexpr engine::Color kBlanco{1, 1, 1, 1};

// The range is set before the value, so a value never meets the maximum left by the slot's
// previous map. Setting it without notification keeps a refill from looking like user input.
void Barra(engine::Slider* s, int maximo, int valor) {
    if (!s) return;
    s->SetMaxValue(static_cast<float>(maximo));
    s->SetValueWithoutNotify(static_cast<float>(valor));
}

void Texto(engine::Text* t, std::string texto) {
    if (t) t->SetText(std::move(texto));
}

// Gives the object around a text, so that whatever sits beside the text is shown or hidden with
// it. Null when there is no text or it has no parent.
engine::GameObject* Padre(engine::Text* t) {
    engine::Transform* p = t ? t->gameObject().transform().Parent() : nullptr;
    return p ? &p->Owner() : nullptr;
}

void Tinte(BotonMapas& b, engine::Color c) {
    for (engine::Image* i :
         {b.imageUIEnemigo, b.imageUIEnemigoOjos, b.imageUIEnemigoRamo, b.grassUI, b.imageFondo})
        if (i) i->SetColor(c);
}

}  // namespace

void MenuUIMapasSO::Iniciar(engine::GameObject& menuNivelesMapas, engine::GameObject& menuNiveles) {
    _menuNivelesMapas = &menuNivelesMapas;
    _menuNiveles = &menuNiveles;
    _indexMapaPagina = 0;
    _secuenciasMapas.assign(static_cast<std::size_t>(_numeroDeInstancias), {});
    Contar();

    _botonesMapas.assign(static_cast<std::size_t>(_numeroDeInstancias), nullptr);
    // If a prefab is missing, the slots stay null and ActualizarBotonesMapas skips them.
    if (!_prefapsParentBotones || !_prefapsBotonMapa) return;
    parentBotonesMapas = &_prefapsParentBotones(&menuNivelesMapas);
    parentBotonesMapas->transform().SetSiblingIndex(1);
    for (int s = 0; s < _numeroDeInstancias; ++s) {
        auto* b = _prefapsBotonMapa(parentBotonesMapas).GetComponent<BotonMapas>();
        _botonesMapas[static_cast<std::size_t>(s)] = b;
        if (!b) continue;
        if (b->sliderEstrellas) {
            b->sliderEstrellas->SetWholeNumbers(true);
            b->sliderEstrellas->SetMinValue(0);
            b->sliderEstrellas->SetMaxValue(kEstrellasPorMapa);
        }
        // These two maximums depend on the map shown, so Barra sets them at each refill.
        for (engine::Slider* sl : {b->sliderColeccionables, b->sliderBlock}) {
            if (!sl) continue;
            sl->SetWholeNumbers(true);
            sl->SetMinValue(0);
        }
        // The listener captures the slot, not the map, so it stays valid when the page changes.
        // Button numbers start at 1.
        if (b->boton) b->boton->onClick.AddListener([this, s] { ElegirMapa(s + 1); });
    }
}

void MenuUIMapasSO::Contar() {
    const int mapas = LengthBotonesMenuMapas();
    const int porMapa = _menuUINivelesSO ? _menuUINivelesSO->LengthTotalNivelesPorMapa() : 42;
    _estrellasPorMapa.assign(static_cast<std::size_t>(mapas), 0);
    _coleccionablesComidoPorMapa.assign(static_cast<std::size_t>(mapas), 0);
    _coleccionablesTotalPorMapa.assign(static_cast<std::size_t>(mapas), 0);
    _estrellasTotalesActual = 0;
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    // The per-map lists are already sized and zeroed here, so without records the refill can still
    // index them and shows zeros.
    if (!registro) return;
    const Data3& d = registro->Data3();
    for (int m = 0; m < mapas; ++m) {
        // Levels of all maps lie in one flat list: with 42 per map, map 1 covers entries 42 to 83.
        for (int k = m * porMapa; k < (m + 1) * porMapa; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (d.score && i < d.score->size())
                _estrellasPorMapa[static_cast<std::size_t>(m)] += MenuUINivelesSO::Estrellas((*d.score)[i]);
            // Scores and collectibles are bounded separately, since either list may be absent or
            // shorter. A level without an entry adds nothing to the total either.
            if (!d.listaColeccionables || i >= d.listaColeccionables->size()) continue;
            for (bool tomado : (*d.listaColeccionables)[i].coleccionables) {
                _coleccionablesTotalPorMapa[static_cast<std::size_t>(m)] += 1;
                _coleccionablesComidoPorMapa[static_cast<std::size_t>(m)] += tomado ? 1 : 0;
            }
        }
        _estrellasTotalesActual += _estrellasPorMapa[static_cast<std::size_t>(m)];
    }
}

void MenuUIMapasSO::ActualizarBotonesMapas() {
    for (int s = 0; s < static_cast<int>(_botonesMapas.size()); ++s) {
        const auto slot = static_cast<std::size_t>(s);
        // A blink left running would keep putting the previous map's eyes on this button.
        if (slot < _secuenciasMapas.size() && _secuenciasMapas[slot].IsActive())
            _secuenciasMapas[slot].Kill();
        BotonMapas* b = _botonesMapas[slot];
        if (!b) continue;
        // With 4 slots, slot 2 on page 1 shows map 6. Slots past the last map are hidden, which
        // happens on a partly filled last page.
        const int m = s + _numeroDeInstancias * _indexMapaPagina;
        if (m >= LengthBotonesMenuMapas()) {
            b->gameObject().SetActive(false);
            continue;
        }
        const auto mapa = static_cast<std::size_t>(m);
        const BotonesMenuMapas& registro = _botonesMenuMapas[mapa];
        const TiposDeEnemigosSo* mascota =
            mapa < _tiposDeEnemigosSo.size() ? _tiposDeEnemigosSo[mapa] : nullptr;
        if (mascota) {
            if (b->imageUIEnemigo) b->imageUIEnemigo->SetSprite(mascota->Sprite(0));
            if (b->imageUIEnemigoOjos) b->imageUIEnemigoOjos->SetSprite(mascota->Sprite(1));
            if (b->imageUIEnemigoRamo) b->imageUIEnemigoRamo->SetSprite(mascota->spriteRamo);
        }
        if (b->imageUIEnemigoRamo)
            if (auto* r = b->imageUIEnemigoRamo->gameObject().GetComponent<engine::RectTransform>())
                r->SetAnchoredPosition(registro.posicionUIEnemigoRamo);
        if (b->grassUI) b->grassUI->SetSprite(registro.spriteGrassUI);
        if (b->imageFondo) b->imageFondo->SetSprite(registro.spriteFondoUI);
        const int comidos = _coleccionablesComidoPorMapa[mapa], total = _coleccionablesTotalPorMapa[mapa];
        Texto(b->textoColeccionables, std::to_string(comidos) + "/" + std::to_string(total));
        Barra(b->sliderColeccionables, total, comidos);

        // The stars of all maps count together, and reaching the requirement exactly opens the
        // map: with 30 needed, 29 locks and 30 opens.
        const bool bloqueado = _estrellasTotalesActual < registro.requisitoStarts;
        Mostrar(Padre(b->textStarts), !bloqueado);
        Mostrar(b->block, bloqueado);
        if (b->boton) b->boton->SetInteractable(!bloqueado);
        Mostrar(b->estrellasYColeccionable, !bloqueado);
        if (bloqueado) {
            Texto(b->textStartsBlock,
                  std::to_string(_estrellasTotalesActual) + "/" + std::to_string(registro.requisitoStarts));
            Barra(b->sliderBlock, registro.requisitoStarts, _estrellasTotalesActual);
            Tinte(*b, _colorGris);
        } else {
            Texto(b->textStarts,
                  std::to_string(_estrellasPorMapa[mapa]) + "/" + std::to_string(kEstrellasPorMapa));
            if (b->sliderEstrellas)
                b->sliderEstrellas->SetValueWithoutNotify(static_cast<float>(_estrellasPorMapa[mapa]));
            Tinte(*b, kBlanco);
            // Only open maps blink; a locked mascot keeps the open eyes set above.
            if (mascota) Parpadeo(s, *mascota);
        }
        b->gameObject().SetActive(true);
    }
}

// Loops a blink on one slot's eyes. The closing time (0.5 to 1 s) and the opening time (1.5 to 2
// s) don't overlap, so the eyes close before they open. The times are drawn once per refill, which
// keeps neighbouring mascots out of step.
void MenuUIMapasSO::Parpadeo(int slot, const TiposDeEnemigosSo& mascota) {
    BotonMapas* b = _botonesMapas[static_cast<std::size_t>(slot)];
    engine::Image* ojos = b->imageUIEnemigoOjos;
    if (!ojos) return;
    const engine::Sprite* cerrados = mascota.Sprite(2);
    const engine::Sprite* abiertos = mascota.Sprite(1);
    const float cierra = engine::Random::Range(0.5f, 1.f);
    const float abre = engine::Random::Range(1.5f, 2.f);
    const float espera = engine::Random::Range(0.5f, 1.5f);
    // The callbacks hold a raw image pointer, so the sequence is kept per slot where a refill or
    // Limpiar can kill it.
    _secuenciasMapas[static_cast<std::size_t>(slot)] =
        engine::Tweens::NewSequence()
            .SetTarget(ojos->gameObject())
            .InsertCallback(cierra, [ojos, cerrados] { ojos->SetSprite(cerrados); })
            .InsertCallback(abre, [ojos, abiertos] { ojos->SetSprite(abiertos); })
            .SetDelay(espera)
            .SetLoops(-1);
}

void MenuUIMapasSO::ElegirMapa(int boton) {
    _indexBoton = boton;
    // Turns the 1-based button into a 0-based map: button 3 on page 1 with 4 slots gives 3 + 4 - 1
    // = 6. It is stored before the level buttons refresh and the callback runs, so both can read
    // the new choice.
    _indexMapaBoton = boton + _numeroDeInstancias * _indexMapaPagina - 1;
    if (_menuUINivelesSO) {
        Mostrar(_menuUINivelesSO->parentBotonesNiveles, true);
        _menuUINivelesSO->ActualizarBotonesNiveles();
    }
    Mostrar(_menuNivelesMapas, false);
    Mostrar(_menuNiveles, true);
    if (_evento) _evento();
    AudioManagerSO::AudiosUI(0);
}

// Sequences are killed before their handles are cleared, or they would go on without an owner. The
// page index and star total keep their values until the next Iniciar resets them.
void MenuUIMapasSO::Limpiar() {
    for (engine::Sequence& s : _secuenciasMapas) s.Kill();
    _estrellasPorMapa.clear();
    _secuenciasMapas.clear();
    _evento = nullptr;
    parentBotonesMapas = nullptr;
    _botonesMapas.clear();
    _coleccionablesComidoPorMapa.clear();
    _coleccionablesTotalPorMapa.clear();
    _menuNivelesMapas = nullptr;
    _menuNiveles = nullptr;
}

}  // namespace Juego1
