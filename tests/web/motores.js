// The one harness of the web edition's browser tests: the engines each scenario runs in, behind
// the part of a page that they use (goto, keyboard.press, mouse.click, evaluate, waitForFunction,
// screenshot and setViewportSize). Chromium comes through playwright-core (chromium.js), Firefox
// ESR through puppeteer-core (firefox.js), WebKitGTK through selenium-webdriver (webkit.js).
//
// ZUMBA_MOTORES names the engines to run in ("chromium firefox webkit"); Chromium by default.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { esperarInicio } = require('./jugador');

const chromium = require('../../testkit/web/chromium');
const { servir } = require('../../testkit/web/servidor');
const firefox = require('../../testkit/web/firefox');
const webkit = require('./webkit');

const MOTORES = ['chromium', 'firefox', 'webkit'];

function motores() {
  const nombrados = (process.env.ZUMBA_MOTORES || 'chromium').split(/[\s,]+/).filter(Boolean);
  for (const m of nombrados) if (!MOTORES.includes(m)) throw new Error(`motor desconocido: ${m}`);
  return nombrados;
}

// What an engine cannot be made to do: the rows that need it are skipped there.
class NoDisponible extends Error {}
const SIN_CDP = 'sólo Chromium da su árbol de accesibilidad y las fuentes de cada texto (CDP)';

function abrirEnChromium(opciones) {
  if (opciones.textoResaltado) {
    // Chromium's colours for highlighted text are its own, whatever the system's.
    throw new NoDisponible('chromium no toma el color del texto resaltado del sistema');
  }
  return chromium.abrir(opciones);
}

function abrirEnFirefox(opciones) {
  if (opciones.cdp) throw new NoDisponible(SIN_CDP);
  // With the page's viewport honoured (dom.meta-viewport.enabled) its clicks land off their mark,
  // and headless it never answers a resize to a phone's width.
  if (opciones.telefono) throw new NoDisponible('Firefox ESR sin pantalla no hace de teléfono');
  return firefox.abrir(opciones);
}

function abrirEnWebkit(opciones) {
  if (opciones.cdp) throw new NoDisponible(SIN_CDP);
  if (opciones.telefono) throw new NoDisponible('WebKitGTK de escritorio no hace de teléfono');
  if (opciones.coloresForzados) throw new NoDisponible('WebKitGTK no emula los colores forzados');
  if (opciones.textoResaltado) throw new NoDisponible('a WebKitGTK no se le puede dar el color del texto resaltado');
  if (opciones.serviceWorkers === 'block') throw new NoDisponible('WebKitGTK no deja prohibir los service workers');
  return webkit.abrir(opciones);
}

// A page in a context of its own. opciones: viewport ({ width, height }); telefono: a phone's
// screen (twice the pixels, touch, the page's viewport honoured); serviceWorkers: 'block' for a
// browser that allows the page none; coloresForzados: 'claro' or 'oscuro', a contrast theme of
// the system; textoResaltado: '#rrggbb', the system's colour for highlighted text; cdp: the
// browser's DevTools session, as `cdp` (Chromium's only); origen: in Chromium, every request and
// the browser's own log watched against that origin (`vigia`, cerrarLimpia). Returns
// { motor, p, consola, cerrar, ... }: consola collects the page's console errors as lines, where
// the engine gives them (null where not). Throws NoDisponible for what the engine cannot do.
async function abrirPagina(motor, opciones = {}) {
  const abrir = { chromium: abrirEnChromium, firefox: abrirEnFirefox, webkit: abrirEnWebkit }[motor];
  if (!abrir) throw new Error(`motor desconocido: ${motor}`);
  return { motor, ...(await abrir(opciones)) };
}

async function cerrarTodo() {
  await chromium.cerrar();
  await firefox.cerrar();
  await webkit.cerrar();
}

// A page as abrirPagina opens it, or null where the engine cannot be told what the row needs: the
// row is then skipped with the reason.
async function abrirOSaltar(t, motor, opciones) {
  try {
    return await abrirPagina(motor, opciones);
  } catch (e) {
    if (!(e instanceof NoDisponible)) throw e;
    t.skip(e.message);
    return null;
  }
}

// How long one row may take in any engine: a driver that stops answering fails the row, by name,
// instead of holding the whole test until CTest's limit.
const PLAZO_FILA = 120000;

// The site named on the command line, served for all of a file's rows, and every browser closed
// after them. Called at the top of a test file; `servidor` is there once the rows run.
function servirParaLasFilas(sitio) {
  const filas = {
    servidor: null,
    // A first visit, watched, in a context of its own: returns once the start screen takes a
    // press, or null where the engine cannot be told what the row needs (the row is skipped).
    async abrir(t, motor, opciones = {}) {
      const v = await abrirOSaltar(t, motor, { ...opciones, origen: filas.servidor.origen });
      if (!v) return null;
      await v.p.goto(filas.servidor.origen + '/');
      await esperarInicio(v.p);
      return v;
    },
  };
  test.before(async () => {
    filas.servidor = await servir(sitio);
  });
  test.after(async () => {
    await cerrarTodo();
    await filas.servidor.cerrar();
  });
  return filas;
}

// Closes a page once it has done nothing that a clean page does not: no console error (where the
// engine gives its console), nothing kept but the site's own files for playing offline, and in
// Chromium, which watches every request (`origen`), nothing asked of another origin either.
async function cerrarLimpia(v) {
  if (v.vigia) {
    assert.deepEqual(v.vigia.errores, []);
    assert.deepEqual(v.vigia.ajenas, []);
    assert.deepEqual(await v.chromium.contexto.cookies(), []);
  } else if (v.consola) assert.deepEqual(v.consola, []);
  const guardado = await v.p.evaluate(async () => [
    document.cookie,
    localStorage.length,
    sessionStorage.length,
    // Firefox ESR cannot list its databases.
    indexedDB.databases ? (await indexedDB.databases()).length : 0,
    (await caches.keys()).filter((nombre) => !nombre.startsWith('zumbalandia-')).length,
  ]);
  assert.deepEqual(guardado, ['', 0, 0, 0, 0]);
  await v.cerrar();
}

// With ZUMBA_CAPTURAS=<folder> set, the page's screenshot there, named for its engine.
async function capturar(v, nombre) {
  const carpeta = process.env.ZUMBA_CAPTURAS;
  if (carpeta) fs.writeFileSync(path.join(carpeta, `${v.motor}-${nombre}.png`), await v.p.screenshot());
}

module.exports = {
  motores, abrirPagina, abrirOSaltar, cerrarTodo, cerrarLimpia, capturar, NoDisponible, PLAZO_FILA, servirParaLasFilas,
};
