#pragma once
// The run's assets built from the shipped content, as the app builds them at start (for tests that open
// real scenes).

#include <memory>
#include <string>

#include "content/ContentRegistry.h"
#include "scenes/RecursosJuego.h"

namespace testing_support {

// The shipped content, loaded once for the test process (a load error fails the test that asked).
const content::ContentRegistry& ContenidoEnviado();

// nullptr with `error` set when the content does not load or the assets cannot be made.
std::unique_ptr<escenas::RecursosJuego> RecursosDelContenido(std::string& error);

}  // namespace testing_support
