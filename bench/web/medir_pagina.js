// The web edition's benchmark: everything a first visit downloads, as a web host serves it
// compressed; then, in one headless Chromium, first visits to the page and to an empty page in
// turn, each in a fresh profile context: the first paint of both, and the moment the page's start
// screen is ready to take a press (its window shown, after the engine and the fonts are in).
//
// Usage: medir_pagina.js SITIO [-n RONDAS]
'use strict';

const path = require('node:path');
const zlib = require('node:zlib');
const fs = require('node:fs');

const pruebas = path.join(__dirname, '..', '..', 'tests', 'web');
const { servir } = require(path.join(pruebas, 'servidor'));
const { lanzar } = require(path.join(pruebas, 'chromium'));

const sitio = process.argv[2];
const rondas = process.argv[3] === '-n' ? Number(process.argv[4]) : 30;

// A page with nothing but the page's background, so that something is painted.
const VACIA = '<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>Vacía</title></head>'
  + '<body style="background:#008080"></body></html>';

const mediana = (v) => {
  const o = [...v].sort((a, b) => a - b);
  return o.length % 2 ? o[(o.length - 1) / 2] : (o[o.length / 2 - 1] + o[o.length / 2]) / 2;
};
const kb = (n) => `${(n / 1024).toFixed(1).padStart(6)} KB`;

async function visitar(navegador, url, esPagina, conCopias = false) {
  const contexto = await navegador.newContext();
  // The moment the main window is shown, as the page's own clock gives it.
  await contexto.addInitScript(() => {
    new MutationObserver(() => {
      const ventana = document.getElementById('Principal');
      if (ventana && !ventana.hidden && window.momentoListo === undefined) window.momentoListo = performance.now();
    }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
  });
  const p = await contexto.newPage();
  await p.goto(url);
  if (esPagina) await p.waitForFunction(() => window.momentoListo !== undefined && document.activeElement.id === 'Boton');
  // The service worker's copies of the site's files, for playing offline, are part of a first visit.
  // (Playwright's waitForFunction does not await a promise: the page is asked until it says so.)
  while (conCopias && !(await p.evaluate(async () => {
    const registro = await navigator.serviceWorker.getRegistration();
    return registro && registro.active && registro.active.state === 'activated';
  }))) {
    await new Promise((r) => setTimeout(r, 50));
  }
  await p.waitForFunction(() => performance.getEntriesByName('first-paint').length > 0);
  const r = await p.evaluate(() => ({
    pintura: performance.getEntriesByName('first-paint')[0].startTime,
    lista: window.momentoListo,
  }));
  await contexto.close();
  return r;
}

(async () => {
  const servidor = await servir(sitio, { '/vacia.html': VACIA });
  const navegador = await lanzar();
  try {
    // What a first visit downloads.
    const desde = servidor.peticiones.length;
    await visitar(navegador, servidor.origen + '/', true, true);
    await new Promise((r) => setTimeout(r, 500)); // the page's icon comes last
    const visita = servidor.peticiones.slice(desde);
    console.log('first visit downloads (as served: text gzip -9, fonts and picture as they are; brotli for comparison)');
    let total = 0;
    let totalBrotli = 0;
    for (const { ruta, bytes } of visita) {
      const archivo = fs.readFileSync(path.join(sitio, ruta === '/' ? 'index.html' : ruta));
      const brotli = /\.(woff2|gif)$/.test(ruta) ? archivo.length : zlib.brotliCompressSync(archivo).length;
      total += bytes;
      totalBrotli += brotli;
      console.log(`  ${ruta.padEnd(36)} ${kb(archivo.length)} raw ${kb(bytes)} served ${kb(brotli)} brotli`);
    }
    console.log(`  ${'total'.padEnd(36)} ${' '.repeat(16)} ${kb(total)} served ${kb(totalBrotli)} brotli; budget 50 KB`);

    // First paint and the start screen, the page and the empty page in turn.
    const pagina = [];
    const vacia = [];
    for (let i = 0; i < rondas + 1; i++) {
      const orden = i % 2 ? ['vacia', 'pagina'] : ['pagina', 'vacia'];
      const ronda = {};
      for (const cual of orden) {
        ronda[cual] = await visitar(navegador, servidor.origen + (cual === 'pagina' ? '/' : '/vacia.html'), cual === 'pagina');
      }
      if (i === 0) continue; // warm-up
      pagina.push(ronda.pagina);
      vacia.push(ronda.vacia);
    }
    const fp = (v) => v.map((r) => r.pintura);
    console.log(`rounds: ${rondas} (the page and an empty page in turn, each round starting with the other one; one warm-up round), medians`);
    console.log(`  empty page   first paint ${mediana(fp(vacia)).toFixed(1).padStart(6)} ms`);
    console.log(`  page         first paint ${mediana(fp(pagina)).toFixed(1).padStart(6)} ms`);
    console.log(`  page         start screen ready to take a press ${mediana(pagina.map((r) => r.lista)).toFixed(1).padStart(6)} ms`);
    const cocientes = pagina.map((r, i) => r.pintura / vacia[i].pintura);
    console.log(`  first paint page/empty: ${(mediana(fp(pagina)) / mediana(fp(vacia))).toFixed(2)}x (median of the rounds' ratios ${mediana(cocientes).toFixed(2)}x; at most 1.3x wanted)`);
  } finally {
    await navegador.close();
    await servidor.cerrar();
  }
})();
