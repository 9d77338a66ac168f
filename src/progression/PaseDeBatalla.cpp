/*
 * Shows the battle-pass ladder one page at a time, with a free and a paid reward per level, and
 * pays a reward when its slot is claimed. Level, experience and claim flags are read from the
 * progress record through Progreso, while the ladder and the payments come from PaseDeBatallaSo. A
 * full redraw happens at the start and on page changes; a claim redraws only its own slot. Levels
 * are counted from 1 but lists and flags from 0, so index n belongs to level n + 1 throughout.
 */
#include "progression/PaseDeBatalla.h"

#include <algorithm>
#include <string>

#include "audio/AudioManagerSO.h"
#include "core/Mostrar.h"
#include "economy/DatosSO.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/Cantidades.h"
#include "progression/PaseDeBatallaSo.h"
#include "world/ContenedorDatos.h"

namespace Juego1 {

namespace {

constexpr int kPagina = PaseDeBatalla::kSlots;
constexpr float kMaximo = static_cast<float>(PaseDeBatallaSo::kExperienciaNivel);

// One template serves images and texts alike, and an unassigned widget is skipped.
template <class G>
void Colorear(G* g, engine::Color color) {
    if (g) g->SetColor(color);
}
const std::string& Texto(const std::vector<std::string>& tabla, int i) {
    // Static because the function returns a reference: the empty text has to outlive the call.
    static const std::string vacio;
    return i >= 0 && i < static_cast<int>(tabla.size()) ? tabla[static_cast<std::size_t>(i)] : vacio;
}
bool Flag(const std::vector<bool>& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)];
}

}  // namespace

// Returns the record only when its claim lists exist too, which is why callers dereference
// ProductosReclamados without testing it again.
Data2* PaseDeBatalla::Progreso() const {
    Datos2Juegos* d = DatosSO::Datos2Juegos();
    return d && d->Data2().ProductosReclamados() ? &d->Data2() : nullptr;
}

void PaseDeBatalla::Start() {
    if (_botonAtras) {
        _botonAtras->SetInteractable(false);
        _botonAtras->onClick.AddListener([this] { CambiarPagina(-kPagina); });
    }
    if (_botonAdelante) {
        _botonAdelante->SetInteractable(_paseDeBatallaSo && _paseDeBatallaSo->NivelMaximo() > kPagina);
        _botonAdelante->onClick.AddListener([this] { CambiarPagina(kPagina); });
    }
    // The tween must exist before MensajeReclamar runs below. Without auto-kill and paused, it can
    // be started and stopped as often as the count changes.
    if (_imageMensajeReclamar)
        _tweenMensajeReclamar = engine::Tweens::Scale(_imageMensajeReclamar->transform(), 1.2f, 0.5f)
                                    .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
                                    .SetAutoKill(false)
                                    .Pause();
    // This pulse starts at once and is not kept in a member, since nothing here pauses it later.
    if (_rectBotonPlayGame1)
        engine::Tweens::Scale(_rectBotonPlayGame1->transform(), 1.1f, 0.5f)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    _indexPagina = 0;
    ActualizarPaseDeBatalla();
    ActualizarExperiencia();
    MensajeReclamar();
}

// Reads _paseDeBatallaSo without a test, so callers have to check it first, as
// ActualizarPaseDeBatalla does.
const engine::Sprite* PaseDeBatalla::SpriteRecompensa(int tipo) const {
    const auto& tipos = _paseDeBatallaSo->eventosRecompensas;
    if (tipo < 0 || tipo >= static_cast<int>(tipos.size())) return nullptr;
    return engine::Sprite::Load(_carpetaAssets + "/" +
                                tipos[static_cast<std::size_t>(tipo)].spriteRecompensa);
}

// Draws one slot of one track. The state alone decides the button, colours, check and lock; the
// reward r supplies only the picture and amount, and is null when the track is shorter than the
// page.
void PaseDeBatalla::ActualizarPista(Pista& pista, int i, const ListaPaseDeBatalla* r, Estado estado) {
    const auto slot = static_cast<std::size_t>(i);
    engine::RectTransform* boton = pista._botonesReclamar[slot];
    const bool reclamable = estado == Estado::Reclamable;
    if (boton && reclamable) {
        // Shrunk to zero before it is shown, so the button grows in over 0.3 s instead of
        // appearing at full size first. The growth replays on each redraw of a claimable slot.
        boton->transform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(boton->transform(), 1.f, 0.3f);
    }
    Mostrar(boton, reclamable);
    const engine::Color color = reclamable ? _colorNormal : _colorGris;
    Colorear(pista._casillas[slot], color);
    Colorear(pista._casillasImage[slot], color);
    Colorear(pista._textosCantidad[slot], color);
    Mostrar(pista._imageCheck[slot], estado == Estado::Reclamado);
    Mostrar(pista._block[slot], estado == Estado::Bloqueado);
    if (!r) return;
    if (pista._casillasImage[slot])
        pista._casillasImage[slot]->SetSprite(SpriteRecompensa(r->TipoDeRecompensas()));
    if (pista._textosCantidad[slot] && _contenedorDatos)
        pista._textosCantidad[slot]->SetText(
            Texto(_contenedorDatos->_textoCantidad, PosicionCantidad(r->Cantidad())));
}

