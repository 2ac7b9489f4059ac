// The start screen that arrives with the page, in each engine: drawn before any script runs exactly
// as it stays once the engine has attached (pixel for pixel), the page's policy still refusing an
// inline script that is not its own, presses made while the engine is held back by the host each
// taking effect once, in order, when it arrives, the focused button whole on a narrow screen before
// the page's script, and the page opened from the disk either playing (where the browser lets it
// fetch its engine there) or saying how to serve it.
//
// Usage: inicio.js SITIO TRANSCRIPCION   (ZUMBA_MOTORES: the engines, motores.js)
// With ZUMBA_CAPTURAS=<folder> set, it leaves the screenshots of both start screens there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { pathToFileURL } = require('node:url');

const { motores, abrirPagina, cerrarTodo, capturar, PLAZO_FILA } = require('./motores');
const { servir } = require('../../testkit/web/servidor');
const { esperarInicio, esperar, clic } = require('./jugador');
const modelo = require('./modelo');
const { leerPng, diferencias } = require('../../testkit/web/png');

const [sitio, transcripcion] = process.argv.slice(2);
const indice = fs.readFileSync(path.join(sitio, 'index.html'), 'utf8');

test.after(cerrarTodo);

// The page as served, with every script refused by its policy: what the browser draws of the
// markup and the style sheet alone.
const SIN_GUIONES = indice.replace(/script-src [^;]*;/, "script-src 'none';");
assert.notEqual(SIN_GUIONES, indice, 'la política de la página nombra sus guiones');

// The page with an inline script of someone else's in its head, and a watcher (a file of the site,
// as the policy allows) that notes what the policy refuses.
const VIGIA = `'use strict';
window.rechazados = [];
document.addEventListener('securitypolicyviolation', (e) => window.rechazados.push(e.violatedDirective));
`;
const INYECTADA = indice.replace(
  '<meta name="referrer"',
  '<script src="rechazos.js"></script><script>window.inyectado = true;</script><meta name="referrer"'
);
assert.notEqual(INYECTADA, indice);

// The question label's text after each press of a whole run, from the native engine.
const etiquetas = modelo
  .nativa(transcripcion, '1')
  .pulsaciones.map((p) => (p.operaciones.find((o) => o.startsWith('FijarTexto Etiqueta ')) || '').slice(20));

// Once the faces and the picture are in: the screen as it stays.
async function pantallaQuieta(v) {
  await esperar(v.p, () => document.fonts.status === 'loaded' && document.getElementById('Imagen').complete, undefined, {
    que: 'las fuentes y la imagen',
  });
  return v.p.screenshot();
}

