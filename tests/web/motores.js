// The browser engines that the web edition's newer tests run in, behind the part of a page that
// they use: goto, keyboard.press, mouse.click, evaluate, waitForFunction, screenshot and
// setViewportSize. Chromium comes through playwright-core, Firefox ESR through puppeteer-core
// (firefox.js), WebKitGTK through selenium-webdriver (webkit.js).
//
// ZUMBA_MOTORES names the engines to run in ("chromium firefox webkit"); Chromium by default.
'use strict';

const test = require('node:test');

const { lanzar } = require('./chromium');
const { servir } = require('./servidor');
const firefox = require('./firefox');
const webkit = require('./webkit');

const MOTORES = ['chromium', 'firefox', 'webkit'];

function motores() {
  const nombrados = (process.env.ZUMBA_MOTORES || 'chromium').split(/[\s,]+/).filter(Boolean);
  for (const m of nombrados) if (!MOTORES.includes(m)) throw new Error(`motor desconocido: ${m}`);
  return nombrados;
}

// What an engine cannot be made to do: the rows that need it are skipped there.
class NoDisponible extends Error {}

let chromium = null;

async function abrirEnChromium(opciones) {
  if (opciones.textoResaltado) {
    // Chromium's colours for highlighted text are its own, whatever the system's.
    throw new NoDisponible('chromium no toma el color del texto resaltado del sistema');
  }
  if (!chromium) chromium = lanzar();
  const contexto = await (await chromium).newContext({
    viewport: opciones.viewport || { width: 1024, height: 700 },
    serviceWorkers: opciones.serviceWorkers || 'allow',
    ...(opciones.telefono ? { deviceScaleFactor: 2, isMobile: true, hasTouch: true } : {}),
  });
  const p = await contexto.newPage();
  if (opciones.coloresForzados) {
    await p.emulateMedia({ forcedColors: 'active', colorScheme: opciones.coloresForzados === 'oscuro' ? 'dark' : 'light' });
  }
  const consola = [];
  p.on('console', (m) => {
    if (m.type() === 'error') consola.push(m.text());
  });
  p.on('pageerror', (e) => consola.push(`excepción: ${e.message}`));
  return {
    p,
    consola,
    // What only Chromium can do, for the rows that need it: its own page and context.
    chromium: { pagina: p, contexto },
    cerrar: () => contexto.close(),
  };
}

function abrirEnFirefox(opciones) {
  // With the page's viewport honoured (dom.meta-viewport.enabled) its clicks land off their mark,
  // and headless it never answers a resize to a phone's width.
  if (opciones.telefono) throw new NoDisponible('Firefox ESR sin pantalla no hace de teléfono');
  return firefox.abrir(opciones);
}

function abrirEnWebkit(opciones) {
  if (opciones.telefono) throw new NoDisponible('WebKitGTK de escritorio no hace de teléfono');
  if (opciones.coloresForzados) throw new NoDisponible('WebKitGTK no emula los colores forzados');
  if (opciones.textoResaltado) throw new NoDisponible('a WebKitGTK no se le puede dar el color del texto resaltado');
  if (opciones.serviceWorkers === 'block') throw new NoDisponible('WebKitGTK no deja prohibir los service workers');
  return webkit.abrir(opciones);
}

// A page in a context of its own. opciones: viewport ({ width, height }); telefono: a phone's
// screen (twice the pixels, touch, the page's viewport honoured); serviceWorkers: 'block' for a
// browser that allows the page none; coloresForzados: 'claro' or 'oscuro', a contrast theme of
// the system; textoResaltado: '#rrggbb', the system's colour for highlighted text. Returns
// { motor, p, consola, cerrar, ... }: consola collects the page's console errors as lines, where
// the engine gives them (null where not). Throws NoDisponible for what the engine cannot do.
async function abrirPagina(motor, opciones = {}) {
  const abrir = { chromium: abrirEnChromium, firefox: abrirEnFirefox, webkit: abrirEnWebkit }[motor];
  if (!abrir) throw new Error(`motor desconocido: ${motor}`);
  return { motor, ...(await abrir(opciones)) };
}

async function cerrarTodo() {
  if (chromium) await (await chromium).close();
  chromium = null;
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
  const filas = { servidor: null };
  test.before(async () => {
    filas.servidor = await servir(sitio);
  });
  test.after(async () => {
    await cerrarTodo();
    await filas.servidor.cerrar();
  });
  return filas;
}

module.exports = { motores, abrirPagina, abrirOSaltar, cerrarTodo, NoDisponible, PLAZO_FILA, servirParaLasFilas };
