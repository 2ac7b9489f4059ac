// The web edition's benchmark. In headless Chromium and Firefox ESR, on the local network and on a
// shaped slow one (red.js), first visits, each in a fresh context, to the page, to an empty page,
// to the floor (the same start screen as one self-contained file, suelo.js) and to the floor with
// a service worker that only passes requests through, in turn, each followed by a second visit in
// the same context (the service worker's copy, for the page; through its worker, for the last). Each
// visit gives its first contentful paint and, for the page and the floor, the moment its start
// screen is complete (momento.js). Before the rounds: what a first visit downloads, what the first
// responses carry, and the floor held pixel for pixel against the page.
//
// Usage: medir_pagina.js SITIO [-n RONDAS]
'use strict';

const path = require('node:path');

const { servir } = require(path.join(__dirname, '..', '..', 'testkit', 'web', 'servidor'));
const { red, MOVIL } = require('./red');
const { lanzar, contexto, visitar, esperarTrabajador, aTiempo, SIN_RESPUESTA } = require('./navegadores');
const { firmaDeInicio } = require('./momento');
const { anotarCaras, tomarDocumento, hacerSuelo, compararCapturas, comprimido } = require('./suelo');
const { informeDescargas, informePrimerViaje, kb } = require('./descargas');
const { informe } = require('./informe');

const sitio = process.argv[2];
const rondas = process.argv[3] === '-n' ? Number(process.argv[4]) : 6;
if (!sitio || !(rondas > 0)) {
  console.error('usage: medir_pagina.js SITE [-n ROUNDS]');
  process.exit(2);
}
const MOTORES = ['chromium', 'firefox'];
// How long two visits may take together before the round is given up as failed.
const PLAZO_RONDA = 90000;

// One line of text on the desktop's colour: the least a page with content costs.
const VACIA =
  '<!DOCTYPE html><html lang="es"><head><meta charset="utf-8"><title>Vacía</title></head>' +
  '<body style="background:#008080"><p>Test</p></body></html>';

// The least a service worker can be: every request passed through to the network as it is. A
// second visit through it costs the floor's second visit and the worker's start.
const TRABAJADOR_DE_PASO = "'use strict';\nself.addEventListener('fetch', (e) => e.respondWith(fetch(e.request)));\n";
const RUTA_TRABAJADOR = '/trabajador-de-paso.js';

const cerrarContexto = (ctx) => aTiempo(ctx.close(), 15000, 'closing the context').catch(() => {});

// The page on a first visit until it has finished starting (its service worker active): what it
// downloaded, its start screen's firma, the floor made from it and the floor's screenshot against
// the page's. The floor is served from then on at /suelo-MOTOR.html.
async function preparar(lanzado, servidor, extras, local) {
  const ctx = await contexto(lanzado);
  try {
    return await aTiempo(prepararEn(ctx, lanzado, servidor, extras, local), 120000, 'the floor');
  } finally {
    await cerrarContexto(ctx);
  }
}

async function prepararEn(ctx, lanzado, servidor, extras, local) {
  const desde = servidor.peticiones.length;
  const v = await visitar(ctx, local.origen + '/', null, { guion: anotarCaras });
  try {
    await esperarTrabajador(v.p);
    // Started: the window shown with the focus on its button, the faces in; the icon comes last.
    await v.p.waitForFunction(
      () => document.activeElement && document.activeElement.id === 'Boton' && document.fonts.status === 'loaded',
      { timeout: 30000, polling: 50 }
    );
  } catch (e) {
    throw new Error(`the page does not finish starting (its service worker active, its button focused): ${e.message}`);
  }
  await new Promise((r) => setTimeout(r, 500));
  const descargas = servidor.peticiones.slice(desde).filter((p) => p.bytes > 0);
  const firma = await v.p.evaluate(firmaDeInicio);
  const { html, archivos } = hacerSuelo(sitio, await v.p.evaluate(tomarDocumento), firma);
  const ruta = `/suelo-${lanzado.motor}.html`;
  extras[ruta] = html;
  const captura = await v.p.screenshot({ type: 'png' });
  const ctxSuelo = await contexto(lanzado);
  try {
    const s = await visitar(ctxSuelo, local.origen + ruta, firma);
    const comparacion = compararCapturas(captura, await s.p.screenshot({ type: 'png' }));
    return { descargas, firma, ruta, archivos, tamano: [html.length, comprimido(html)], comparacion };
  } finally {
    await cerrarContexto(ctxSuelo);
  }
}

