#pragma once
// Names of the files older versions of the game kept, read once for conversion.

namespace Juego1 {

// The wallet record; the old all-in-one record is converted into it and into game 1's progress.
inline constexpr const char* kArchivoDatos1 = "/Datos1.json";

// The old all-in-one record, in order of preference when both exist.
inline constexpr const char* kArchivosDatosManager[] = {"/Data1111.json", "/12122222.json"};
// The old level record.
inline constexpr const char* kArchivoNiveles = "/Dataa.json";
// Only the game with this _juegoIndex takes over the old records.
inline constexpr int kJuegoIndexAntiguo = 1;

}  // namespace Juego1
