#pragma once
// A temporary folder of this process alone (two benchmark runs at once never share their files),
// removed with what is in it.

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class CarpetaPrivada {
  public:
    CarpetaPrivada() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "resortera-bench-XXXXXX").string();
        if (::mkdtemp(plantilla.data())) ruta_ = plantilla;
    }
    ~CarpetaPrivada() {
        std::error_code ignorado;
        if (!ruta_.empty()) std::filesystem::remove_all(ruta_, ignorado);
    }
    CarpetaPrivada(const CarpetaPrivada&) = delete;
    CarpetaPrivada& operator=(const CarpetaPrivada&) = delete;
    // Empty when the folder could not be made.
    const std::filesystem::path& Ruta() const { return ruta_; }

  private:
    std::filesystem::path ruta_;
};

}  // namespace bench
