#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "hud/HudColeccionables.h"
#include "hud/HudPoderes.h"
#include "support/RunBinary.h"
#include "world/Enemy.h"

namespace {

using testing_support::TempDir;

std::string Solucion(const char* nombre) {
    return std::string(RESORTERA_TEST_DIR) + "/e2e/soluciones/" + nombre;
}

// Nothing of a finished run may be reached from statics: the benchmarks (and any host) run the app in a
// process that goes on to build other engines, whose blocks play sounds and whose characters launch.
void ExpectNothingOfTheRunLeft() {
    EXPECT_EQ(Juego1::AudioManagerSO::audioManagerSO, nullptr);
    EXPECT_FALSE(Juego1::AudioManagerSO::audioSourceAudioEfectos);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().alLanzar);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().alRechazar);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().alMorir);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().alUsarPoder);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().alRecoger);
    Juego1::AudioManagerSO::AudioEfectos(0);  // a block's impact after the run: plays nothing, reads nothing
}

TEST(ApplicationRun, LeavesNoStaticPointingIntoTheRunAfterABatch) {
    const TempDir dir;
    const std::string jobs = dir.Path() + "/jobs.jsonl";
    std::ofstream(jobs) << "{\"game\":1,\"level\":0,\"script\":\"" << Solucion("juego1_000.txt")
                        << "\",\"seconds\":4,\"early\":false}\n";
    app::Options o;
    o.headless = true;
    o.batchFile = jobs;
    o.resultsFile = dir.Path() + "/out.jsonl";
    o.dataDir = dir.Path() + "/datos";
    ASSERT_EQ(app::Run(o), 0);
    ExpectNothingOfTheRunLeft();
}

TEST(ApplicationRun, LeavesNoStaticPointingIntoTheRunAfterALevelWithAReport) {
    const TempDir dir;
    app::Options o;
    o.headless = true;
    o.game = 1;
    o.level = 0;
    o.scriptFile = Solucion("juego1_000.txt");
    o.seconds = 3;
    o.reportFile = dir.Path() + "/report.json";
    o.dataDir = dir.Path() + "/datos";
    ASSERT_EQ(app::Run(o), 0);
    ExpectNothingOfTheRunLeft();
}

}  // namespace
