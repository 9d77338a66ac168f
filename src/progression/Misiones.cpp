/*
 * Draws the missions four to a page from the stored quest record and pays a finished one when its
 * slot is claimed. MisionesSo decides completeness and display order, and the slots read that
 * order through indexOrder, so OrdenarIndexArrayMisiones has to run before ActualizarMisiones. A
 * claim translates the slot into a mission index, then flags, pays and saves inside one
 * transaction, and only afterwards reorders, redraws and recounts the badge. Changing page redraws
 * without reordering. With no quest record or no missions asset, drawing and claiming do nothing.
 */
#include "progression/Misiones.h"

#include <algorithm>
#include <string>

#include "audio/AudioManagerSO.h"
#include "core/Mostrar.h"
#include "core/Textos.h"
#include "economy/DatosSO.h"
#include "economy/TransaccionGuardado.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/Cantidades.h"
#include "progression/MisionesSo.h"

namespace Juego1 {

namespace {

constexpr int kPagina = Misiones::kSlots;

void Escribir(engine::Text* t, std::string_view texto) {
    if (t) t->SetText(std::string(texto));
}
// PosicionCantidad gives the row of the amount in kCantidades; the second member of that row is
// its label.
std::string_view Nombre(Cantidades c) {
    return kCantidades[static_cast<std::size_t>(PosicionCantidad(c))].second;
}

}  // namespace

// A missing asset counts as an empty list, so the page arithmetic and the slot checks need no null
// test of their own.
int Misiones::Total() const {
    return _misionesSo ? static_cast<int>(_misionesSo->listaMisionesSo.size()) : 0;
}

const engine::Sprite* Misiones::Cargar(const std::string& ruta) const {
    return ruta.empty() ? nullptr : engine::Sprite::Load(_carpetaAssets + "/" + ruta);
}

void Misiones::Start() {
    // Built paused and without auto-kill because MensajeReclamar plays and pauses this same tween
    // whenever it counts; it therefore has to exist before the call at the end of Start.
    if (_imageMensajeReclamar)
        _tweenMensajeReclamar = engine::Tweens::Scale(_imageMensajeReclamar->transform(), 1.2f, 0.5f)
                                    .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
                                    .SetAutoKill(false)
                                    .Pause();
    if (_botonAtras) {
        _botonAtras->SetInteractable(false);
        _botonAtras->onClick.AddListener([this] { CambiarPagina(-kPagina); });
    }
    if (_botonAdelante) {
        _botonAdelante->SetInteractable(Total() > kPagina);
        _botonAdelante->onClick.AddListener([this] { CambiarPagina(kPagina); });
    }
    _indexPagina = 0;
    // Sorting comes before drawing: indexOrder starts at 0 in every entry, so an unsorted list
    // would show mission 0 in each slot.
    if (const Quest* q = MisionesSo::QuestActual(); q && _misionesSo)
        _misionesSo->OrdenarIndexArrayMisiones(*q);
    ActualizarMisiones();
    MensajeReclamar();
}

void Misiones::ActualizarMisiones() {
    const Quest* q = MisionesSo::QuestActual();
    if (!q || !_misionesSo) return;
    for (int i = 0; i < kSlots; ++i) ActualizarSlot(*q, i);
}

void Misiones::ActualizarSlot(const Quest& q, int i) {
    const auto slot = static_cast<std::size_t>(i);
    const int posicion = _indexPagina + i;
    // The last page of a list that is not a multiple of four leaves its remaining slots empty.
    const bool existe = posicion < Total();
    Mostrar(_slots[slot], existe);
    if (!existe) return;
    const MisionesSo& so = *_misionesSo;
    // Two steps lead to the mission: with _indexPagina 4, slot 1 is list position 5, and if that
    // entry holds indexOrder 2 the slot shows mission 2. Text, reward, progress and claim flag all
    // belong to mission 2, not to entry 5.
    const int m = so.listaMisionesSo[static_cast<std::size_t>(posicion)].indexOrder;
    const ListaMisionesSo& mision = so.listaMisionesSo[static_cast<std::size_t>(m)];
    const int r = mision.TipoDeMisiones();
    const int w = mision.TipoDeRecompensas();
    const bool reclamada = static_cast<std::size_t>(m) < q.misionesReclamadas.size() &&
                           q.misionesReclamadas[static_cast<std::size_t>(m)];
    const bool completa = so.Completa(q, m);
    const engine::Sprite* premio =
        w >= 0 && w < static_cast<int>(so.eventosRecompensas.size())
            ? Cargar(so.eventosRecompensas[static_cast<std::size_t>(w)].spriteRecompensa)
            : nullptr;

    // One of these three is shown at a time, and claimed wins over complete. The background below
    // is hidden only while a reward waits to be claimed.
    Mostrar(_misionEnProgreso[slot], !reclamada && !completa);
    Mostrar(_misionAReclamar[slot], !reclamada && completa);
    Mostrar(_reclamado[slot], reclamada);
    Mostrar(_fondoMisiones[slot], reclamada || !completa);
    if (!reclamada && !completa && _sliderEnProgreso[slot]) {
        engine::Slider& barra = *_sliderEnProgreso[slot];
        barra.SetMinValue(0.f);
        barra.SetMaxValue(static_cast<float>(mision.CantidadAlcanzar()));
        barra.SetValue(static_cast<float>(so.Progreso(q, m)));
        // The label reads its numbers back from the bar, so both agree: 12 of 250 reads "12/250".
        Escribir(_textoCantidadMision[slot], std::to_string(static_cast<int>(barra.Value())) + "/" +
                                                 std::to_string(static_cast<int>(barra.MaxValue())));
    }
    if (!reclamada && completa) {
        if (_recompensaAReclamar[slot]) _recompensaAReclamar[slot]->SetSprite(premio);
        Escribir(_textoCantidadAReclamar[slot], Nombre(mision.CantidadRecompensa()));
    }
    if (_misionRequerida[slot] && r >= 0 && r < static_cast<int>(so.misionesRequisitos.size()))
        _misionRequerida[slot]->SetSprite(
            Cargar(so.misionesRequisitos[static_cast<std::size_t>(r)].spriteRequisito));
    if (_recompensa[slot]) _recompensa[slot]->SetSprite(premio);
    Escribir(_textoCantidadRecompensa[slot], Nombre(mision.CantidadRecompensa()));
    Escribir(_textoTituloRequisito[slot], Tx(mision.textoRequisito));
}

void Misiones::MensajeReclamar() {
    const Quest* q = MisionesSo::QuestActual();
    const int cantidad = q && _misionesSo ? _misionesSo->CantidadAReclamar(*q) : 0;
    Mostrar(_imageMensajeReclamar, cantidad > 0);
    if (cantidad > 0) {
        _tweenMensajeReclamar.Play();
        Escribir(_textoCantidadReclamar, std::to_string(cantidad));
    } else {
        // Paused rather than killed, so a later count above zero can play it again.
        _tweenMensajeReclamar.Pause();
    }
}

void Misiones::CambiarPagina(int delta) {
    // Integer division rounds down to the start of a page: 10 missions put the last page at 9 / 4
    // * 4 = 8, 8 missions at 7 / 4 * 4 = 4, and an empty list stays at 0.
    _indexPagina = std::clamp(_indexPagina + delta, 0, std::max(Total() - 1, 0) / kPagina * kPagina);
    if (_botonAtras) _botonAtras->SetInteractable(_indexPagina > 0);
    // Reaches the last page also when the list is not a multiple of four.
    if (_botonAdelante) _botonAdelante->SetInteractable(_indexPagina + kPagina < Total());
    ActualizarMisiones();
    AudioManagerSO::AudiosUI(0);
}

void Misiones::BotonReclamar(int index) {
    Quest* q = MisionesSo::QuestActual();
    if (!q || !_misionesSo || index < 0 || index >= kSlots) return;
    const int posicion = _indexPagina + index;
    if (posicion >= Total()) return;
    const int m = _misionesSo->listaMisionesSo[static_cast<std::size_t>(posicion)].indexOrder;
    // Only a complete, unclaimed mission pays: a second press does nothing.
    if (static_cast<std::size_t>(m) >= q->misionesReclamadas.size() ||
        q->misionesReclamadas[static_cast<std::size_t>(m)] || !_misionesSo->Completa(*q, m))
        return;
    {
        // The reward and its claim are one change: both saved, or neither (no reward paid twice).
        TransaccionGuardado reclamo;
        q->misionesReclamadas[static_cast<std::size_t>(m)] = true;
        _misionesSo->ObtenerRecompensa(m);
        // Coins and diamonds belong to the first record, powers and claim flags to the second, so
        // both are written whatever the reward was.
        DatosSO::GuardarDatos1();
        DatosSO::GuardarDatos2();
        // When the save is not confirmed, the slots and the badge are left as they were drawn.
        if (!reclamo.Confirmar()) return;
    }
    // Complete and claimed missions share one sort key, so the claim itself does not move the
    // mission; its slot only changes to the claimed mark.
    _misionesSo->OrdenarIndexArrayMisiones(*q);
    ActualizarMisiones();
    MensajeReclamar();
}

// Opening does not redraw: the screen shows what Start, the last page change or the last claim
// drew.
void Misiones::BotonAbrir() {
    Mostrar(_menuPrincipal, false);
    Mostrar(_menuMisiones, true);
    AudioManagerSO::AudiosUI(0);
}

void Misiones::BotonSalir() {
    Mostrar(_menuMisiones, false);
    Mostrar(_menuPrincipal, true);
    AudioManagerSO::AudiosUI(1);
}

}  // namespace Juego1
