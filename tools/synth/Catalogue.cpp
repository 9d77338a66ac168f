/*
 * Ties each sound's asset path to the function that synthesises it, and gives each kind of sound
 * the bounds it has to keep. A caller walks the groups in order, calls a clip's `render` to get
 * its signal, and looks up the clip's `kind` in the limits for the rate, length, looping and peak
 * range to hold it to. The table stores plain function pointers, so building it renders nothing.
 * The recipes pick their own length and peak, so changing a recipe or a clip's kind means checking
 * one against the other.
 */
#include "Catalogue.h"

#include "Recipes.h"
#include "Voices.h"

namespace synth {

// Lengths are in seconds and peaks in dB relative to full scale. Kinds that give no peak range
// take the struct's default of -6 to -1 dB, which the recipes' own targets must fall inside:
// GreenWhistle finishes at -5.5, half a decibel above the floor. Length works the same way:
// HorseWhinny lasts 0.58 s, which fits a Call's 0.6 but would overrun an Effect's 0.4.
Limits LimitsOf(Kind kind) {
    // Music needs the lower -30 dB floor because its loops are mastered by RMS level, not peak.
    // The menu loop sits 20·log10(0.3), about 10.5 dB, under the level loop's -13, so near -23.5
    // dB RMS, and its peak could fall short of -6.
    switch (kind) {
        case Kind::Effect:
            return {kEffectRate, 0.03, 0.4, false};
        case Kind::Debris:
            return {kEffectRate, 0.3, 1.6, false};
        case Kind::Sting:
            return {kEffectRate, 0.5, 1.2, false};
        case Kind::Call:
            return {kEffectRate, 0.03, 0.6, false};
        case Kind::Jingle:
            return {kEffectRate, 1.5, 3.0, false};
        case Kind::Music:
            return {kMusicRate, 30.0, 60.0, true, -30.0, -1.0};
    }
    // Reached only by a value outside the enumerators. The zero-length range admits no sound that
    // has samples. Leaving out a `default` case lets compilers warn when a new kind is not handled
    // above.
    return {kEffectRate, 0.0, 0.0, false};
}

// Order within a group is part of the contract, since a clip's position is its index: "compra" is
// 3 in the first group, and a row inserted above it would make it 4 and shift all those after it.
// Append new clips at the end of their group.
const std::vector<Group>& Catalogue() {
    using K = Kind;
    // Built on the first call, and later calls return the same object, so references and pointers
    // into it stay valid until static destruction at exit. The string views point at literals,
    // which outlive the table; text built at run time would need its own lasting storage.
    static const std::vector<Group> groups = {
        {"_clipsEfectosUI",
         "AudiosUI",
         {
             {"sounds/ui/confirmar.wav", "confirmar", K::Effect, ConfirmBlip},
             {"sounds/ui/atras.wav", "atras", K::Effect, BackBlip},
             {"sounds/ui/monedas.wav", "monedas", K::Effect, CoinChime},
             {"sounds/ui/compra.wav", "compra", K::Effect, PurchaseChing},
             {"sounds/ui/seleccion.wav", "seleccion", K::Effect, SelectTick},
             {"sounds/ui/victoria.wav", "victoria", K::Jingle, WinFanfare},
             {"sounds/ui/derrota.wav", "derrota", K::Jingle, LoseWahWah},
             {"sounds/ui/nivel_pase.wav", "nivel pase", K::Effect, PassLevelUp},
             {"sounds/ui/remate.wav", "remate", K::Sting, WinSting},
             {"sounds/ui/rechazo.wav", "rechazo", K::Effect, RefuseBuzz},
         }},
        {"_clipsEfectos",
         "AudioEfectos",
         {
             {"sounds/efectos/elastico.wav", "elastico", K::Effect, ElasticStretch},
             {"sounds/efectos/lanzamiento.wav", "lanzamiento", K::Effect, LaunchTwang},
             {"sounds/efectos/explosion.wav", "explosion", K::Debris, ExplosionThump},
             {"sounds/efectos/retirada.wav", "retirada", K::Effect, RetirePuff},
             {"sounds/efectos/agua.wav", "agua", K::Effect, WaterSplash},
             {"sounds/efectos/impacto_cristal.wav", "impacto cristal", K::Effect, GlassImpact},
             {"sounds/efectos/impacto_madera.wav", "impacto madera", K::Effect, WoodImpact},
             {"sounds/efectos/impacto_roca.wav", "impacto roca", K::Effect, StoneImpact},
             {"sounds/efectos/golpe_suave.wav", "golpe suave", K::Effect, SoftBump},
             {"sounds/efectos/rotura_cristal.wav", "rotura cristal", K::Debris, GlassBreak},
             {"sounds/efectos/rotura_madera.wav", "rotura madera", K::Debris, WoodBreak},
             {"sounds/efectos/rotura_roca.wav", "rotura roca", K::Debris, StoneBreak},
             {"sounds/efectos/enemigo.wav", "enemigo", K::Effect, EnemyPop},
             {"sounds/efectos/coleccionable.wav", "coleccionable", K::Effect, CollectibleSparkle},
             {"sounds/efectos/hierba.wav", "hierba", K::Effect, GrassRustle},
             {"sounds/efectos/globo.wav", "globo", K::Effect, BalloonPop},
             {"sounds/efectos/derrumbe.wav", "derrumbe", K::Debris, Collapse},
         }},
        {"_clipsEfectosPersonajes",
         "AudioEfectosPersonajes",
         {
             {"sounds/personajes/amarillo.wav", "PajaroAmarillo", K::Call, YellowTweet},
             {"sounds/personajes/marron_caballo.wav", "PajaroMarronCaballo", K::Call, HorseWhinny},
             {"sounds/personajes/blanco_gallina.wav", "PajaroBlancoGallina", K::Call, HenCluck},
             {"sounds/personajes/negro_gorila.wav", "PajaroNegroGorilla", K::Call, GorillaHoot},
             {"sounds/personajes/verde.wav", "PajaroVerde", K::Call, GreenWhistle},
             {"sounds/personajes/rosado_cerdo.wav", "PajaroRosadoCerdo", K::Call, PigOink},
             {"sounds/personajes/cebra.wav", "PajaroCebra", K::Call, ZebraBark},
         }},
        {"_clipsEfectosHabilidades",
         "AudioEfectosHabilidades",
         {
             {"sounds/habilidades/impulso.wav", "impulso", K::Effect, BoostWhoosh},
             {"sounds/habilidades/bomba.wav", "bomba", K::Effect, BombWhistle},
             {"sounds/habilidades/division.wav", "division", K::Effect, SplitPews},
             {"sounds/habilidades/estallido.wav", "estallido", K::Effect, PuffBoom},
         }},
        {"_clipsEfectosPoderes",
         "AudioEfectosPoderes",
         {
             {"sounds/poderes/laser.wav", "laser", K::Effect, LaserZap},
             {"sounds/poderes/agrandar.wav", "agrandar", K::Effect, GrowBoing},
             {"sounds/poderes/gravedad_baja.wav", "gravedad baja", K::Effect, FloatShimmer},
         }},
        {"_clipsMusicaFondo",
         "CambiarMusica",
         {
             {"music/menus.wav", "menus", K::Music, MenuMusic},
             {"music/niveles.wav", "niveles", K::Music, LevelMusic},
         }},
    };
    return groups;
}

}  // namespace synth
