// The page as it opens and around the runs, in each engine: the start screen's look (colours
// sampled from a screenshot, the bundled fonts in use) and what a screen reader meets first, in
// Chromium, which gives both; in every engine the first visit's files, the access key, both ways
// to end the program early, and the page's policy against anything but its own files.
//
// Usage: pantalla.js SITIO TRANSCRIPCION   (ZUMBA_MOTORES: the engines, motores.js)
// With ZUMBA_CAPTURAS=<folder> set, it leaves the start screen's screenshots there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const fs = require('node:fs');
const path = require('node:path');

const { motores, cerrarLimpia, capturar, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { esperarInicio, esperar, clic } = require('./jugador');
const modelo = require('./modelo');
const pagina = require('./pagina');
const { leerPng } = require('../../testkit/web/png');

const [sitio, transcripcion] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);
const AZUL = [0x00, 0x33, 0x66];

const abrir = filas.abrir;

// The box of an element in the screenshot's pixels.
async function caja(p, selector) {
  const b = await p.locator(selector).boundingBox();
  return { x: Math.round(b.x), y: Math.round(b.y), ancho: Math.round(b.width), alto: Math.round(b.height) };
}

// The text in a box is drawn in `color` on `fondo`: every pixel lies between the two (the edges
// of the glyphs blend them), and the strokes reach the colour itself or nearly.
function textoDeColor(imagen, c, color, fondo, que) {
  let mayor = 0;
  for (let y = c.y; y < c.y + c.alto; y++) {
    for (let x = c.x; x < c.x + c.ancho; x++) {
      const px = imagen.pixel(x, y);
      const t = color.map((v, i) => (v === fondo[i] ? null : (px[i] - fondo[i]) / (v - fondo[i]))).filter((v) => v !== null);
      const media = t.reduce((a, b) => a + b, 0) / t.length;
      const fuera = px.some((v, i) => Math.abs(v - (fondo[i] + media * (color[i] - fondo[i]))) > 6);
      assert.ok(!fuera, `${que}: píxel ${px} en ${x},${y}`);
      mayor = Math.max(mayor, media);
    }
  }
  assert.ok(mayor >= 0.85, `${que}: ningún píxel llega al color ${color}`);
}

const igual = (px, color, que) => assert.deepEqual(px, color, que);

async function fuentesUsadas(cdp, selector) {
  const { root } = await cdp.send('DOM.getDocument');
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
  return fonts.map((f) => `${f.familyName}${f.isCustomFont ? ' (de la página)' : ''}`);
}

