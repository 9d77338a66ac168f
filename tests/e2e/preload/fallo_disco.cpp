// Preloaded into the game by the e2e tests (LD_PRELOAD): every file the game tries to create inside the
// folder RESORTERA_FALLO_CARPETA fails with errno RESORTERA_FALLO_ERRNO, as on a full disk (ENOSPC) or
// a folder the player may not write (EACCES). Everything else goes to the C library as usual.

#include <dlfcn.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>

extern "C" int mkostemps(char* plantilla, int sufijo, int flags) {
    using Real = int (*)(char*, int, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "mkostemps"));
    const char* carpeta = getenv("RESORTERA_FALLO_CARPETA");
    const char* numero = getenv("RESORTERA_FALLO_ERRNO");
    if (carpeta && numero && std::strncmp(plantilla, carpeta, std::strlen(carpeta)) == 0) {
        errno = std::atoi(numero);
        return -1;
    }
    return real(plantilla, sufijo, flags);
}
