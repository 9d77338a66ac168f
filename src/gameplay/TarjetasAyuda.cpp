/*
 * Picks the explanation cards a level still owes the player and shows them one at a time. A level
 * start hides the current card, rebuilds the queue from the level's contents and the stored set of
 * seen cards, and restarts the clock. Update then runs that clock through wait, show, hide and
 * pause until the queue is empty. A card's number is at once its row in the table, its bit in the
 * stored set and its entry in the queue, so the three must stay in step.
 */
#include "gameplay/TarjetasAyuda.h"

#include <algorithm>

#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/PoolPersonajeSO.h"
#include "world/LevelManagerSO.h"

namespace Juego1 {

namespace {

struct Carta {
    const char* titulo;  // keys of content/textos
    const char* texto;
    const char* sprite;  // under sprites/, for the cards that are not a character's
};

// Rows follow the order of Tema, because the card number indexes them directly. Reordering them
// would also mismatch the bits already stored for players.
constexpr Carta kCartas[TarjetasAyuda::kTemas] = {
    {"ayuda.amarillo.titulo", "ayuda.amarillo.texto", nullptr},
    {"ayuda.marron.titulo", "ayuda.marron.texto", nullptr},
    {"ayuda.gallina.titulo", "ayuda.gallina.texto", nullptr},
    {"ayuda.gorila.titulo", "ayuda.gorila.texto", nullptr},
    {"ayuda.verde.titulo", "ayuda.verde.texto", nullptr},
    {"ayuda.cerdito.titulo", "ayuda.cerdito.texto", nullptr},
    {"ayuda.cebra.titulo", "ayuda.cebra.texto", nullptr},
    {"ayuda.laser.titulo", "ayuda.laser.texto", "ui/poder_laser.svg"},
    {"ayuda.grande.titulo", "ayuda.grande.texto", "ui/poder_agrandar.svg"},
    {"ayuda.gravedad.titulo", "ayuda.gravedad.texto", "ui/poder_gravedad.svg"},
    {"ayuda.globos.titulo", "ayuda.globos.texto", "globos/globo_rojo.svg"},
    {"ayuda.tanques.titulo", "ayuda.tanques.texto", "tanques/tanque.svg"},
    {"ayuda.agua.titulo", "ayuda.agua.texto", "agua/agua.svg"},
    {"ayuda.caramelos.titulo", "ayuda.caramelos.texto", "coleccionables/caramelo_rosa.svg"},
};

// Bit `tema` of the set: with vistas = 5 (binary 101), cards 0 and 2 are seen and card 1 is not.
bool Vista(int vistas, int tema) {
    return (vistas >> tema) & 1;
}

// The record of the level being played, or nullptr when there is no registry or catalogue or the
// index is out of range. It points into the catalogue's own vector.
const NivelesSo* NivelActual() {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const LevelManagerSO* catalogo = registro ? registro->LevelManagerSO() : nullptr;
    const int nivel = EstadoPartida::Actual().nivel;
    if (!catalogo || nivel < 0 || nivel >= static_cast<int>(catalogo->nivelesSo.size())) return nullptr;
    return &catalogo->nivelesSo[static_cast<size_t>(nivel)];
}

}  // namespace

std::string TarjetasAyuda::Titulo(int tema) {
    return tema >= 0 && tema < kTemas ? Tx(kCartas[tema].titulo) : "";
}

std::string TarjetasAyuda::Texto(int tema) {
    return tema >= 0 && tema < kTemas ? Tx(kCartas[tema].texto) : "";
}

std::vector<int> TarjetasAyuda::Pendientes(const NivelesSo& nivel, int vistas) {
    std::vector<int> pendientes;
    Pendientes(nivel, vistas, pendientes);
    return pendientes;
}

void TarjetasAyuda::Pendientes(const NivelesSo& nivel, int vistas, std::vector<int>& pendientes) {
    pendientes.clear();
    pendientes.reserve(kPorNivel);
    // Takes a card only if there is room and it is valid, unseen and not already queued, so the
    // order of the calls below is the priority. With nothing seen, a list of types 0, 3, 0 read
    // backwards queues 0, skips nothing for 3, then finds the queue full.
    auto tomar = [&](int t) {
        if (static_cast<int>(pendientes.size()) == kPorNivel || t < 0 || t >= kTemas || Vista(vistas, t))
            return;
        if (std::find(pendientes.begin(), pendientes.end(), t) == pendientes.end()) pendientes.push_back(t);
    };
    // The queue deals its last entry first.
    for (auto it = nivel.posicionesPersonajes.rbegin(); it != nivel.posicionesPersonajes.rend(); ++it)
        tomar(kPersonaje0 + static_cast<int>(it->tipoPersonaje));
    if (!nivel.posicionesGlobos.empty()) tomar(kGlobo);
    if (!nivel.posicionesTanques.empty()) tomar(kTanque);
    if (!nivel.areasAgua.empty()) tomar(kAgua);
    if (!nivel.posicionesObjectosExtras.empty()) tomar(kCaramelo);
    // Powers come last and get only the places that characters and objects leave free.
    for (int p = 0; p < 3; ++p) tomar(kPoder0 + p);
}

void TarjetasAyuda::Preparar() {
    Ocultar();
    const NivelesSo* nivel = NivelActual();
    // Emptied here as well, so that without a level record no card of the previous level remains
    // queued.
    _cola.clear();
    if (nivel) Pendientes(*nivel, engine::Preferences::Shared().GetInt(kClave, 0), _cola);
    _reloj = kEspera;
}

const engine::Sprite* TarjetasAyuda::Imagen(int tema) const {
    // Character cards must return here: their table sprite is null and cannot be joined to a path.
    if (tema < kPoder0) return _personajes ? _personajes->SpritePersonajeUI(tema - kPersonaje0) : nullptr;
    return engine::Sprite::Load(_carpetaAssets + "/sprites/" + kCartas[tema].sprite);
}

void TarjetasAyuda::Mostrar(int tema) {
    _mostrada = tema;
    engine::Preferences& prefs = engine::Preferences::Shared();
    // Stored as it shows: a level left at once does not bring it back.
    (void)prefs.SetInt(kClave, prefs.GetInt(kClave, 0) | (1 << tema));
    if (!_tarjeta) return;
    if (_imagen) _imagen->SetSprite(Imagen(tema));
    if (_titulo) _titulo->SetText(Titulo(tema));
    if (_texto) _texto->SetText(Texto(tema));
    _tarjeta->gameObject().SetActive(true);
    engine::Transform& t = _tarjeta->transform();
    // Starts small on every showing, since the last one left the scale at 1; OutBack overshoots
    // slightly before settling.
    t.SetLocalScale({0.3f, 0.3f, 1.f});
    engine::Tweens::Scale(t, {1.f, 1.f, 1.f}, 0.3f).SetEase(engine::Ease::OutBack);
}

void TarjetasAyuda::Ocultar() {
    _mostrada = -1;
    if (!_tarjeta) return;
    // Stops a growth still running, so it cannot go on changing the scale of a hidden card.
    engine::Tweens::Kill(_tarjeta->gameObject());
    _tarjeta->gameObject().SetActive(false);
}

void TarjetasAyuda::Update() {
    if (_mostrada < 0 && _cola.empty()) return;
    // One clock times every step. With two cards queued, the first shows at about 2 s and hides at
    // 6.5 s, the second shows at 6.9 s and hides at 11.4 s.
    _reloj -= engine::Time::DeltaTime();
    if (_reloj > 0.f) return;
    if (_mostrada >= 0) {
        Ocultar();
        _reloj = kPausa;
        return;
    }
    Mostrar(_cola.front());
    _cola.erase(_cola.begin());
    _reloj = kDuracion;
}

}  // namespace Juego1
