#pragma once
// Every asset's recipe. Each returns the finished sound (one-shots at kEffectRate, ready to quantise;
// music loops at kMusicRate, exactly one loop long).

#include "Dsp.h"

namespace synth {

// Interface sounds.
Signal ConfirmBlip();
Signal BackBlip();
Signal CoinChime();
Signal PurchaseChing();
Signal SelectTick();
Signal RefuseBuzz();
Signal WinFanfare();
Signal LoseWahWah();
Signal PassLevelUp();
Signal WinSting();

// World effects.
Signal ElasticStretch();
Signal LaunchTwang();
Signal ExplosionThump();
Signal RetirePuff();
Signal WaterSplash();
Signal GlassImpact();
Signal WoodImpact();
Signal StoneImpact();
Signal SoftBump();
Signal GlassBreak();
Signal WoodBreak();
Signal StoneBreak();
Signal EnemyPop();
Signal CollectibleSparkle();
Signal GrassRustle();
Signal BalloonPop();
Signal Collapse();

// Character calls, by character type.
Signal YellowTweet();
Signal HorseWhinny();
Signal HenCluck();
Signal GorillaHoot();
Signal GreenWhistle();
Signal PigOink();
Signal ZebraBark();

// Abilities and powers.
Signal BoostWhoosh();
Signal BombWhistle();
Signal SplitPews();
Signal PuffBoom();
Signal LaserZap();
Signal GrowBoing();
Signal FloatShimmer();

// Music.
Signal MenuMusic();
Signal LevelMusic();

}  // namespace synth
