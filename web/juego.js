// The page around the game: its texts in the browser's language (the game's own tables, textos/es.json
// or en.json), one tab at a time, the loading bar, the mute and full-screen buttons, pausing when the tab
// is hidden, and a frame timer the page's tests read (window.resorteraMarcos).
(function () {
  'use strict';
  // English for an English browser, else Spanish, as the game itself chooses (web/pre.js).
  var idioma = /^en\b/i.test(navigator.language || '') ? 'en' : 'es';
  var textos = {};
  function t(clave) { return textos[clave] || clave; }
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
    setStatus: function (texto) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(texto || '');
      if (m) { progreso.max = Number(m[2]); progreso.value = Number(m[1]); }
      if (texto) estado.textContent = texto.replace(/\(.*\)/, '').replace('Downloading data...', t('web.descargando'))
        .replace('Running...', t('web.arrancando')).replace('Preparing...', t('web.preparando'));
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
    onAbort: function (what) { estado.textContent = t('web.detenido').replace('{motivo}', what); carga.classList.remove('oculta'); }
  };
  window.Module = Module;

  document.getElementById('silencio').addEventListener('click', function () {
    var silencio = this.getAttribute('aria-pressed') !== 'true';
    this.setAttribute('aria-pressed', String(silencio));
    this.textContent = t(silencio ? 'web.sonido' : 'web.silenciar');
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
  // The help's texts arrive after the first fit and take room from the game's space: refit then too.
  if (window.ResizeObserver) new ResizeObserver(encajar).observe(document.getElementById('marco').parentElement);
  document.addEventListener('fullscreenchange', encajar);
  encajar();
  document.addEventListener('visibilitychange', function () {
    if (Module._resortera_segundo_plano) Module._resortera_segundo_plano(document.hidden ? 1 : 0);
  });

  function arrancar() {
    var s = document.createElement('script');
    s.src = 'resortera.js';
    s.onerror = function () { estado.textContent = t('web.no_se_pudo_cargar'); };
    document.body.appendChild(s);
  }

  // One tab plays at a time: two would write the same saved games.
  function unaPestana() {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request('resortera-partida', { ifAvailable: true }, function (lock) {
        if (!lock) {
          estado.textContent = t('web.otra_pestana');
          progreso.hidden = true;
          return undefined;
        }
        arrancar();
        return new Promise(function () {});  // held while this tab lives
      });
    } else {
      arrancar();
    }
  }

  // The texts first, then the game; without its table the page shows the keys and still plays.
  fetch('textos/' + idioma + '.json').then(function (r) { return r.json(); }).then(function (tabla) {
    textos = tabla;
  }).catch(function () {}).then(function () {
    document.documentElement.lang = idioma;
    document.querySelectorAll('[data-texto]').forEach(function (e) { e.textContent = t(e.dataset.texto); });
    unaPestana();
  });
})();
