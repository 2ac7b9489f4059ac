// What a first visit costs, in each engine: everything the page downloads, the service worker's
// copies included, as a web host serves it, within 50 KB and nothing twice; the page's one
// response, within the 14.3 KB that a new connection's first round trip carries, drawing the whole
// start screen (its faces and picture in) while every other file is held back; the other fonts
// asked for from the first frame, and no text drawn in a stand-in while they come slowly; and the
// fonts, cut to the characters the page can show, hold every character of a whole run (Chromium,
// which names the font of each piece of text).
//
// Usage: tamano.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { motores, abrirPagina, abrirOSaltar, capturar, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { servir } = require('../../testkit/web/servidor');
const { esperarInicio, esperar, clic } = require('./jugador');

const [sitio] = process.argv.slice(2);
const PRESUPUESTO = 50 * 1024;
// TCP's initial window on a new connection: 10 segments of 1460 bytes.
const PRIMER_VIAJE = 10 * 1460;
const filas = servirParaLasFilas(sitio);

// The site's files kept for playing offline, once the service worker has them all.
function esperarCopias(p) {
  return esperar(
    p,
    async () => {
      const registro = await navigator.serviceWorker.getRegistration();
      return registro && registro.active && registro.active.state === 'activated' && (await caches.keys()).length === 1;
    },
    undefined,
    { que: 'las copias de los archivos del sitio' }
  );
}

// A script of the test's own copy of the page, ahead of the page's: each face that the style sheet
// names, as the first frame that draws the start screen finds it, and the faces that the start
// screen's texts are drawn in.
const OBSERVADOR = `'use strict';
const observador = new MutationObserver(() => {
  if (!document.getElementById('Boton')) return;
  observador.disconnect();
  requestAnimationFrame(() => {
    const cara = (c) => c.family.replace(/"/g, '') + ' ' + c.weight;
    const usadas = ['Etiqueta', 'Boton'].map((id) => {
      const estilo = getComputedStyle(document.getElementById(id));
      return estilo.fontFamily.split(',')[0].replace(/"/g, '').trim() + ' ' + estilo.fontWeight;
    });
    window.primerCuadro = {
      inicio: Array.from(document.fonts).filter((c) => usadas.includes(cara(c))).map((c) => cara(c) + ': ' + c.status),
    };
  });
});
observador.observe(document, { childList: true, subtree: true });
`;

