/*
 * The handler only stores the signal's number; callers poll it through StopSignal, so no other
 * work happens in signal context.
 */
#include "app/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

// volatile sig_atomic_t is the type a handler may write in one step.
volatile std::sig_atomic_t senal = 0;

void Parar(int numero) {
    senal = numero;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction accion = {};
    accion.sa_handler = Parar;
    sigemptyset(&accion.sa_mask);
    sigset_t senales;
    sigemptyset(&senales);
    for (int s : {SIGINT, SIGTERM}) {
        sigaction(s, &accion, nullptr);
        sigaddset(&senales, s);
    }
    sigprocmask(SIG_UNBLOCK, &senales, nullptr);
}

int StopSignal() {
    return senal;
}

}  // namespace app
