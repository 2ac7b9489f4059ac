// Debian's Firefox ESR for the web edition's tests, driven by puppeteer-core over WebDriver BiDi:
// headless, in a fresh profile of its own that reaches nothing on the network, behind the small
// page that motores.js promises (goto, keyboard.press, mouse.click, move, down and up, evaluate,
// waitForFunction, screenshot, setViewportSize). What the rows ask of the system (forced colours,
// the colour of highlighted text, no service workers) is a preference of the profile: a browser of
// its own.
'use strict';

const puppeteer = require('puppeteer-core');

const FIREFOX = '/usr/bin/firefox-esr';

// Nothing of Firefox's own on the network.
const PREFERENCIAS = {
  'app.update.enabled': false,
  'browser.safebrowsing.malware.enabled': false,
  'browser.safebrowsing.phishing.enabled': false,
  'network.captive-portal-service.enabled': false,
  'network.connectivity-service.enabled': false,
};

// What a page asks of the system, as the profile's preferences.
function preferenciasDe(opciones) {
  const extra = {};
  if (opciones.coloresForzados) {
    // The contrast themes: the page's colours replaced by the system's, light or dark.
    const oscuro = opciones.coloresForzados === 'oscuro';
    Object.assign(extra, {
      'browser.display.document_color_use': 2,
      'browser.display.use_system_colors': false,
      'browser.display.foreground_color': oscuro ? '#ffffff' : '#000000',
      'browser.display.background_color': oscuro ? '#000000' : '#ffffff',
      'ui.systemUsesDarkTheme': oscuro ? 1 : 0,
    });
  }
  if (opciones.textoResaltado) extra['ui.highlighttext'] = opciones.textoResaltado;
  if (opciones.serviceWorkers === 'block') extra['dom.serviceWorkers.enabled'] = false;
  return extra;
}

const navegadores = new Map();

function navegador(extra) {
  const clave = JSON.stringify(extra);
  if (!navegadores.has(clave)) {
    navegadores.set(
      clave,
      puppeteer.launch({
        browser: 'firefox',
        executablePath: FIREFOX,
        protocol: 'webDriverBiDi',
        headless: true,
        // A new tab's viewport is set once it is in front (below): a tab behind never resizes.
        defaultViewport: null,
        extraPrefsFirefox: { ...PREFERENCIAS, ...extra },
      })
    );
  }
  return navegadores.get(clave);
}

// Playwright's names of keys and chords ("Shift+Tab", "Alt+a", "Space") as puppeteer's keys.
function teclas(combinacion) {
  return combinacion.split('+').map((t) => (t === 'Space' ? ' ' : t));
}

function pagina(p) {
  return {
    goto: (url) => p.goto(url),
    evaluate: (funcion, arg) => p.evaluate(funcion, arg),
    waitForFunction: (funcion, arg, { timeout = 30000 } = {}) => p.waitForFunction(funcion, { timeout, polling: 50 }, arg),
    screenshot: async () => Buffer.from(await p.screenshot({ type: 'png' })),
    setViewportSize: (tamano) => p.setViewport(tamano),
    keyboard: {
      async press(combinacion) {
        const partes = teclas(combinacion);
        const tecla = partes.pop();
        for (const m of partes) await p.keyboard.down(m);
        await p.keyboard.press(tecla);
        for (const m of partes.reverse()) await p.keyboard.up(m);
      },
    },
    mouse: {
      click: (x, y) => p.mouse.click(x, y),
      move: (x, y) => p.mouse.move(x, y),
      down: () => p.mouse.down(),
      up: () => p.mouse.up(),
    },
  };
}

// A page in a fresh context (storage, caches, service workers of its own). Returns what motores.js
// returns: { p, consola, cerrar }.
async function abrir(opciones = {}) {
  const contexto = await (await navegador(preferenciasDe(opciones))).createBrowserContext();
  const p = await contexto.newPage();
  await p.bringToFront();
  const tamano = opciones.viewport || { width: 1024, height: 700 };
  await p.setViewport(tamano);
  const consola = [];
  p.on('console', (m) => {
    if (m.type() === 'error') consola.push(m.text());
  });
  p.on('pageerror', (e) => consola.push(`excepción: ${e.message}`));
  return { p: pagina(p), consola, cerrar: () => contexto.close() };
}

async function cerrar() {
  for (const lanzado of navegadores.values()) await (await lanzado).close();
  navegadores.clear();
}

module.exports = { abrir, cerrar, FIREFOX, PREFERENCIAS };