// Waits until `condicion` holds in a page that is still loading, whose document may not be there
// yet when asked.
async function esperarSinCargar(p, condicion) {
  for (let i = 0; i < 300; i++) {
    if (await p.evaluate(condicion).catch(() => false)) return;
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('no llega la pantalla inicial con el foco en el botón');
}

// Presses, each as a player makes it, with the engine held back by the host.
const PULSACIONES = {
  clic: (p) => clic(p, '#Boton'),
  Enter: (p) => p.keyboard.press('Enter'),
  Espacio: (p) => p.keyboard.press('Space'),
  'Alt+E': (p) => p.keyboard.press('Alt+E'),
};
// [what the host holds back, the presses in order]: with the engine held, the page's script
// handles the access key; with the page's script held, only the head's script is there.
const RETENIDAS = [
  ['/motor.wasm', ['clic']],
  ['/motor.wasm', ['Enter']],
  ['/motor.wasm', ['Espacio']],
  ['/motor.wasm', ['Alt+E']],
  ['/motor.wasm', ['clic', 'Enter', 'Espacio']],
  ['/principal.js', ['Alt+E', 'clic']],
];

for (const motor of motores()) {
  test(`${motor}: sin guiones la página ya dibuja la pantalla inicial tal como queda con el motor, y la política rechaza un guion en línea ajeno`, { timeout: PLAZO_FILA }, async (t) => {
    // WebKitGTK draws the text of the start screen's right-hand tile a little differently once
    // the faces that the start screen does not use are loaded too (the engine's script loads them
    // all): a few hundred pixels of antialiasing, the same glyphs in the same places.
    if (motor === 'webkit') return t.skip('WebKitGTK vuelve a suavizar el texto al cargar las demás caras');
    const servidor = await servir(sitio, { '/sin-guiones.html': SIN_GUIONES, '/inyectada.html': INYECTADA, '/rechazos.js': VIGIA });
    try {
      const sola = await abrirPagina(motor);
      await sola.p.goto(servidor.origen + '/sin-guiones.html');
      const antes = await pantallaQuieta(sola);
      assert.equal(await sola.p.evaluate(() => typeof window.zumbaEspera), 'undefined', 'ningún guion corre');
      await capturar(sola, 'inicio-sin-guiones');
      await sola.cerrar();

      const v = await abrirPagina(motor);
      await v.p.goto(servidor.origen + '/inyectada.html');
      await esperarInicio(v.p);
      const despues = await pantallaQuieta(v);
      await capturar(v, 'inicio-con-motor');
      assert.equal(diferencias(leerPng(antes), leerPng(despues)).primero, null);
      // Nothing moved on the way (where the engine measures it: Chromium).
      const desplazamiento = await v.p.evaluate(
        () =>
          PerformanceObserver.supportedEntryTypes.includes('layout-shift') &&
          new Promise((resolver) => {
            new PerformanceObserver((lista) => resolver(lista.getEntries().reduce((s, e) => s + e.value, 0))).observe({
              type: 'layout-shift',
              buffered: true,
            });
            setTimeout(() => resolver(0), 500);
          })
      );
      assert.ok(desplazamiento === false || desplazamiento === 0, `desplazamiento ${desplazamiento}`);
      const politica = await v.p.evaluate(() => ({ inyectado: window.inyectado === true, rechazados: window.rechazados }));
      assert.equal(politica.inyectado, false, 'el guion ajeno no corre');
      assert.ok(politica.rechazados.some((d) => d.startsWith('script-src')), JSON.stringify(politica.rechazados));
      await v.cerrar();
    } finally {
      await servidor.cerrar();
    }
  });

  for (const [retenida, pulsaciones] of RETENIDAS) {
    test(`${motor}: ${pulsaciones.join(', ')} con ${retenida} retenido: cada pulsación cuenta una vez, al llegar el motor`, { timeout: PLAZO_FILA }, async (t) => {
      // WebKitGTK's driver answers nothing while the page waits for a held response.
      if (motor === 'webkit') return t.skip('el controlador de WebKitGTK no responde mientras la página espera lo retenido');
      const servidor = await servir(sitio, {}, { retenidas: [retenida] });
      const v = await abrirPagina(motor);
      try {
        // With a script held back, the page's load never ends until it is let go.
        const ida = v.p.goto(servidor.origen + '/').catch((e) => e);
        await esperarSinCargar(v.p, () => document.activeElement && document.activeElement.id === 'Boton');
        // The page is waiting for what is held back.
        for (let i = 0; i < 200 && !servidor.peticiones.some((q) => q.retenida); i++) await new Promise((r) => setTimeout(r, 25));
        assert.ok(servidor.peticiones.some((q) => q.retenida), `${retenida} pedido`);
        const etiqueta = () => v.p.evaluate(() => document.getElementById('Etiqueta').textContent);
        const introduccion = await etiqueta();
        for (const p of pulsaciones) await PULSACIONES[p](v.p);
        assert.equal(await etiqueta(), introduccion, 'sin motor, nada cambia todavía');
        servidor.soltar();
        const esperada = etiquetas[pulsaciones.length - 1];
        await esperar(v.p, (t) => document.getElementById('Etiqueta').textContent === t, esperada, {
          que: `la pregunta ${pulsaciones.length}`,
        });
        // Nothing more comes: no press counted twice.
        await new Promise((r) => setTimeout(r, 300));
        assert.equal(await etiqueta(), esperada);
        const cargada = await ida;
        assert.ok(!(cargada instanceof Error), String(cargada));
      } finally {
        await v.cerrar();
        await servidor.cerrar();
      }
    });
  }

  // Where the page scrolls sideways, the button that the page's load focuses is whole on the screen
  // before the page's script has come.
  test(`${motor}: en una pantalla estrecha, el botón enfocado al cargar se ve entero sin el guion de la página`, { timeout: PLAZO_FILA }, async (t) => {
    if (motor === 'webkit') return t.skip('el controlador de WebKitGTK no responde mientras la página espera lo retenido');
    const servidor = await servir(sitio, {}, { retenidas: ['/principal.js'] });
    const v = await abrirPagina(motor, { viewport: { width: 320, height: 480 } });
    try {
      const ida = v.p.goto(servidor.origen + '/').catch((e) => e);
      await esperarSinCargar(v.p, () => document.activeElement && document.activeElement.id === 'Boton');
      const [izquierda, derecha, ancho, guion] = await v.p.evaluate(() => {
        const caja = document.getElementById('Boton').getBoundingClientRect();
        return [caja.left, caja.right, document.documentElement.clientWidth, window.zumbaEspera.teclas];
      });
      assert.equal(guion, false, 'el guion de la página no ha llegado');
      assert.ok(izquierda >= 0 && derecha <= ancho, `el botón de ${izquierda} a ${derecha}, la pantalla de ${ancho}`);
      servidor.soltar();
      await ida;
    } finally {
      await v.cerrar();
      await servidor.cerrar();
    }
  });

  test(`${motor}: abierta desde el disco, la página se juega o dice en una línea que se abre desde un servidor web`, { timeout: PLAZO_FILA }, async () => {
    const v = await abrirPagina(motor);
    try {
      await v.p.goto(pathToFileURL(path.join(sitio, 'index.html')).href);
      // Firefox lets the page fetch its engine beside it on the disk; Chromium does not.
      await v.p.waitForFunction(
        () => document.getElementById('MensajeError').open || (window.zumbaEspera && window.zumbaEspera.listo),
        undefined,
        { timeout: 15000 }
      );
      if (await v.p.evaluate(() => document.getElementById('MensajeError').open)) {
        const texto = await v.p.evaluate(() => document.getElementById('MensajeError-texto').innerText);
        assert.doesNotMatch(texto, /\n/);
        assert.match(texto, /servidor web/);
        assert.match(texto, /python3 -m http\.server/);
        assert.doesNotMatch(texto, /navegador actualizado/);
      } else {
        await v.p.keyboard.press('Enter');
        assert.equal(await v.p.evaluate(() => document.getElementById('Etiqueta').textContent), etiquetas[0]);
      }
    } finally {
      await v.cerrar();
    }
  });
}