void PaseDeBatalla::ActualizarPaseDeBatalla() {
    const Data2* p = Progreso();
    if (!p || !_paseDeBatallaSo) return;
    const ProductosReclamados& reclamados = *p->ProductosReclamados();
    const auto& gratis = _paseDeBatallaSo->listaPaseDeBatallaGratis;
    const auto& pago = _paseDeBatallaSo->listaPaseDeBatallaComprada;
    const auto estado = [&](int nivel, const std::vector<bool>& flags) {
        // At level 3 the indices 0, 1 and 2 are reached and index 3 is locked. A level without a
        // claim flag also counts as locked. Activar tests the same conditions, so a claim button
        // appears only where a claim would be accepted.
        if (p->Nivel() < nivel + 1 || nivel >= static_cast<int>(flags.size())) return Estado::Bloqueado;
        return Flag(flags, nivel) ? Estado::Reclamado : Estado::Reclamable;
    };
    for (int i = 0; i < kSlots; ++i) {
        const int nivel = _indexPagina + i;
        const auto en = [nivel](const std::vector<ListaPaseDeBatalla>& pista) {
            return nivel < static_cast<int>(pista.size()) ? &pista[static_cast<std::size_t>(nivel)] : nullptr;
        };
        ActualizarPista(_gratis, i, en(gratis), estado(nivel, reclamados.productosReclamadosGratis));
        ActualizarPista(_pago, i, en(pago), estado(nivel, reclamados.productosReclamadosPago));
        const auto slot = static_cast<std::size_t>(i);
        // The number table is indexed by the number itself, so entry nivel + 1 is the label of
        // this level; past its end the label is empty.
        if (_textoNivelesPaseBatalla[slot] && _contenedorDatos)
            _textoNivelesPaseBatalla[slot]->SetText(Texto(_contenedorDatos->numeros, nivel + 1));
        // Two sprites are required because entry 0 is used for a reached level and entry 1 for one
        // still ahead.
        if (_escudosNiveles[slot] && _contenedorDatos && _contenedorDatos->spritesEscudosNiveles.size() >= 2)
            _escudosNiveles[slot]->SetSprite(engine::Sprite::Load(
                _carpetaAssets + "/" +
                _contenedorDatos->spritesEscudosNiveles[p->Nivel() >= nivel + 1 ? 0 : 1]));
    }
    if (_sliderNivelPaseDeBatalla) {
        // Picks the fill stop of the last reached slot on this page. On the page starting at 5,
        // level 8 gives 8 - 5 - 1 = 2; a level beyond the page stops at the last slot, and one at
        // or before the first slot gives 0.
        const int k =
            p->Nivel() <= _indexPagina + 1 ? 0 : std::min(p->Nivel() - _indexPagina - 1, kSlots - 1);
        _sliderNivelPaseDeBatalla->SetValue(_indexSliderFill[static_cast<std::size_t>(k)]);
    }
}

void PaseDeBatalla::ActualizarExperiencia() {
    const Data2* p = Progreso();
    if (!p || !_paseDeBatallaSo) return;
    // At the top of the ladder the bar is drawn full whatever experience is stored; below it the
    // stored value is clamped, as it also serves as an index into the label table.
    const bool tope = p->Nivel() >= _paseDeBatallaSo->NivelMaximo();
    const int exp = tope ? PaseDeBatallaSo::kExperienciaNivel
                         : std::clamp(p->ExpActual(), 0, PaseDeBatallaSo::kExperienciaNivel);
    if (_sliderNivelFill) {
        _sliderNivelFill->SetMinValue(0.f);
        _sliderNivelFill->SetMaxValue(kMaximo);
        _sliderNivelFill->SetWholeNumbers(true);
        _sliderNivelFill->SetValue(static_cast<float>(exp));
    }
    if (_textoExperiencia && _contenedorDatos)
        _textoExperiencia->SetText(Texto(_contenedorDatos->numerosExpPaseDeBatalla, exp));
    // A level beyond the number table is converted directly, so the shield still shows its number.
    if (_textoNivel)
        _textoNivel->SetText(_contenedorDatos &&
                                     p->Nivel() < static_cast<int>(_contenedorDatos->numeros.size())
                                 ? Texto(_contenedorDatos->numeros, p->Nivel())
                                 : std::to_string(p->Nivel()));
}

