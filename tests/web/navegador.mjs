// The browser build played as a person would, in headless Chromium over the DevTools protocol:
// the selection screen draws, the consent panel's terms button opens the shipped page in a tab, the consent is
// accepted, level 1 of game 1 is opened and won by a drag,
// the page is reloaded and the saved records show the win. Also measures the load and frame times.
//   node --experimental-websocket tests/web/navegador.mjs URL OUT_DIR   (scripts/test-web runs it)
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Node 20's own client, or npm's `ws` where scripts/test-web found an older Node.
const WebSocketClient = globalThis.WebSocket ??
  (await import(pathToFileURL(process.env.RESORTERA_WS).href)).default;

const [url, outDir] = process.argv.slice(2);
const deadline = setTimeout(() => fail('took longer than 4 minutes'), 240000);
let chrome;
let profile;
let debugPort;

function fail(message) {
  console.error('test-web: FAILED: ' + message);
  cleanUp();
  process.exit(1);
}
function cleanUp() {
  clearTimeout(deadline);
  if (chrome) chrome.kill('SIGKILL');
  if (profile) try { rmSync(profile, { recursive: true, force: true, maxRetries: 5 }); } catch { /* chromium still closing */ }
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function launch() {
  profile = mkdtempSync(join(tmpdir(), 'resortera-web-'));
  chrome = spawn('chromium', [
    '--headless=new', '--no-sandbox', '--remote-debugging-port=0', `--user-data-dir=${profile}`,
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--ignore-gpu-blocklist',
    '--autoplay-policy=no-user-gesture-required', '--window-size=1600,1000', '--no-first-run',
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding', 'about:blank'],
    { stdio: ['ignore', 'ignore', 'pipe'] });
  const ws = await new Promise((resolve, reject) => {
    let text = '';
    chrome.stderr.on('data', (d) => {
      text += d;
      const m = /DevTools listening on (ws:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    chrome.on('exit', (c) => reject(new Error('chromium exited with ' + c)));
  });
  debugPort = new URL(ws).port;
  const targets = await (await fetch(`http://127.0.0.1:${debugPort}/json/list`)).json();
  const page = targets.find((t) => t.type === 'page');
  return connect(page.webSocketDebuggerUrl);
}

function connect(address) {
  const socket = new WebSocketClient(address);
  let next = 1;
  const waiting = new Map();
  const logs = [];
  socket.onmessage = (event) => {
    const msg = JSON.parse(event.data);
    if (msg.id && waiting.has(msg.id)) {
      const { resolve, reject } = waiting.get(msg.id);
      waiting.delete(msg.id);
      msg.error ? reject(new Error(JSON.stringify(msg.error))) : resolve(msg.result);
    } else if (msg.method === 'Runtime.consoleAPICalled') {
      logs.push(msg.params.args.map((a) => a.value).join(' '));
    } else if (msg.method === 'Runtime.exceptionThrown') {
      logs.push('exception: ' + JSON.stringify(msg.params.exceptionDetails.exception?.description));
    }
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    const id = next++;
    waiting.set(id, { resolve, reject });
    socket.send(JSON.stringify({ id, method, params }));
  });
  return new Promise((resolve) => { socket.onopen = () => resolve({ send, logs }); });
}

async function main() {
  const cdp = await launch();
  const { send } = cdp;
  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(expression + ': ' + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  };
  const waitFor = async (expression, what, ms = 60000) => {
    const until = Date.now() + ms;
    while (Date.now() < until) {
      if (await evaluate(expression)) return;
      await sleep(100);
    }
    fail(what + ' did not happen within ' + ms / 1000 + ' s; console: ' + cdp.logs.slice(-10).join(' | '));
  };
  // The game's screen points (pixels from the canvas's bottom left) to the page's CSS pixels, where the
  // pointer events go.
  const toPage = (x, y) => evaluate(`(() => { const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return [r.left + ${x} * r.width / c.width, r.top + (c.height - ${y}) * r.height / c.height]; })()`);
  const mouse = async (type, [x, y]) => send('Input.dispatchMouseEvent',
    { type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 });
  const button = (name) => evaluate(`(() => { const p = Module._malloc(8);
      const found = Module.ccall('resortera_boton', 'number', ['string', 'number'], ['${name}', p]);
      const xy = [Module.HEAPF32[p >> 2], Module.HEAPF32[(p >> 2) + 1]]; Module._free(p);
      return found ? xy : null; })()`);
  // A person presses a button once they see it standing still on the canvas (panels slide in).
  const press = async (name) => {
    const until = Date.now() + 30000;
    const size = await evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]");
    const inside = (xy) => xy && xy[0] >= 0 && xy[1] >= 0 && xy[0] <= size[0] && xy[1] <= size[1];
    let xy = null;
    for (let before = null; Date.now() < until; before = xy) {
      xy = await button(name);
      if (inside(xy) && before && Math.hypot(xy[0] - before[0], xy[1] - before[1]) < 3) break;
      await sleep(250);
    }
    if (!inside(xy)) fail('no button ' + name + ' on screen');
    const p = await toPage(xy[0], xy[1]);
    await mouse('mouseMoved', p);
    await mouse('mousePressed', p);
    await sleep(50);
    await mouse('mouseReleased', p);
    console.log(`test-web: pressed ${name} at ${p.map((v) => v.toFixed(0)).join(',')}`);
  };
  const screenshot = async (file) => {
    const shot = await send('Page.captureScreenshot', { format: 'png' });
    writeFileSync(join(outDir, file), Buffer.from(shot.data, 'base64'));
    return shot.data;
  };
  // How varied the canvas looks on screen: distinct colours in a sample of its pixels.
  const canvasColours = (png) => evaluate(`(async () => {
      const img = new Image(); img.src = 'data:image/png;base64,${png}'; await img.decode();
      const r = document.getElementById('canvas').getBoundingClientRect();
      const k = document.createElement('canvas'); k.width = r.width; k.height = r.height;
      const g = k.getContext('2d'); g.drawImage(img, -r.left, -r.top);
      const d = g.getImageData(0, 0, k.width, k.height).data; const seen = new Set();
      for (let i = 0; i < d.length; i += 4 * 97) seen.add((d[i] >> 3) << 10 | (d[i + 1] >> 3) << 5 | d[i + 2] >> 3);
      return seen.size; })()`);

  await send('Runtime.enable');
  await send('Page.enable');
  await send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 2 });
  const start = Date.now();
  await send('Page.navigate', { url });
  await waitFor('window.resorteraMarcos && window.resorteraMarcos.listo', 'the first frame');
  const firstFrame = Date.now() - start;
  await waitFor('Module._resortera_boton && (() => { const p = Module._malloc(8); ' +
    'const f = Module.ccall("resortera_boton", "number", ["string", "number"], ["BotonJuego1", p]); ' +
    'Module._free(p); return f; })()', 'the selection screen');
  const selection = Date.now() - start;
  await sleep(1500);
  const colours = await canvasColours(await screenshot('seleccion.png'));
  if (colours < 40) fail(`the selection screen looks blank (${colours} colours)`);
  // The game's frame sits between the header and the help, once the page's texts are in.
  const overlap = await evaluate("(() => { const c = document.getElementById('canvas').getBoundingClientRect(); " +
    "const h = document.querySelector('header').getBoundingClientRect(); " +
    "const a = document.getElementById('ayuda').getBoundingClientRect(); " +
    "return c.top < h.bottom - 1 || c.bottom > a.top + 1 ? [c.top, c.bottom, h.bottom, a.top].join(' ') : ''; })()");
  if (overlap) fail('the game covers the header or the help (canvas top/bottom, header bottom, help top): ' + overlap);

  await press('BotonJuego1');
  // The consent panel's terms button opens the page shipped beside the game, in a tab of its own.
  await press('BotonTerminosDeServicios');
  let terms = null;
  for (let i = 0; i < 100 && !terms; i++) {
    await sleep(100);
    const targets = await (await fetch(`http://127.0.0.1:${debugPort}/json/list`)).json();
    terms = targets.find((t) => t.type === 'page' && /\/paginas\/terminos\.html$/.test(t.url) &&
      /términos de servicio/.test(t.title));
  }
  if (!terms) fail('the terms button opened no tab showing paginas/terminos.html');
  console.log(`test-web: the terms button opened ${terms.url} ("${terms.title}")`);
  await fetch(`http://127.0.0.1:${debugPort}/json/close/${terms.id}`);
  await press('BotonAceptarPrivacidad');
  await press('BotonMapas');
  await press('BotonMapa0');
  const levelAsked = Date.now();
  await press('BotonNivel0');
  await waitFor(`(() => { const p = Module._malloc(8);
      const f = Module.ccall('resortera_honda', 'number', ['number'], [p]); Module._free(p); return f; })()`,
    'the slingshot');
  const levelReady = Date.now() - levelAsked;
  await sleep(3000);  // the level settles and play starts
  await screenshot('nivel.png');

  // The stored solution of 1-1: from the pouch, 2.4 m away on the side opposite a 15° launch.
  const shot = await evaluate(`(() => { const p = Module._malloc(8);
      Module.ccall('resortera_honda', 'number', ['number'], [p]);
      const a = [Module.HEAPF32[p >> 2], Module.HEAPF32[(p >> 2) + 1]];
      const rad = 15 * Math.PI / 180; const e = [a[0] - Math.cos(rad) * 2.4, a[1] - Math.sin(rad) * 2.4];
      const at = (x, y) => { Module.ccall('resortera_pantalla', 'number', ['number', 'number', 'number'], [x, y, p]);
        return [Module.HEAPF32[p >> 2], Module.HEAPF32[(p >> 2) + 1]]; };
      const r = [at(a[0], a[1]), at(e[0], e[1])]; Module._free(p); return r; })()`);
  // A finger drags the pouch, as on a phone: touch events, which the game takes as its one pointer.
  const from = await toPage(...shot[0]);
  const to = await toPage(...shot[1]);
  const touch = (type, [x, y]) => send('Input.dispatchTouchEvent',
    { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', from);
  for (let i = 1; i <= 20; i++) {
    await touch('touchMove', [from[0] + (to[0] - from[0]) * i / 20, from[1] + (to[1] - from[1]) * i / 20]);
    await sleep(16);
  }
  await sleep(100);
  await touch('touchEnd', to);
  console.log('test-web: launched');
  await sleep(2000);
  await screenshot('disparo.png');
  await press('BotonSiguiente');
  await sleep(2000);
  await screenshot('victoria.png');
  const frames = await evaluate('window.resorteraMarcos.tiempos.slice(-300)');
  await waitFor('!Module.pendingSave()', 'the save flush', 10000);

  await evaluate('window.antesDeRecargar = true');
  await send('Page.reload');
  await waitFor('!window.antesDeRecargar && window.resorteraMarcos && window.resorteraMarcos.listo',
    'the first frame after reload');
  const record = await evaluate(`JSON.parse(new TextDecoder().decode(Module.FS.readFile('/datos/Datos3.json')))`);
  const text = JSON.stringify(record);
  const best = record.score ? record.score[0] : 0;
  console.log(`test-web: after reload, 1-1's best score is ${best}, 1-2 unlocked: ${record.nivelesDesbloqueado[1]}`);
  void text;
  if (!(best > 0) || !record.nivelesDesbloqueado[1]) fail('the reloaded records do not show the win of 1-1');

  // A second tab of the game waits and says why, instead of writing the same saves.
  const other = await send('Target.createTarget', { url });
  const list = await (await fetch(`http://127.0.0.1:${debugPort}/json/list`)).json();
  const second = await connect(list.find((t) => t.id === other.targetId).webSocketDebuggerUrl);
  let message = '';
  for (let i = 0; i < 100 && !/otra pestaña|another tab/.test(message); i++) {
    await sleep(100);
    const r = await second.send('Runtime.evaluate',
      { expression: "document.getElementById('estado') ? document.getElementById('estado').textContent : ''",
        returnByValue: true });
    message = r.result.value || '';
  }
  if (!/otra pestaña|another tab/.test(message)) fail('a second tab started the game too: "' + message + '"');
  console.log('test-web: a second tab says: ' + message);

  frames.sort((a, b) => a - b);
  const q = (f) => frames[Math.min(frames.length - 1, Math.floor(f * frames.length))].toFixed(1);
  console.log(`test-web: first frame ${firstFrame} ms, selection screen ${selection} ms, level ready ` +
    `${levelReady} ms after its button; frame times p50 ${q(0.5)} ms, p95 ${q(0.95)} ms, p99 ${q(0.99)} ms`);
  console.log('test-web: 1 passed, 0 failed');
  cleanUp();
  process.exit(0);
}

main().catch((e) => fail(e.stack || String(e)));
