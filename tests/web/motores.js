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

const navegadores = new Map();

async function navegador(motor) {
  if (motor !== 'chromium') throw new Error(`motor desconocido: ${motor}`);
  if (!navegadores.has(motor)) navegadores.set(motor, lanzar());
  return navegadores.get(motor);
}

// A page in a context of its own. opciones: viewport ({ width, height }); serviceWorkers:
// 'block' for a browser that allows the page none. Returns { p, consola, cerrar, ... }: consola
// collects the page's console errors as lines, where the engine gives them (null where not).
async function abrirPagina(motor, opciones = {}) {
  const contexto = await (await navegador(motor)).newContext({
    viewport: opciones.viewport || { width: 1024, height: 700 },
    serviceWorkers: opciones.serviceWorkers || 'allow',
  });
  const p = await contexto.newPage();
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

module.exports = { motores, abrirPagina, cerrarTodo };