for (const motor of motores()) {
  test(`${motor}: pantalla inicial: textos, colores, fuentes y lo que oye un lector de pantalla`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrir(t, motor, { cdp: true, viewport: { width: 1024, height: 600 } });
    if (!v) return;
    const { p, cdp } = v;
    const run = modelo.nativa(transcripcion, '1');
    const intro = run.carga.operaciones[0].slice('FijarTexto Etiqueta '.length);
    const visto = await pagina.estado(p);
    assert.equal(visto.textos.Etiqueta, intro);
    assert.deepEqual(visto.visibles, {
      Imagen: true, Boton: true, LbPuntuacion: false, Etiqueta: true, Option1: false, Option2: false, Option3: false,
    });
    assert.equal(visto.textos.Boton, 'Empezar');
    assert.equal(await p.innerHTML('#Boton'), '<u>E</u>mpezar');
    const titulo = await p.textContent('#Principal-titulo');
    assert.match(titulo, /^Test POfesioná de [a-z0-9.-]+\.[a-z]+ Nº1$/);
    assert.equal(await p.title(), titulo);
    assert.equal(await p.getAttribute('html', 'lang'), 'es');
    assert.ok(await p.evaluate(() => document.getElementById('Imagen').naturalWidth === 69));
    assert.deepEqual(await pagina.desbordados(p), []);

    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    assert.deepEqual(await fuentesUsadas(cdp, '#Etiqueta'), ['Comic Neue (de la página)']);
    assert.deepEqual(await fuentesUsadas(cdp, '#Boton'), ['Comic Neue (de la página)']);

    const nodos = await pagina.arbol(cdp);
    assert.equal(pagina.nodos(nodos, 'main', titulo).length, 1);
    const boton = await pagina.enfocado(cdp);
    assert.equal(pagina.valor(boton.role), 'button');
    assert.equal(pagina.valor(boton.name), 'Empezar');
    // The introduction is read with the page, after the focused button, from a paragraph for
    // screen readers; the live region, which would announce it again, and the button say nothing
    // of it.
    assert.ok(!pagina.valor(boton.description));
    await p.waitForFunction(() => document.readyState === 'complete');
    await new Promise((r) => setTimeout(r, 300));
    const cargado = await pagina.arbol(cdp);
    const textos = pagina.nodos(cargado, 'StaticText').map((n) => pagina.comoNombre(pagina.valor(n.name)));
    assert.equal(textos.filter((t) => t === pagina.comoNombre(intro)).length, 2, 'la introducción, en la ventana y tras el botón');
    const dicho = cargado.filter((n) => pagina.propiedad(n, 'live')).map((n) => pagina.textoBajo(cargado, n)).filter(Boolean);
    assert.deepEqual(dicho, [], 'la región viva, callada');
    assert.equal(pagina.propiedad(boton, 'keyshortcuts'), 'Alt+E');
    assert.deepEqual(pagina.nodos(nodos, 'image'), []);

    // Colours at known points of a screenshot.
    const imagen = leerPng(await p.screenshot());
    const cliente = await caja(p, '#Principal > .cliente');
    const frame1 = await caja(p, '#Frame1');
    const frame3 = await caja(p, '#Frame3');
    igual(imagen.pixel(2, 2), [0x00, 0x80, 0x80], 'la página');
    igual(imagen.pixel(frame3.x + 100, frame3.y + 80), AZUL, 'el marco de las respuestas, vacío');
    igual(imagen.pixel(cliente.x + cliente.ancho - 20, cliente.y + 195), AZUL, 'el área de la ventana');
    igual(imagen.pixel(frame1.x, frame1.y), [0x80, 0x80, 0x80], 'el contorno grabado, oscuro');
    igual(imagen.pixel(frame1.x + 1, frame1.y + 1), [0xff, 0xff, 0xff], 'el contorno grabado, claro');
    textoDeColor(imagen, await caja(p, '#Etiqueta'), [0xf9, 0xab, 0x1f], AZUL, 'la etiqueta');
    textoDeColor(imagen, await caja(p, '#Pregunta > legend'), [0xff, 0xff, 0x80], AZUL, 'el título del marco');
    const fondoBoton = await p.evaluate(() => {
      const muestra = document.createElement('div');
      muestra.style.backgroundColor = 'ButtonFace';
      document.body.append(muestra);
      const color = getComputedStyle(muestra).backgroundColor;
      muestra.remove();
      return color.match(/\d+/g).map(Number);
    });
    const boton1 = await caja(p, '#Boton');
    igual(imagen.pixel(boton1.x + 4, boton1.y + 4), fondoBoton, 'el botón');
    await capturar(v, 'escritorio-inicio');

    // After the first press: the answers and the score in the colour of highlighted text, which
    // is white in the standard scheme.
    await p.click('#Boton');
    const blanco = await p.evaluate(() => getComputedStyle(document.querySelector('#Option1 span')).color);
    assert.equal(blanco, 'rgb(255, 255, 255)');
    const despues = leerPng(await p.screenshot());
    textoDeColor(despues, await caja(p, '#Option2 span'), [0xff, 0xff, 0xff], AZUL, 'una respuesta');
    textoDeColor(despues, await caja(p, '#LbPuntuacion'), [0xff, 0xff, 0xff], AZUL, 'la puntuación');
    assert.deepEqual(await fuentesUsadas(cdp, '#LbPuntuacion'), ['Liberation Sans (de la página)']);
    assert.deepEqual(await fuentesUsadas(cdp, '#Option1 span'), ['Comic Neue (de la página)']);
    await capturar(v, 'escritorio-pregunta');
    await cerrarLimpia(v);
  });

  test(`${motor}: una primera visita: sus archivos, el icono incluido, caben en 100 KB comprimidos`, { timeout: PLAZO_FILA }, async (t) => {
    const desde = filas.servidor.peticiones.length;
    const v = await abrir(t, motor);
    await esperar(v.p, () => document.fonts.status === 'loaded', undefined, { que: 'las fuentes cargadas' });
    const nuevas = () => filas.servidor.peticiones.slice(desde);
    const archivos = [
      '/', '/fuentes/ComicNeue-Regular.woff2', '/fuentes/LiberationSans-Bold.woff2', '/motor.js', '/motor.wasm',
      '/principal.ico', '/principal.js', '/trabajador.js',
    ];
    // The icon, the service worker and its copies come after the start screen, some engines' later.
    for (let i = 0; i < 100 && !archivos.every((a) => nuevas().some((q) => q.ruta === a)); i++) await new Promise((r) => setTimeout(r, 50));
    // The tab's icon is the browser's own request, which may race the service worker's copy of it:
    // under this server's no-cache both may reach the host. Every other file comes once, but in
    // WebKitGTK's driver sessions, which keep nothing on disk, the service worker fetches each
    // file again (tamano.js): there each is counted once.
    const visita = nuevas().filter((q, i, todas) => motor !== 'webkit' || todas.findIndex((o) => o.ruta === q.ruta) === i);
    const rutas = visita.map((q) => q.ruta);
    assert.deepEqual(rutas.filter((r, i) => r !== '/principal.ico' || rutas.indexOf(r) === i).sort(), archivos);
    const total = visita.reduce((s, q) => s + q.bytes, 0);
    assert.ok(total <= 100 * 1024, `${total} bytes`);
    await cerrarLimpia(v);
  });

  test(`${motor}: tecla de acceso: Alt+E pulsa "Empezar", y ya no "Siguiente"`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrir(t, motor);
    const run = modelo.nativa(transcripcion, '1');
    const pregunta1 = run.pulsaciones[0].operaciones.find((o) => o.startsWith('FijarTexto Etiqueta '));
    await v.p.keyboard.press('Alt+E');
    const etiqueta = () => v.p.evaluate(() => document.getElementById('Etiqueta').textContent);
    assert.equal('FijarTexto Etiqueta ' + (await etiqueta()), pregunta1);
    assert.equal(await v.p.evaluate(() => document.getElementById('Boton').getAttribute('aria-keyshortcuts')), null);
    await v.p.keyboard.press('Alt+E');
    assert.equal('FijarTexto Etiqueta ' + (await etiqueta()), pregunta1);
    await cerrarLimpia(v);
  });

  test(`${motor}: la caja de cerrar de la ventana principal termina el programa, y el enlace empieza otro`, { timeout: PLAZO_FILA }, async (t) => {
    for (const pulsaciones of [0, 3]) {
      const v = await abrir(t, motor);
      for (let n = 0; n < pulsaciones; n++) await clic(v.p, '#Boton');
      await clic(v.p, '#Principal .cerrar');
      const fin = await pagina.estado(v.p);
      assert.ok(fin.cerrada && fin.fin && fin.foco === 'a', JSON.stringify(fin));
      assert.equal(await v.p.evaluate(() => document.querySelector('#Fin a').href), filas.servidor.origen + '/');
      // A fresh test: the start screen again.
      await clic(v.p, '#Fin a');
      await esperarInicio(v.p);
      const inicio = await pagina.estado(v.p);
      assert.ok(inicio.visibles.Imagen && !inicio.visibles.Option1 && inicio.textos.Boton === 'Empezar');
      await cerrarLimpia(v);
    }
  });

  test(`${motor}: política de la página: nada en línea, nada de otro origen`, { timeout: PLAZO_FILA }, async (t) => {
    // The page's scripts put texts in as text, never as HTML, and evaluate no text as code.
    for (const guion of ['principal.js', 'motor.js']) {
      const fuente = fs.readFileSync(path.join(sitio, guion), 'utf8');
      assert.doesNotMatch(fuente, /innerHTML|outerHTML|insertAdjacentHTML|document\.write|\beval\(|new Function/, guion);
    }
    const v = await abrir(t, motor);
    const intento = await v.p.evaluate(async () => {
      window.inyectado = false;
      const guion = document.createElement('script');
      guion.textContent = 'window.inyectado = true';
      document.body.append(guion);
      const estilo = document.createElement('style');
      estilo.textContent = 'body { background: red }';
      document.head.append(estilo);
      const ajena = await fetch('http://127.0.0.2:9/').then(() => 'hecha', () => 'bloqueada');
      // The reports of the violations come a moment later.
      await new Promise((r) => setTimeout(r, 500));
      return [window.inyectado, getComputedStyle(document.body).backgroundColor, ajena];
    });
    assert.deepEqual(intento, [false, 'rgb(0, 128, 128)', 'bloqueada']);
    // Each violation is heard of, by the directive it broke: in Chromium's watch, as the page
    // itself hears of them; in Firefox's console (WebKitGTK's driver gives none).
    const rotas = ['connect-src', 'script-src-elem', 'style-src-elem'];
    if (v.vigia) {
      const violaciones = v.vigia.errores.filter((e) => e.startsWith('error: violación de la política'));
      assert.deepEqual(violaciones.map((e) => e.split(' ')[5]).sort(), rotas);
      v.vigia.errores.length = 0;
    } else if (v.consola) {
      assert.deepEqual(v.consola.map((e) => (e.match(/^excepción: Content-Security-Policy: .*?\((\S+)\)/) || [e])[1] || e).sort(), rotas);
      v.consola.length = 0;
    }
    await cerrarLimpia(v);
  });
}
