/*
 * Mirrors the advert service on screen by polling it each frame: the card follows whether an
 * advert is showing, and its button asks the advert to close early.
 */
#include "ads/PantallaAnuncio.h"

#include <cmath>
#include <string>

#include "ads/AdsSo.h"
#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "engine/core/GameObject.h"
#include "engine/platform/RewardedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Juego1 {

void PantallaAnuncio::Start() {
    if (_botonCerrar)
        _botonCerrar->onClick.AddListener([] {
            if (EstadoPartida::Actual().adsSo && EstadoPartida::Actual().adsSo->rewardAd)
                EstadoPartida::Actual().adsSo->rewardAd->CloseEarly();
        });
}

void PantallaAnuncio::Update() {
    const engine::RewardedAd* anuncio = engine::RewardedAds::Get().Showing();
    // Acts only when visibility has to change, so the title is not rewritten every frame.
    if (_canvas && _canvas->ActiveSelf() != (anuncio != nullptr)) {
        _canvas->SetActive(anuncio != nullptr);
        if (_textoTitulo) _textoTitulo->SetText(Tx(kTitulo));
    }
    // Rounded up: 4.2 seconds left reads 5.
    if (anuncio && _textoSegundos)
        _textoSegundos->SetText(std::to_string(static_cast<int>(std::ceil(anuncio->RemainingSeconds()))));
}

}  // namespace Juego1
