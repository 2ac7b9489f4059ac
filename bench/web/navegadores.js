// The browsers of the web benchmark, Debian's Chromium and Firefox ESR, both driven by
// puppeteer-core (Chromium over its DevTools protocol, Firefox over WebDriver BiDi) with the web
// tests' settings, and one visit to a page: its first contentful paint and the moment its start
// screen is complete (momento.js). Every browser is started here and ended here by its process id.
'use strict';

const path = require('node:path');
const puppeteer = require('puppeteer-core');

const kit = path.join(__dirname, '..', '..', 'testkit', 'web');
const { CHROMIUM, ARGUMENTOS } = require(path.join(kit, 'chromium'));
const { FIREFOX, PREFERENCIAS } = require(path.join(kit, 'firefox'));
const { medir } = require('./momento');

const ANCHO = 1024;
const ALTO = 700;

const SIN_RESPUESTA = 'no answer within';

// A promise that fails after `ms` with what was being waited for.
function aTiempo(promesa, ms, que) {
  let reloj;
  const plazo = new Promise((_, rechazar) => {
    reloj = setTimeout(() => rechazar(new Error(`${que}: ${SIN_RESPUESTA} ${ms / 1000} s`)), ms);
  });
  return Promise.race([promesa, plazo]).finally(() => clearTimeout(reloj));
}

// Starts `motor` ('chromium' or 'firefox') headless with a fresh profile. Returns
// { motor, navegador, pid, cerrar }; cerrar ends it, by its process group if it does not close.
async function lanzar(motor) {
  const opciones =
    motor === 'chromium'
      ? { browser: 'chrome', executablePath: CHROMIUM, args: [...ARGUMENTOS, `--window-size=${ANCHO},${ALTO}`] }
      : {
          browser: 'firefox',
          executablePath: FIREFOX,
          protocol: 'webDriverBiDi',
          args: [`--width=${ANCHO}`, `--height=${ALTO}`],
          extraPrefsFirefox: PREFERENCIAS,
        };
  const navegador = await aTiempo(
    puppeteer.launch({ ...opciones, headless: true, defaultViewport: null, handleSIGINT: false }),
    60000,
    `starting ${motor}`
  );
  const proceso = navegador.process();
  const pid = proceso.pid;
  return {
    motor,
    navegador,
    pid,
    async cerrar() {
      await aTiempo(navegador.close(), 15000, 'closing the browser').catch(() => {});
      if (proceso.exitCode !== null || proceso.signalCode !== null) return;
      // Still running: its process group (puppeteer starts it detached), renderers and all.
      try {
        process.kill(-pid, 'SIGKILL');
      } catch (e) {
        try {
          process.kill(pid, 'SIGKILL');
        } catch (e2) {
          // Gone meanwhile.
        }
      }
    },
  };
}

// A fresh browser context: storage, caches, service workers and connections of its own.
function contexto(lanzado) {
  return aTiempo(lanzado.navegador.createBrowserContext(), 15000, 'a new context');
}

// Opens `url` in a new tab of `ctx` with momento.js's clock (and `guion`, another function, if
// given) injected before the page's scripts. Waits for the first contentful paint and, with a
// firma, the start screen complete. Returns { p, fcp, completa, partes } (ms from the start of the
// navigation; partes, when each part of the start screen first held: momento.js).
async function visitar(ctx, url, firma, { plazo = 30000, guion = null } = {}) {
  const p = await ctx.newPage();
  await p.bringToFront();
  await p.setViewport({ width: ANCHO, height: ALTO });
  await p.evaluateOnNewDocument(medir, firma);
  if (guion) await p.evaluateOnNewDocument(guion);
  await aTiempo(p.goto(url, { waitUntil: 'load', timeout: plazo }), plazo, `opening ${url}`);
  const esperado = firma ? 'the first contentful paint and the start screen complete' : 'the first contentful paint';
  await p
    .waitForFunction(
      (conFirma) =>
        performance.getEntriesByName('first-contentful-paint').length > 0 &&
        (!conFirma || window.__inicio.completa !== undefined),
      { timeout: plazo, polling: 50 },
      Boolean(firma)
    )
    .catch((e) => {
      throw new Error(`${url}: no ${esperado} within ${plazo / 1000} s (${e.message})`);
    });
  const r = await p.evaluate(() => ({
    fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    completa: window.__inicio.completa,
    partes: window.__inicio.partes,
  }));
  return { p, ...r };
}

// Waits until the page's service worker is active, so that the next visit is its copy.
function esperarTrabajador(p, plazo = 20000) {
  return p.waitForFunction(
    async () => {
      const registro = navigator.serviceWorker && (await navigator.serviceWorker.getRegistration());
      return Boolean(registro && registro.active && registro.active.state === 'activated');
    },
    { timeout: plazo, polling: 100 }
  );
}

module.exports = { lanzar, contexto, visitar, esperarTrabajador, aTiempo, SIN_RESPUESTA, ANCHO, ALTO };
