// The page where it cannot start or cannot have everything, in each engine: without its engine
// (missing, or served as a web page) the player reads one Spanish line in the page's own message
// box, and the console gets one line; without the fonts it asks for later (the start screen's face
// and the picture come in the page) the test still plays, in the fallback fonts.
//
// Usage: arranque_fallido.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
// With ZUMBA_CAPTURAS=<folder> set, it leaves a screenshot of each message there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { servir } = require('../../testkit/web/servidor');
const { motores, abrirPagina, cerrarTodo, PLAZO_FILA } = require('./motores');
const { esperarInicio, esperar, foco, estado } = require('./jugador');
const { copiaVigilada, vigilar } = require('./consola');

const [sitio] = process.argv.slice(2);
const capturas = process.env.ZUMBA_CAPTURAS || null;

test.after(cerrarTodo);

// What the browser itself says of a failed request (Chromium, Firefox), which is not the page's
// line.
const DEL_NAVEGADOR = /^Failed to load resource|downloadable font: download failed/;

const HOSTS = [
  ['sin motor.wasm', { faltan: ['/motor.wasm'] }],
  ['motor.wasm servido como página web', { tipos: { '/motor.wasm': 'text/html; charset=utf-8' } }],
  ['sin motor.js', { faltan: ['/motor.js'] }],
];

for (const motor of motores()) {
  for (const [caso, host] of HOSTS) {
    test(`${motor}: ${caso}: un mensaje que dice qué hacer, y una línea en la consola`, { timeout: PLAZO_FILA }, async () => {
      const servidor = await servir(sitio, copiaVigilada(sitio), host);
      const v = await abrirPagina(motor);
      const consola = vigilar(v, servidor.origen);
      try {
        await v.p.goto(consola.url);
        await v.p.waitForFunction(() => document.getElementById('MensajeError').open, undefined, { timeout: 15000 });
        const visto = await v.p.evaluate(() => {
          const mensaje = document.getElementById('MensajeError');
          const caja = mensaje.getBoundingClientRect();
          return {
            titulo: document.getElementById('MensajeError-titulo').textContent,
            texto: document.getElementById('MensajeError-texto').innerText,
            boton: document.getElementById('MensajeError-aceptar').textContent,
            ventana: mensaje.classList.contains('ventana') && getComputedStyle(mensaje).borderTopStyle !== 'none',
            dentro: caja.left >= 0 && caja.top >= 0 && caja.right <= innerWidth && caja.bottom <= innerHeight,
            // The message on top of the start screen that came with the page.
            encima: mensaje.contains(document.elementFromPoint((caja.left + caja.right) / 2, (caja.top + caja.bottom) / 2)),
          };
        });
        assert.equal(visto.titulo, 'Test');
        assert.equal(visto.boton, 'Aceptar');
        // One line of Spanish: what happened, and what to try.
        assert.doesNotMatch(visto.texto, /\n/);
        assert.match(visto.texto, /^No se ha podido cargar el test/);
        assert.match(visto.texto, /vuelva a cargar la página/);
        assert.match(visto.texto, /navegador actualizado/);
        assert.ok(visto.ventana && visto.dentro, JSON.stringify(visto));
        assert.equal(visto.encima, true, 'el mensaje, encima de la ventana');
        assert.equal(await foco(v.p), 'MensajeError-aceptar');
        if (capturas) fs.writeFileSync(path.join(capturas, `${motor}-${caso.replace(/\W+/g, '-')}.png`), await v.p.screenshot());
        const propias = (await consola.lineas()).filter((l) => !DEL_NAVEGADOR.test(l));
        assert.equal(propias.length, 1, propias.join('\n'));
        assert.match(propias[0], /^No se ha podido cargar el motor del test/);
        await v.p.keyboard.press('Enter');
        assert.equal((await estado(v.p)).mensaje, false, 'Aceptar cierra el mensaje');
      } finally {
        await v.cerrar();
        await servidor.cerrar();
      }
    });
  }

  test(`${motor}: sin las fuentes que pide después, el test se juega con las fuentes de repuesto`, { timeout: PLAZO_FILA }, async () => {
    const servidor = await servir(sitio, copiaVigilada(sitio), { faltan: ['/fuentes/'] });
    const v = await abrirPagina(motor);
    const consola = vigilar(v, servidor.origen);
    try {
      await v.p.goto(consola.url);
      await esperarInicio(v.p);
      const inicio = await estado(v.p);
      await v.p.keyboard.press('Enter');
      const pregunta = await estado(v.p);
      assert.notEqual(pregunta.etiqueta, inicio.etiqueta);
      assert.equal(pregunta.mensaje, false);
      // The start screen's face, which the page carries, is in; every face asked for later failed:
      // WebKitGTK alone may find one by its local name, since fontconfig answers "Arial Bold" with
      // its look-alike; none is still loading. The page asks for the faces that the start screen
      // does not draw after it attaches, so they settle a moment later.
      const asentadas = () => Array.from(document.fonts, (c) => [`${c.family.replace(/"/g, '')} ${c.weight}`, c.status]);
      const fuentes = await esperar(v.p, () => {
        const estados = Array.from(document.fonts, (c) => [`${c.family.replace(/"/g, '')} ${c.weight}`, c.status]);
        return estados.some(([, e]) => e === 'loading' || e === 'unloaded') ? null : estados;
      }).catch(() => v.p.evaluate(asentadas));
      const hallada = ([cara, s]) =>
        cara === 'Comic Sans MS 700' ? s === 'loaded' : s === 'error' || (motor === 'webkit' && s === 'loaded');
      assert.ok(fuentes.length > 1 && fuentes.every(hallada), JSON.stringify(fuentes));
      assert.ok(fuentes.some(([, s]) => s === 'error'), JSON.stringify(fuentes));
      assert.deepEqual((await consola.lineas()).filter((l) => !DEL_NAVEGADOR.test(l)), []);
    } finally {
      await v.cerrar();
      await servidor.cerrar();
    }
  });
}
