// The browser engines that the web edition's newer tests run in, behind the part of a page that
// they use: goto, keyboard.press, mouse.click, evaluate, waitForFunction, screenshot and
// setViewportSize. Chromium comes through playwright-core.
//
// ZUMBA_MOTORES names the engines to run in ("chromium firefox webkit"); Chromium by default.
'use strict';

const { lanzar } = require('./chromium');

function motores() {
  return (process.env.ZUMBA_MOTORES || 'chromium').split(/[\s,]+/).filter(Boolean);
}

// What an engine cannot be made to do: the rows that need it are skipped there.
class NoDisponible extends Error {}

const navegadores = new Map();

async function navegador(motor) {
  if (motor !== 'chromium') throw new Error(`motor desconocido: ${motor}`);
  if (!navegadores.has(motor)) navegadores.set(motor, lanzar());
  return navegadores.get(motor);
}

// A page in a context of its own. opciones: viewport ({ width, height }); serviceWorkers:
// 'block' for a browser that allows the page none; coloresForzados: 'claro' or 'oscuro', a
// contrast theme of the system; textoResaltado: '#rrggbb', the system's colour for highlighted
// text. Returns { p, consola, cerrar, ... }: consola collects the page's console errors as lines,
// where the engine gives them (null where not). Throws NoDisponible for what the engine cannot do.
async function abrirPagina(motor, opciones = {}) {
  if (opciones.textoResaltado) {
    // Chromium's colours for highlighted text are its own, whatever the system's.
    throw new NoDisponible(`${motor} no toma el color del texto resaltado del sistema`);
  }
  const contexto = await (await navegador(motor)).newContext({
    viewport: opciones.viewport || { width: 1024, height: 700 },
    serviceWorkers: opciones.serviceWorkers || 'allow',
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
    motor,
    p,
    consola,
    // What only some engines can do, for the rows that need it: Chromium's own page and context.
    chromium: { pagina: p, contexto },
    cerrar: () => contexto.close(),
  };
}

async function cerrarTodo() {
  for (const lanzado of navegadores.values()) await (await lanzado).close();
  navegadores.clear();
}

module.exports = { motores, abrirPagina, cerrarTodo, NoDisponible };