// A first visit in a fresh context and a second one in the same context, once the first is
// done (its service worker active: the page's, or the one of `clase` 'trabajador', registered
// now) and the host has closed the idle connections.
async function visitaDoble(lanzado, conexion, url, firma, clase) {
  const ctx = await contexto(lanzado);
  try {
    const primera = await visitar(ctx, url, firma);
    if (clase === 'trabajador') await primera.p.evaluate((r) => navigator.serviceWorker.register(r), RUTA_TRABAJADOR);
    if (clase === 'pagina' || clase === 'trabajador') await esperarTrabajador(primera.p);
    await primera.p.close();
    await conexion.cortar();
    const segunda = await visitar(ctx, url, firma);
    const cifras = ({ fcp, completa, partes }) => ({ fcp, completa, partes });
    return { primera: cifras(primera), segunda: cifras(segunda) };
  } finally {
    await cerrarContexto(ctx);
  }
}

async function medirMotor(motor, servidor, extras, redes) {
  let lanzado = await lanzar(motor);
  try {
    const preparado = await preparar(lanzado, servidor, extras, redes.local);
    // Every file for the first engine; the others' total, which differs where they ask for other files.
    const descargas = informeDescargas(sitio, preparado.descargas);
    if (motor === MOTORES[0]) console.log([...descargas, ...informePrimerViaje(sitio, preparado.archivos)].join('\n'));
    else console.log(`${motor}: first visit downloads, ${descargas.pop().trim().replace(/\s+/g, ' ')}`);
    const { distintos, caja } = preparado.comparacion;
    const igual = distintos === 0 ? 'pixel-identical' : `${distintos} pixels differ, within [${caja}]`;
    console.log(
      `${motor}: floor ${kb(preparado.tamano[0]).trim()} raw, ${kb(preparado.tamano[1]).trim()} served; ` +
        `its screenshot against the page's start screen: ${igual}; faces used: ` +
        preparado.firma.caras.map(([f, p]) => `${f} ${p}`).join(', ')
    );
    const urls = { vacia: '/vacia.html', suelo: preparado.ruta, trabajador: preparado.ruta, pagina: '/' };
    const resultados = { local: {}, movil: {} };
    for (const r of Object.keys(resultados)) for (const c of Object.keys(urls)) resultados[r][c] = [];
    for (let i = 0; i <= rondas; i++) {
      for (const [nombreRed, conexion] of Object.entries(redes)) {
        const clases = Object.keys(urls);
        const orden = [...clases.slice(i % clases.length), ...clases.slice(0, i % clases.length)];
        for (const clase of orden) {
          let r;
          try {
            const firma = clase === 'vacia' ? null : preparado.firma;
            const visita = visitaDoble(lanzado, conexion, conexion.origen + urls[clase], firma, clase);
            r = await aTiempo(visita, PLAZO_RONDA, `${urls[clase]} (${nombreRed})`);
          } catch (e) {
            r = { error: String(e.message).split('\n')[0] };
            // A browser that stopped answering is ended and started again for the next rounds.
            if (!lanzado.navegador.connected || e.message.includes(SIN_RESPUESTA)) {
              await lanzado.cerrar();
              lanzado = await lanzar(motor);
            }
          }
          if (i > 0) resultados[nombreRed][clase].push(r);
        }
      }
    }
    console.log(informe(motor, rondas, resultados).join('\n'));
  } finally {
    await lanzado.cerrar();
  }
}

(async () => {
  const extras = { '/vacia.html': VACIA, [RUTA_TRABAJADOR]: TRABAJADOR_DE_PASO };
  const servidor = await servir(sitio, extras);
  const destino = { host: '127.0.0.1', port: Number(new URL(servidor.origen).port) };
  const redes = { local: await red(destino), movil: await red(destino, MOVIL) };
  let fallo = false;
  try {
    for (const motor of MOTORES) {
      try {
        await medirMotor(motor, servidor, extras, redes);
      } catch (e) {
        fallo = true;
        console.log(`${motor}: the benchmark could not run: ${e.message}`);
      }
    }
  } finally {
    await redes.local.cerrar();
    await redes.movil.cerrar();
    await servidor.cerrar();
  }
  process.exit(fallo ? 1 : 0);
})();
