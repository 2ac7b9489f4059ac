// The site installed and offline, in each engine where it can be tried: after a first visit a
// second one plays a whole run with no network; a new build's files replace the old ones on the
// visit after it; the manifest that makes it installable; where service workers are not allowed
// the test plays all the same.
//
// Usage: sin_red.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const { servir } = require('../../testkit/web/servidor');
const { motores, abrirPagina, abrirOSaltar, cerrarTodo, PLAZO_FILA } = require('./motores');
const { esperarInicio, esperar, hastaElDialogo, estado } = require('./jugador');

const [sitio] = process.argv.slice(2);
const WEB = path.join(__dirname, '..', '..', 'web');

test.after(cerrarTodo);

// The name of the cache that holds the site's files, once the service worker has them all.
// Only that one cache is left: a new build's takes the old one's place.
function copiasHechas(p, distintoDe = null) {
  return esperar(
    p,
    async (antiguo) => {
      // The worker that kept them in charge, its cache the only one.
      const registro = await navigator.serviceWorker.getRegistration();
      if (!registro || !registro.active || registro.active.state !== 'activated' || registro.installing) return null;
      const nombres = await caches.keys();
      return nombres.length === 1 && nombres[0] !== antiguo ? nombres[0] : null;
    },
    distintoDe,
    { que: 'las copias de los archivos del sitio' }
  );
}

// A whole run by keyboard, every answer left as it is: the dialog with its rating, the end.
async function recorrido(p) {
  await hastaElDialogo(p);
  const { texto, puntuacion } = await p.evaluate(() => ({
    texto: document.getElementById('LbPuntuac').textContent,
    puntuacion: document.getElementById('LbPuntuacion').textContent,
  }));
  assert.match(texto, /^SUSPENSO/);
  assert.match(puntuacion, /\b88$/);
  await p.keyboard.press('Enter');
  await p.keyboard.press(' ');
  assert.equal((await estado(p)).cerrada, true);
}

for (const motor of motores()) {
  test(`${motor}: una segunda visita sin red juega un recorrido entero`, { timeout: PLAZO_FILA }, async (t) => {
    if (motor !== 'chromium') return t.skip('la red se corta por ahora solo en Chromium');
    const servidor = await servir(sitio);
    const v = await abrirPagina(motor);
    try {
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      await copiasHechas(v.p);
      // The page's icon, which the browser asks for last, before the network goes.
      for (let i = 0; i < 40 && !servidor.peticiones.some((q) => q.ruta === '/principal.ico'); i++) {
        await new Promise((r) => setTimeout(r, 50));
      }
      await v.chromium.contexto.setOffline(true);
      const pedidas = servidor.peticiones.length;
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      await recorrido(v.p);
      assert.deepEqual(servidor.peticiones.slice(pedidas).map((q) => q.ruta), [], 'nada llegó al servidor');
      assert.deepEqual(v.consola, []);
    } finally {
      await v.cerrar();
      await servidor.cerrar();
    }
  });

  test(`${motor}: una versión nueva sustituye a la anterior en la visita siguiente`, { timeout: PLAZO_FILA }, async (t) => {
    if (motor !== 'chromium') return t.skip('la red se corta por ahora solo en Chromium');
    const copia = fs.mkdtempSync(path.join(os.tmpdir(), 'sitio-'));
    fs.cpSync(sitio, copia, { recursive: true });
    const servidor = await servir(copia);
    const v = await abrirPagina(motor);
    try {
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      const antigua = await copiasHechas(v.p);
      // The next build: one file changes, and with it the worker's list.
      fs.appendFileSync(path.join(copia, 'principal.js'), '// 9.99\n');
      execFileSync('python3', [
        path.join(WEB, 'generar_trabajador.py'), copia, '9.99', path.join(WEB, 'trabajador.js'), path.join(copia, 'trabajador.js'),
      ]);
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      const nueva = await copiasHechas(v.p, antigua);
      assert.notEqual(nueva, antigua);
      await v.chromium.contexto.setOffline(true);
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      const guion = await v.p.evaluate(async () => (await fetch('principal.js')).text());
      assert.match(guion, /\/\/ 9\.99\n$/);
    } finally {
      await v.cerrar();
      await servidor.cerrar();
      fs.rmSync(copia, { recursive: true, force: true });
    }
  });

  test(`${motor}: el manifiesto hace de la página un programa instalable`, { timeout: PLAZO_FILA }, async () => {
    const servidor = await servir(sitio);
    const v = await abrirPagina(motor);
    try {
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      const visto = await v.p.evaluate(async () => {
        const enlace = document.querySelector('link[rel="manifest"]');
        const manifiesto = await (await fetch(enlace.href)).json();
        const dentro = (url) => new URL(url, enlace.href).href.startsWith(new URL('./', location.href).href);
        const iconos = await Promise.all(
          manifiesto.icons.map(
            (icono) =>
              new Promise((resolver) => {
                const imagen = new Image();
                imagen.onload = () => resolver(`${imagen.naturalWidth}x${imagen.naturalHeight} ${icono.sizes} ${icono.type}`);
                imagen.onerror = () => resolver(`${icono.src}: no se carga`);
                imagen.src = new URL(icono.src, enlace.href).href;
              })
          )
        );
        return { manifiesto, iconos, titulo: document.title, inicio: dentro(manifiesto.start_url), ambito: dentro(manifiesto.scope) };
      });
      const { manifiesto } = visto;
      assert.equal(manifiesto.name, 'Test Zumbalandia Nº1');
      assert.equal(manifiesto.lang, 'es');
      assert.equal(manifiesto.display, 'standalone');
      assert.ok(visto.inicio && visto.ambito, 'el inicio y el ámbito, dentro del sitio');
      assert.deepEqual(visto.iconos.sort(), ['192x192 192x192 image/png', '512x512 512x512 image/png']);
      // The design's colours: the desktop's teal behind, the windows' dark blue for the bar.
      assert.deepEqual([manifiesto.background_color, manifiesto.theme_color], ['#008080', '#003366']);
      if (v.cdp) {
        // Chromium's own reading of it: no error, nothing it would ignore.
        const { errors } = await v.cdp.send('Page.getAppManifest');
        assert.deepEqual(errors, []);
      }
    } finally {
      await v.cerrar();
      await servidor.cerrar();
    }
  });

  test(`${motor}: donde no se permiten service workers, el test se juega igual`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrirOSaltar(t, motor, { serviceWorkers: 'block' });
    if (!v) return;
    const servidor = await servir(sitio);
    try {
      await v.p.goto(servidor.origen + '/');
      await esperarInicio(v.p);
      await recorrido(v.p);
      if (v.consola) assert.deepEqual(v.consola, []);
    } finally {
      await v.cerrar();
      await servidor.cerrar();
    }
  });
}
