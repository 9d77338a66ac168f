// The page around the game: one tab at a time, the loading bar, the mute and full-screen buttons,
// pausing when the tab is hidden, and a frame timer the page's tests read (window.resorteraMarcos).
(function () {
  'use strict';
  var estado = document.getElementById('estado');
  var progreso = document.getElementById('progreso');
  var carga = document.getElementById('carga');
  var canvas = document.getElementById('canvas');

  // Frame times of the game's own loop, in milliseconds, the last 600 of them.
  var marcos = { cuenta: 0, tiempos: [], ultimo: 0, listo: false };
  window.resorteraMarcos = marcos;

  var Module = {
    canvas: canvas,
    arguments: ['--data-dir', '/datos'],
    print: function (t) { console.log(t); },
    printErr: function (t) { console.error(t); },
    setStatus: function (t) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(t || '');
      if (m) { progreso.max = Number(m[2]); progreso.value = Number(m[1]); }
      if (t) estado.textContent = t.replace(/\(.*\)/, '').replace('Downloading data...', 'Descargando…')
        .replace('Running...', 'Arrancando…').replace('Preparing...', 'Preparando…');
    },
    postMainLoop: function () {
      var ahora = performance.now();
      if (marcos.ultimo) {
        marcos.tiempos.push(ahora - marcos.ultimo);
        if (marcos.tiempos.length > 600) marcos.tiempos.shift();
      }
      marcos.ultimo = ahora;
      marcos.cuenta++;
      if (marcos.cuenta === 1) { carga.classList.add('oculta'); marcos.listo = true; }
    },
    onAbort: function (what) { estado.textContent = 'El juego se detuvo: ' + what; carga.classList.remove('oculta'); }
  };
  window.Module = Module;

  document.getElementById('silencio').addEventListener('click', function () {
    var silencio = this.getAttribute('aria-pressed') !== 'true';
    this.setAttribute('aria-pressed', String(silencio));
    this.textContent = silencio ? 'Sonido' : 'Silenciar';
    if (Module.mute) Module.mute(silencio);
  });
  document.getElementById('pantalla').addEventListener('click', function () {
    var marco = document.getElementById('marco');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (marco.requestFullscreen) marco.requestFullscreen();
  });
  // The largest 16:9 area of the space left beside the header and the help, or the whole screen in
  // full screen; the game lays itself out for the canvas size it is given.
  function encajar() {
    var marco = document.getElementById('marco');
    var caja = document.fullscreenElement ? { w: window.innerWidth, h: window.innerHeight }
      : { w: marco.parentElement.clientWidth, h: marco.parentElement.clientHeight };
    var w = Math.min(caja.w, Math.floor(caja.h * 16 / 9));
    marco.style.width = w + 'px';
    marco.style.height = Math.floor(w * 9 / 16) + 'px';
  }
  window.addEventListener('resize', encajar);
  document.addEventListener('fullscreenchange', encajar);
  encajar();
  document.addEventListener('visibilitychange', function () {
    if (Module._resortera_segundo_plano) Module._resortera_segundo_plano(document.hidden ? 1 : 0);
  });

  function arrancar() {
    var s = document.createElement('script');
    s.src = 'resortera.js';
    s.onerror = function () { estado.textContent = 'No se pudo cargar el juego.'; };
    document.body.appendChild(s);
  }

  // One tab plays at a time: two would write the same saved games.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('resortera-partida', { ifAvailable: true }, function (lock) {
      if (!lock) {
        estado.textContent = 'Resortera ya está abierto en otra pestaña. Ciérrala para jugar aquí.';
        progreso.hidden = true;
        return undefined;
      }
      arrancar();
      return new Promise(function () {});  // held while this tab lives
    });
  } else {
    arrancar();
  }
})();
