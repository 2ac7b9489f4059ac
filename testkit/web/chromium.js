// Debian's Chromium for the web edition's tests, driven by playwright-core: started headless with
// nothing of its own reaching the network, the tests' adapter (motores.js), and pages watched for
// what must not happen (console errors, uncaught exceptions, violations of the page's policy,
// requests to any other origin). The benchmark, which drives its own browsers, takes only the
// path and the flags from here.
'use strict';

const { chromium } = require('playwright-core');

const CHROMIUM = '/usr/bin/chromium';
const ARGUMENTOS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  // Text drawn the same way on every machine, so that sampled colours are exact.
  '--disable-lcd-text',
  '--force-color-profile=srgb',
];

// Playwright gives each start a fresh, empty profile folder.
function lanzar() {
  return chromium.launch({ executablePath: CHROMIUM, headless: true, args: ARGUMENTOS });
}

// Records what a page does that a clean page does not.
function vigilar(contexto, origen) {
  const vigia = { errores: [], ajenas: [], violaciones: [] };
  contexto.on('request', (peticion) => {
    if (new URL(peticion.url()).origin !== origen) vigia.ajenas.push(peticion.url());
  });
  contexto.on('response', (respuesta) => {
    if (respuesta.status() >= 400) vigia.errores.push(`${respuesta.status()}: ${respuesta.url()}`);
  });
  contexto.on('page', (pagina) => {
    pagina.on('console', (m) => {
      if (m.type() === 'error' || m.type() === 'warning') vigia.errores.push(`${m.type()}: ${m.text()}`);
    });
    pagina.on('pageerror', (e) => vigia.errores.push(`excepción: ${e.message}`));
  });
  // Violations of the page's policy, as the page itself hears of them.
  contexto.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`violación de la política: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  return vigia;
}

// What the browser itself reports about a page (failed loads, blocked requests, policy
// violations), as warnings and errors.
async function vigilarNavegador(cdp, vigia) {
  cdp.on('Log.entryAdded', ({ entry }) => {
    if (entry.level === 'error' || entry.level === 'warning') vigia.errores.push(`navegador: ${entry.text}`);
  });
  // Sends the entries so far as well.
  await cdp.send('Log.enable');
}

let lanzado = null;

// A page in a context of its own (motores.js names the options; here also `origen`: watch the page
// against that origin, vigilar). Returns { p, consola, cdp, vigia, chromium, cerrar }: cdp is the
// page's DevTools session (the accessibility tree, the fonts in use, the browser's own log).
async function abrir(opciones = {}) {
  if (!lanzado) lanzado = lanzar();
  const contexto = await (await lanzado).newContext({
    viewport: opciones.viewport || { width: 1024, height: 700 },
    serviceWorkers: opciones.serviceWorkers || 'allow',
    ...(opciones.telefono ? { deviceScaleFactor: 2, isMobile: true, hasTouch: true } : {}),
  });
  const vigia = opciones.origen ? vigilar(contexto, opciones.origen) : null;
  const p = await contexto.newPage();
  if (opciones.coloresForzados) {
    await p.emulateMedia({ forcedColors: 'active', colorScheme: opciones.coloresForzados === 'oscuro' ? 'dark' : 'light' });
  }
  const consola = [];
  p.on('console', (m) => {
    if (m.type() === 'error') consola.push(m.text());
  });
  p.on('pageerror', (e) => consola.push(`excepción: ${e.message}`));
  const cdp = await contexto.newCDPSession(p);
  if (vigia) await vigilarNavegador(cdp, vigia);
  await cdp.send('Accessibility.enable');
  // What only Chromium can do, for the rows that need it: its own page and context.
  return { p, consola, cdp, vigia, chromium: { pagina: p, contexto }, cerrar: () => contexto.close() };
}

async function cerrar() {
  if (lanzado) await (await lanzado).close();
  lanzado = null;
}

module.exports = { lanzar, abrir, cerrar, vigilar, vigilarNavegador, CHROMIUM, ARGUMENTOS };
