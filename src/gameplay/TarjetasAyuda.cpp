#include "gameplay/TarjetasAyuda.h"

#include <algorithm>

#include "core/EstadoPartida.h"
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
    const char* titulo;
    const char* texto;
    const char* sprite;  // under sprites/, for the cards that are not a character's
};

constexpr Carta kCartas[TarjetasAyuda::kTemas] = {
    {"Amarillo", "Sin habilidad: apunta bien y tira fuerte.", nullptr},
    {"Marrón", "Toca la pantalla en vuelo: acelera de golpe.", nullptr},
    {"Gallina", "Toca en vuelo: suelta una bomba debajo.", nullptr},
    {"Gorila", "Toca en vuelo: lanza tres cocos hacia delante.", nullptr},
    {"Verde", "Toca en vuelo: se lanza en picado.", nullptr},
    {"Cerdito", "Toca en vuelo o en el suelo: estalla y empuja.", nullptr},
    {"Cebra", "Toca en vuelo: cae en vertical como una roca.", nullptr},
    {"Poder: láser", "Ves la trayectoria al apuntar, todo el nivel.", "ui/poder_laser.svg"},
    {"Poder: grande", "El personaje crece y pesa más en este tiro.", "ui/poder_agrandar.svg"},
    {"Poder: gravedad baja", "El personaje vuela más lejos en este tiro.", "ui/poder_gravedad.svg"},
    {"Globos", "Revientan con cualquier toque.", "globos/globo_rojo.svg"},
    {"Tanques", "Explotan al golpearlos y derriban lo cercano.", "tanques/tanque.svg"},
    {"Agua", "Un enemigo que cae en ella está perdido.", "agua/agua.svg"},
    {"Caramelos", "Recógelos todos y gana el nivel: un diamante.", "coleccionables/caramelo_rosa.svg"},
};

bool Vista(int vistas, int tema) {
    return (vistas >> tema) & 1;
}

const NivelesSo* NivelActual() {
    const Datos3Juegos* registro = DatosSO::Datos3Juegos();
    const LevelManagerSO* catalogo = registro ? registro->LevelManagerSO() : nullptr;
    const int nivel = EstadoPartida::Actual().nivel;
    if (!catalogo || nivel < 0 || nivel >= static_cast<int>(catalogo->nivelesSo.size())) return nullptr;
    return &catalogo->nivelesSo[static_cast<size_t>(nivel)];
}

}  // namespace

const char* TarjetasAyuda::Titulo(int tema) {
    return tema >= 0 && tema < kTemas ? kCartas[tema].titulo : "";
}

const char* TarjetasAyuda::Texto(int tema) {
    return tema >= 0 && tema < kTemas ? kCartas[tema].texto : "";
}

std::vector<int> TarjetasAyuda::Pendientes(const NivelesSo& nivel, int vistas) {
    std::vector<int> temas;
    // The queue deals its last entry first.
    for (auto it = nivel.posicionesPersonajes.rbegin(); it != nivel.posicionesPersonajes.rend(); ++it)
        temas.push_back(kPersonaje0 + static_cast<int>(it->tipoPersonaje));
    if (!nivel.posicionesGlobos.empty()) temas.push_back(kGlobo);
    if (!nivel.posicionesTanques.empty()) temas.push_back(kTanque);
    if (!nivel.areasAgua.empty()) temas.push_back(kAgua);
    if (!nivel.posicionesObjectosExtras.empty()) temas.push_back(kCaramelo);
    for (int p = 0; p < 3; ++p) temas.push_back(kPoder0 + p);
    std::vector<int> pendientes;
    for (int t : temas) {
        if (t < 0 || t >= kTemas || Vista(vistas, t)) continue;
        if (std::find(pendientes.begin(), pendientes.end(), t) != pendientes.end()) continue;
        pendientes.push_back(t);
        if (static_cast<int>(pendientes.size()) == kPorNivel) break;
    }
    return pendientes;
}

void TarjetasAyuda::Preparar() {
    Ocultar();
    const NivelesSo* nivel = NivelActual();
    _cola = nivel ? Pendientes(*nivel, engine::Preferences::Shared().GetInt(kClave, 0)) : std::vector<int>{};
    _reloj = kEspera;
}

const engine::Sprite* TarjetasAyuda::Imagen(int tema) const {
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
    t.SetLocalScale({0.3f, 0.3f, 1.f});
    engine::Tweens::Scale(t, {1.f, 1.f, 1.f}, 0.3f).SetEase(engine::Ease::OutBack);
}

void TarjetasAyuda::Ocultar() {
    _mostrada = -1;
    if (!_tarjeta) return;
    engine::Tweens::Kill(_tarjeta->gameObject());
    _tarjeta->gameObject().SetActive(false);
}

void TarjetasAyuda::Update() {
    if (_mostrada < 0 && _cola.empty()) return;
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