for (const motor of motores()) {
  test(`${motor}: una primera visita descarga como mucho 50 KB, y nada dos veces`, { timeout: PLAZO_FILA }, async () => {
    const desde = filas.servidor.peticiones.length;
    const v = await abrirPagina(motor);
    await v.p.goto(filas.servidor.origen + '/');
    await esperarInicio(v.p);
    await esperarCopias(v.p);
    // The page's icon comes last.
    for (let i = 0; i < 40 && !filas.servidor.peticiones.slice(desde).some((q) => q.ruta === '/principal.ico'); i++) {
      await new Promise((r) => setTimeout(r, 50));
    }
    let visita = filas.servidor.peticiones.slice(desde);
    const rutas = visita.map((q) => q.ruta);
    // The tab's icon is the browser's own request, which may race the service worker's copy of it:
    // under this server's no-cache both may reach the host (both are counted in the budget).
    const repetidas = rutas.filter((r, i) => rutas.indexOf(r) !== i && r !== '/principal.ico');
    if (motor === 'webkit') {
      // In the driver's sessions, which keep nothing on disk, the service worker does not get the
      // page's copies and fetches each file again: each counted once.
      visita = visita.filter((q, i) => rutas.indexOf(q.ruta) === i);
    } else {
      assert.deepEqual(repetidas, [], 'pedidas dos veces');
    }
    for (const esencial of ['/', '/motor.wasm', '/motor.js', '/principal.js', '/trabajador.js']) {
      assert.ok(rutas.includes(esencial), esencial);
    }
    const total = visita.reduce((s, q) => s + q.bytes, 0);
    const detalle = visita.map((q) => `${q.ruta} ${q.bytes}`).join(', ');
    assert.ok(total <= PRESUPUESTO, `${total} bytes: ${detalle}`);
    await v.cerrar();
  });

  test(`${motor}: la respuesta de la página, en 14,3 KB, dibuja la pantalla inicial entera sin ningún otro archivo`, { timeout: PLAZO_FILA }, async (t) => {
    // WebKitGTK's driver answers nothing while the page waits for a held response.
    if (motor === 'webkit') return t.skip('el controlador de WebKitGTK no responde mientras la página espera lo retenido');
    const otros = fs
      .readdirSync(sitio, { recursive: true, withFileTypes: true })
      .filter((e) => e.isFile() && e.name !== 'index.html')
      .map((e) => '/' + path.relative(sitio, path.join(e.parentPath || e.path, e.name)).split(path.sep).join('/'));
    assert.ok(otros.includes('/motor.wasm') && otros.some((r) => r.startsWith('/fuentes/')), otros.join(' '));
    const retenido = await servir(sitio, {}, { retenidas: otros });
    const v = await abrirPagina(motor);
    try {
      const ida = v.p.goto(retenido.origen + '/').catch((e) => e);
      let visto = null;
      for (let i = 0; i < 300 && !visto; i++) {
        await new Promise((r) => setTimeout(r, 50));
        visto = await v.p
          .evaluate(async () => {
            const imagen = document.getElementById('Imagen');
            const boton = document.getElementById('Boton');
            if (!imagen || !boton || !imagen.complete || document.activeElement !== boton) return null;
            await imagen.decode();
            const usadas = ['Etiqueta', 'Boton'].map((id) => {
              const estilo = getComputedStyle(document.getElementById(id));
              return estilo.fontFamily.split(',')[0].replace(/"/g, '').trim() + ' ' + estilo.fontWeight;
            });
            const caras = Array.from(document.fonts).filter((c) => usadas.includes(c.family.replace(/"/g, '') + ' ' + c.weight));
            await Promise.all(caras.map((c) => c.loaded));
            return { imagen: imagen.naturalWidth + 'x' + imagen.naturalHeight, caras: caras.map((c) => c.status), usadas };
          })
          .catch(() => null);
      }
      assert.ok(visto, 'la pantalla inicial, con el foco en el botón');
      assert.equal(visto.imagen, '69x150');
      assert.ok(visto.caras.length >= 1 && visto.caras.every((e) => e === 'loaded'), JSON.stringify(visto));
      const pedidas = retenido.peticiones.filter((q) => !q.retenida);
      assert.deepEqual(pedidas.map((q) => q.ruta), ['/'], 'lo pedido que no se retuvo');
      assert.ok(pedidas[0].bytes <= PRIMER_VIAJE, `la página: ${pedidas[0].bytes} bytes`);
      retenido.soltar();
      assert.ok(!((await ida) instanceof Error));
    } finally {
      await v.cerrar();
      await retenido.cerrar();
    }
  });

  test(`${motor}: las fuentes de la página tienen cada carácter de un recorrido entero`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrirOSaltar(t, motor, { cdp: true });
    if (!v) return;
    await v.p.goto(filas.servidor.origen + '/');
    await esperarInicio(v.p);
    const { cdp } = v;
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const fuentesDe = async (selector) => {
      const { root } = await cdp.send('DOM.getDocument');
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      return fonts.filter((f) => !f.isCustomFont).map((f) => `${f.familyName}: ${f.glyphCount}`);
    };
    const comprobar = async (selectores, cuando) => {
      for (const selector of selectores) assert.deepEqual(await fuentesDe(selector), [], `${cuando}, ${selector}`);
    };
    await comprobar(['#Etiqueta', '#Boton'], 'inicio');
    const controles = ['#Etiqueta', '#Boton', '#LbPuntuacion', '#Option1 span', '#Option2 span', '#Option3 span'];
    for (let n = 1; n <= 41; n++) {
      // Every answer is chosen somewhere along the run.
      if (n > 1 && n <= 41) await clic(v.p, `#Option${(n % 3) + 1}`);
      await clic(v.p, '#Boton');
      await comprobar(n <= 40 ? controles : ['#Etiqueta', '#Boton', '#LbPuntuacion'], `pulsación ${n}`);
    }
    await comprobar(['#LbPuntuac', '#OKButton'], 'la valoración');
    await v.cerrar();
  });

  test(`${motor}: las fuentes de la página, pedidas desde el primer cuadro y sin texto de repuesto aunque tarden`, { timeout: PLAZO_FILA }, async () => {
    const indice = fs.readFileSync(path.join(sitio, 'index.html'), 'utf8').replace('<head>', '<head><script src="observador.js"></script>');
    const lento = await servir(sitio, { '/prueba.html': indice, '/observador.js': OBSERVADOR }, { lentas: ['/fuentes/'], retraso: 400 });
    const v = await abrirPagina(motor);
    try {
      await v.p.goto(lento.origen + '/prueba.html');
      await esperarInicio(v.p);
      const { inicio } = await v.p.evaluate(() => window.primerCuadro);
      // The start screen's faces are on their way, or in, from the first frame.
      assert.ok(inicio.length >= 1, JSON.stringify(inicio));
      assert.deepEqual(inicio.filter((c) => !/: (loading|loaded)$/.test(c)), []);
      // Every face, the later ones too once the page's script has turned them on, is asked for
      // with the engine. Text in a face still on its way is not drawn at all rather than drawn in
      // another face.
      const caras = await v.p.evaluate(() =>
        Array.from(document.fonts, (c) => `${c.family.replace(/"/g, '')} ${c.weight}: ${c.display}, ${c.status}`)
      );
      assert.ok(caras.length >= 3, JSON.stringify(caras));
      assert.deepEqual(caras.filter((c) => !/: block, (loading|loaded)$/.test(c)), []);
      await capturar(v, 'fuentes-lentas');
    } finally {
      await v.cerrar();
      await lento.cerrar();
    }
  });
}