void PaseDeBatalla::MensajeReclamar() {
    const Data2* p = Progreso();
    const int cantidad = p && _paseDeBatallaSo ? _paseDeBatallaSo->CantidadAReclamar(*p) : 0;
    Mostrar(_imageMensajeReclamar, cantidad > 0);
    if (cantidad > 0) {
        _tweenMensajeReclamar.Play();
        if (_textoCantidadReclamar) _textoCantidadReclamar->SetText(std::to_string(cantidad));
    } else {
        _tweenMensajeReclamar.Pause();
    }
}

void PaseDeBatalla::CambiarPagina(int delta) {
    const int total = _paseDeBatallaSo ? _paseDeBatallaSo->NivelMaximo() : 0;
    // Rounds down to the start of the last page: with pages of five, 12 levels give 11 / 5 * 5 =
    // 10, and 10 levels give 9 / 5 * 5 = 5. Without a pass the page stays at 0.
    _indexPagina = std::clamp(_indexPagina + delta, 0, std::max(total - 1, 0) / kPagina * kPagina);
    if (_botonAtras) _botonAtras->SetInteractable(_indexPagina > 0);
    // A ladder whose length is not a multiple of five still reaches its last, partial page.
    if (_botonAdelante) _botonAdelante->SetInteractable(_indexPagina + kPagina < total);
    ActualizarPaseDeBatalla();
    AudioManagerSO::AudiosUI(0);
}

void PaseDeBatalla::ActivarRecompensaGratis(int index) {
    Activar(_gratis, true, index);
}

void PaseDeBatalla::ActivarRecompensaPago(int index) {
    Activar(_pago, false, index);
}

// The two arguments must agree: pista selects the widgets to redraw, gratis the claim flags and
// the payment. The index is the slot on the current page, so the level depends on _indexPagina.
void PaseDeBatalla::Activar(Pista& pista, bool gratis, int index) {
    Data2* p = Progreso();
    if (!p || !_paseDeBatallaSo || index < 0 || index >= kSlots) return;
    const int nivel = _indexPagina + index;
    std::vector<bool>& flags = gratis ? p->ProductosReclamados()->productosReclamadosGratis
                                      : p->ProductosReclamados()->productosReclamadosPago;
    // Only a reached, unclaimed reward pays: a second press, or a press on a locked slot, does nothing.
    if (nivel >= static_cast<int>(flags.size()) || p->Nivel() < nivel + 1 ||
        flags[static_cast<std::size_t>(nivel)])
        return;
    {
        // The reward and its claim are one change: both saved, or neither (no reward paid twice).
        TransaccionGuardado reclamo;
        // The reference leads into the loaded record, so this mark is part of what GuardarDatos2
        // writes below.
        flags[static_cast<std::size_t>(nivel)] = true;
        if (gratis)
            _paseDeBatallaSo->ObtenerRecompensaPaseGratis(nivel);
        else
            _paseDeBatallaSo->ObtenerRecompensaPasePago(nivel);
        // A reward may change the wallet or the powers, which belong to different records, so both
        // are written every time.
        DatosSO::GuardarDatos1();
        DatosSO::GuardarDatos2();
        // Without a confirmed save the slot keeps its claim button and no claim is shown.
        if (!reclamo.Confirmar()) return;
    }
    // Only this slot is redrawn; a full refresh would replay the growth of the other claim buttons
    // on the page.
    MostrarReclamado(pista, index);
    AudioManagerSO::AudiosUI(0);
}

// Has to match what ActualizarPista draws for the claimed state. The lock needs no change, because
// a slot that could be claimed already had it hidden.
void PaseDeBatalla::MostrarReclamado(Pista& pista, int i) {
    const auto slot = static_cast<std::size_t>(i);
    Mostrar(pista._botonesReclamar[slot], false);
    Colorear(pista._casillas[slot], _colorGris);
    Colorear(pista._casillasImage[slot], _colorGris);
    Colorear(pista._textosCantidad[slot], _colorGris);
    Mostrar(pista._imageCheck[slot], true);
}

void PaseDeBatalla::BotonAbrir() {
    Mostrar(_menuPrincipal, false);
    Mostrar(_menuPaseDeBatalla, true);
    AudioManagerSO::AudiosUI(0);
}

void PaseDeBatalla::Botonsalir() {
    Mostrar(_menuPaseDeBatalla, false);
    Mostrar(_menuPrincipal, true);
    // Activar does not recount the badge, so claims made while the screen was open are taken off
    // the count here.
    MensajeReclamar();
    AudioManagerSO::AudiosUI(1);
}

}  // namespace Juego1
