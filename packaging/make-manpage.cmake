# Writes the manual page resortera(6) from the binary's own --help, so the two never disagree.
#   cmake -DBINARY=<resortera> -DVERSION=<x.y.z> -DOUT=<resortera.6> [-DLANGUAGE=es] -P make-manpage.cmake
# LANGUAGE=es writes the Spanish page (installed under man/es/): its own sections in Spanish, the options
# as --help gives them.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${BINARY}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make-manpage: ${BINARY} --help exited with ${rc}")
endif()

# roff treats a leading dot or backslash specially, and "-" must be "\-" to stay a hyphen-minus.
function(roff_escape in out)
  string(REPLACE "\\" "\\\\" t "${in}")
  string(REPLACE "-" "\\-" t "${t}")
  set(${out} "${t}" PARENT_SCOPE)
endfunction()

if(LANGUAGE STREQUAL "es")
  set(page ".TH RESORTERA 6 \"\" \"resortera ${VERSION}\" \"Juegos\"\n")
  string(APPEND page ".SH NOMBRE\nresortera \\- un juego de resortera con física\n")
  string(APPEND page ".SH SINOPSIS\n.B resortera\n[\\fIopciones\\fR]\n")
  string(APPEND page ".SH DESCRIPCIÓN\nArrastra la resortera con el ratón o un dedo y lanza personajes con \
habilidades especiales contra estructuras de bloques rompibles; un nivel se gana cuando cae el último enemigo. Pulsa \
sobre el personaje de la resortera, arrastra hacia atrás para apuntar (cuanto más lejos, más fuerte) y suelta; toca \
al personaje en vuelo para usar su habilidad. La rueda del ratón acerca y aleja, arrastrar el cielo mueve la vista, \
Escape pausa o vuelve atrás.\n")
  string(APPEND page ".SH OPCIONES\n(Descritas en inglés, como las da \\fB\\-\\-help\\fR.)\n")
else()
set(page ".TH RESORTERA 6 \"\" \"resortera ${VERSION}\" \"Games\"\n")
string(APPEND page ".SH NAME\nresortera \\- a physics slingshot game\n")
string(APPEND page ".SH SYNOPSIS\n.B resortera\n[\\fIoptions\\fR]\n")
string(APPEND page ".SH DESCRIPTION\nDrag the slingshot with the mouse or a finger and launch characters with special \
abilities at structures of breakable blocks; a level is won when the last enemy falls. Press on the character in \
the slingshot, drag back to aim (the further, the stronger) and release; click the character in flight to use its \
ability. The mouse wheel zooms, dragging the sky pans, Escape pauses or goes back.\n")
  string(APPEND page ".SH OPTIONS\n")
endif()
string(REPLACE "\n" ";" lines "${help}")
foreach(line IN LISTS lines)
  if(line MATCHES "^  (--[^ ].*[^ ]) +  ([^ ].*)$")
    roff_escape("${CMAKE_MATCH_1}" opt)
    roff_escape("${CMAKE_MATCH_2}" text)
    string(APPEND page ".TP\n.B ${opt}\n${text}\n")
  elseif(line MATCHES "^  (--[^ ].*)$")
    roff_escape("${CMAKE_MATCH_1}" opt)
    string(APPEND page ".TP\n.B ${opt}\n")
  endif()
endforeach()
if(LANGUAGE STREQUAL "es")
  string(APPEND page ".SH ENTORNO\n.TP\n.B LC_ALL, LC_MESSAGES, LANG\nla primera que tenga valor elige el idioma \
de los textos, español o inglés (\\fIen_US.UTF\\-8\\fR: inglés); cualquier otro idioma, o ninguno, es español. La \
elección de la pantalla de opciones, y \\fB\\-\\-language\\fR, van antes.\n")
  string(APPEND page ".SH ARCHIVOS\n.TP\n.I ~/.local/share/resortera/\npartidas y preferencias (o la carpeta dada \
con \\fB\\-\\-data\\-dir\\fR); cada escritura es atómica, un archivo ilegible se guarda como \\fINOMBRE\\fR.corrupt.\n\
.TP\n.I /usr/share/resortera/\nel arte, los sonidos y los niveles del juego.\n")
  string(APPEND page ".SH ESTADO DE SALIDA\n.TP\n0\nel juego terminó con normalidad.\n.TP\n1\nla partida terminó \
pero no se pudo escribir un archivo pedido (el informe, los resultados, la captura o el sonido).\n.TP\n2\nno se \
jugó nada: una opción errónea, un guion ilegible, un nivel inexistente, datos del juego no encontrados o dañados, \
la carpeta de datos en uso, o sin pantalla ni sonido. Una línea en la salida de errores dice cuál.\n")
  string(APPEND page ".SH VÉASE TAMBIÉN\n.TP\n.I /usr/share/doc/resortera/README.md\ncómo se juega, las partidas y la \
línea de órdenes (en inglés).\n")
else()
string(APPEND page ".SH ENVIRONMENT\n.TP\n.B LC_ALL, LC_MESSAGES, LANG\nthe first of them that is set \
chooses the texts' language, Spanish or English (\\fIen_US.UTF\\-8\\fR: English); any other language, or none, is \
Spanish. The choice on the options screen, and \\fB\\-\\-language\\fR, come before them.\n")
string(APPEND page ".SH FILES\n.TP\n.I ~/.local/share/resortera/\nsaves and preferences (or the folder given with \
\\fB\\-\\-data\\-dir\\fR); every write is atomic, an unreadable file is kept as \\fINAME\\fR.corrupt.\n.TP\n\
.I /usr/share/resortera/\nthe game's art, sounds and levels.\n")
string(APPEND page ".SH EXIT STATUS\n.TP\n0\nthe game ended normally (quit, or the end asked with \
\\fB\\-\\-frames\\fR or \\fB\\-\\-seconds\\fR).\n.TP\n1\nthe run ended but a file it was asked to write \
could not be: the \\fB\\-\\-report\\fR, the \\fB\\-\\-results\\fR, the \\fB\\-\\-screenshot\\fR \
(also when the run ended before \\fB\\-\\-screenshot\\-at\\fR) or the \\fB\\-\\-audio\\-out\\fR \
capture.\n.TP\n2\nnothing was played: a bad option, an unreadable script or job file, a level past the last, \
the game's data not found, a bad content file, a data folder in use by another instance, or no display or sound \
device (without \\fB\\-\\-headless\\fR). One line on standard error says which.\n")
string(APPEND page ".SH SEE ALSO\n.TP\n.I /usr/share/doc/resortera/README.md\nplaying, saves and the command line.\n\
.TP\n.I /usr/share/doc/resortera/script.md\nscripts, the run report and every button a script can press.\n\
.TP\n.I /usr/share/doc/resortera/solver.md\nbatch mode.\n")
endif()
file(WRITE "${OUT}" "${page}")
