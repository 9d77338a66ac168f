/*
 * Fills the page of level buttons for the map picked on the map screen and starts the level that
 * is pressed. Iniciar builds the buttons, ActualizarBotonesNiveles writes one page of records into
 * them, and a press ends in EmpezarNivel. Refresh and start each work out the same flat level
 * index from page, slot and MapaElegido, so that formula must change in both together. After
 * Limpiar there are no buttons to fill until Iniciar runs again.
 */
#include "menus/MenuUINivelesSO.h"

#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "core/Mostrar.h"
#include "core/TransicionEscenas.h"
#include "core/TweenIDSo.h"
#include "economy/BandasScore.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/BotonNiveles.h"
#include "menus/MenuUIMapasSO.h"
#include "world/ContenedorDatos.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {
// A score below 1 counts as never won and skips the bands. The result picks a face at 1 + stars,
// so it must stay within 0 to 3: a 4 would show the locked face.
int MenuUINivelesSO::Estrellas(int score) {
    return score < 1 ? 0 : BandasScore::Estrellas(score);
}

void MenuUINivelesSO::Iniciar(engine::GameObject& menuNiveles) {
    _indexNivelPagina = 0;
    _botonesNiveles.assign(static_cast<std::size_t>(_numeroDeInstancias), nullptr);
    if (!_prefapsParentBotones || !_prefapsBotonNiveles) return;
    parentBotonesNiveles = &_prefapsParentBotones(&menuNiveles);
    parentBotonesNiveles->transform().SetSiblingIndex(1);
    for (int s = 0; s < _numeroDeInstancias; ++s) {
        auto* b = _prefapsBotonNiveles(parentBotonesNiveles).GetComponent<BotonNiveles>();
        _botonesNiveles[static_cast<std::size_t>(s)] = b;
        if (b && b->boton) b->boton->onClick.AddListener([this, s] { EmpezarNivel(s + 1); });
    }
}

// Turns the 1-based slot and the map page into a 0-based map: slot 2 on page 1 with 3 per page
// gives 2 + 3 - 1 = 4.
int MenuUINivelesSO::MapaElegido() const {
    if (!_menuUIMapasSO) return 0;
    return _menuUIMapasSO->IndexBoton() +
           _menuUIMapasSO->NumeroDeInstancias() * _menuUIMapasSO->_indexMapaPagina - 1;
}

void MenuUINivelesSO::ActualizarBotonesNiveles() {
    if (_numeroDeInstancias < 1) return;
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const int p = _numeroDeInstancias * _indexNivelPagina;
    const int mapa = MapaElegido();
    for (int s = 0; s < static_cast<int>(_botonesNiveles.size()); ++s) {
        BotonNiveles* b = _botonesNiveles[static_cast<std::size_t>(s)];
        if (!b) continue;
        // With the default sizes, page 1, map 2 and s = 3 give 14 + 84 + 3 = 101. Before any map
        // press mapa is -1, so on page 0 the cast wraps to a huge index and the slot is locked.
        const auto k = static_cast<std::size_t>(p + _numeroTotalDeNivelesPorMapa * mapa + s);
        // A slot past the game's last level stays locked: there is nothing to play there yet.
        const bool existe = registro && k < registro->Data3().nivelesDesbloqueado.size();
        const Data3* d = existe ? &registro->Data3() : nullptr;
        const int mejor = d && d->score && k < d->score->size() ? (*d->score)[k] : 0;
        // The first level of a map is open whatever its flag says, provided its record exists.
        const bool abierto = existe && (d->nivelesDesbloqueado[k] || p + s == 0);

        std::string coleccionables;
        // The text is looked up by number of flags, then by how many are set: 2 of 3 reads row 3,
        // entry 2. Outside the table it stays empty.
        if (d && d->listaColeccionables && k < d->listaColeccionables->size() && _contenedorDatos) {
            const auto& flags = (*d->listaColeccionables)[k].coleccionables;
            const auto n = flags.size();
            std::size_t c = 0;
            for (bool f : flags) c += f ? 1 : 0;
            const auto& tabla = _contenedorDatos->numerosTextosColeccionables;
            if (n < tabla.size() && c < tabla[n].numerosTextosCollecionables.size())
                coleccionables = tabla[n].numerosTextosCollecionables[c];
        }
        if (b->textoColeccionables) b->textoColeccionables->SetText(coleccionables);
        if (b->boton) b->boton->SetInteractable(abierto);
        Mostrar(b->block, !abierto);
        Mostrar(b->fondoEstrellas, abierto);
        if (b->spriteEstrellas) b->spriteEstrellas->gameObject().SetActive(abierto);
        if (b->spriteBoton) b->spriteBoton->SetSprite(_spritesBotones[abierto ? 0 : 5]);
        if (!b->textoNivel) continue;
        if (!abierto) {
            b->textoNivel->SetText("");
            continue;
        }
        const auto numero = static_cast<std::size_t>(p + s + 1);
        b->textoNivel->SetText(_contenedorDatos && numero < _contenedorDatos->numeros.size()
                                   ? _contenedorDatos->numeros[numero]
                                   : std::to_string(numero));
        if (b->spriteEstrellas)
            b->spriteEstrellas->SetSprite(_spritesBotones[1 + static_cast<std::size_t>(Estrellas(mejor))]);
    }
}

void MenuUINivelesSO::EmpezarNivel(int boton) {
    // Going first, this keeps a second press from starting another level during the transition.
    if (engine::EventSystem* eventos = engine::EventSystem::Current()) eventos->gameObject().SetActive(false);
    if (_tweenIDSoGeneric) _tweenIDSoGeneric->TweenKillAll(false);
    // The refresh's sum with boton one above s: 4 + 14 + 84 - 1 = 101.
    EstadoPartida::Actual().nivel =
        boton + _indexNivelPagina * _numeroDeInstancias + _numeroTotalDeNivelesPorMapa * MapaElegido() - 1;
    if (TransicionEscenas* t = EstadoPartida::Actual().transicionEscenas) t->TransicionEntrada(_sceneIndex);
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    AudioManagerSO::AudiosUI(0);
    if (AudioManagerSO* audio = AudioManagerSO::audioManagerSO) audio->CambiarMusica(1);
}

void MenuUINivelesSO::Limpiar() {
    parentBotonesNiveles = nullptr;
    _botonesNiveles.clear();
}

}  // namespace Juego1
