// The web edition played whole in each engine (Chromium's runs, with the screen reader's side,
// are navegador.js's): by keyboard and by mouse, each press held against the same run of the
// native engine, every text inside its box; on a phone's screen, the window in view; and the
// page's fonts in use from the first frame, even when they come slowly.
//
// Usage: partidas.js SITIO TRANSCRIPCION   (ZUMBA_MOTORES: the engines, motores.js)
// With ZUMBA_CAPTURAS=<folder> set, it leaves each engine's screenshots there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const { servir } = require('./servidor');
const { motores, abrirPagina, abrirOSaltar, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { esperarInicio, clic } = require('./jugador');
const modelo = require('./modelo');
const pagina = require('./pagina');

const [sitio, transcripcion] = process.argv.slice(2);
const capturas = process.env.ZUMBA_CAPTURAS || null;
const filas = servirParaLasFilas(sitio);

async function capturar(v, nombre) {
  if (capturas) fs.writeFileSync(path.join(capturas, `${v.motor}-${nombre}.png`), await v.p.screenshot());
}

// How each kind of player selects an answer and presses the button (recorridos.js has the why).
const MODOS = {
  async teclado(p, actual, objetivo, n) {
    if (objetivo !== actual) {
      await p.keyboard.press('Tab');
      for (let k = actual; k !== objetivo; k += objetivo > actual ? 1 : -1) {
        await p.keyboard.press(objetivo > actual ? 'ArrowDown' : 'ArrowUp');
      }
      await p.keyboard.press('Shift+Tab');
    }
    await p.keyboard.press(n === 0 ? 'Alt+E' : n % 2 ? 'Enter' : 'Space');
  },
  async raton(p, actual, objetivo) {
    if (objetivo !== actual) await clic(p, `#Option${objetivo}`);
    await clic(p, '#Boton');
  },
};
const CIERRES = {
  Escape: (p) => p.keyboard.press('Escape'),
  aceptar: (p) => clic(p, '#OKButton'),
};

async function partida(v, seleccion, modo, cierre) {
  const run = modelo.leerTranscripcion(execFileSync(transcripcion, [seleccion, '0'], { encoding: 'utf8' }));
  const esperado = modelo.aplicar(modelo.estadoInicial(), run.carga);
  for (const [n, pulsacion] of run.pulsaciones.entries()) {
    const actual = (await pagina.estado(v.p)).marcada;
    const objetivo = esperado.visibles.Option1 ? pulsacion.seleccion : actual;
    await MODOS[modo](v.p, actual, objetivo, n);
    modelo.aplicar(esperado, pulsacion);
    if (esperado.cerrada) break;
    const visto = await pagina.estado(v.p);
    const cuando = `pulsación ${n + 1}`;
    assert.deepEqual(visto.textos, esperado.textos, cuando);
    assert.deepEqual(visto.visibles, esperado.visibles, cuando);
    assert.deepEqual(await pagina.desbordados(v.p), [], cuando);
    if (n === 1) await capturar(v, `${modo}-pregunta`);
    if (!esperado.dialogo) continue;
    assert.equal(visto.dialogo, esperado.dialogo);
    assert.equal(visto.foco, 'OKButton');
    await capturar(v, `${modo}-resultado`);
    await CIERRES[cierre](v.p);
    esperado.dialogo = null;
    const tras = await pagina.estado(v.p);
    assert.deepEqual([tras.dialogo, tras.foco], [null, 'Boton'], `${cuando}, cerrado el diálogo`);
  }
  const final = await pagina.estado(v.p);
  assert.ok(final.cerrada && final.fin && final.foco === 'a', JSON.stringify(final));
  return run.pulsaciones[40];
}

// A script of the test's own copy of the page, ahead of the page's: what each face that the page
// names is when the main window is first shown, just before that frame is drawn.
const OBSERVADOR = `'use strict';
const observador = new MutationObserver(() => {
  const principal = document.getElementById('Principal');
  if (!principal || principal.hidden) return;
  observador.disconnect();
  const caras = JSON.parse(document.body.dataset.caras);
  window.primerCuadro = caras.map(({ familia, peso }) => {
    const de = Array.from(document.fonts).filter((c) => c.family.replace(/"/g, '') === familia && c.weight === String(peso));
    return familia + ' ' + peso + ': ' + (de.some((c) => c.status === 'loaded') ? 'lista' : de.map((c) => c.status).join() || 'ninguna');
  });
});
observador.observe(document, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
`;

for (const motor of motores()) {
  const casos = [
    ['1', 'teclado', 'Escape', 88, /^SUSPENSO - /],
    ['mejor', 'raton', 'aceptar', 114, /^SUSPENSO CLARO - /],
  ];
  for (const [seleccion, modo, cierre, total, valoracion] of casos) {
    test(`${motor}: recorrido completo, selección ${seleccion}, ${modo}`, { timeout: PLAZO_FILA }, async (t) => {
      if (motor === 'chromium') return t.skip('los de Chromium son de navegador.js');
      const v = await abrirPagina(motor);
      await v.p.goto(filas.servidor.origen + '/');
      await esperarInicio(v.p);
      const final = await partida(v, seleccion, modo, cierre);
      assert.equal(final.puntuacion, total);
      assert.match(final.operaciones.at(-1).slice('MostrarResultado '.length), valoracion);
      await v.cerrar();
    });
  }

  test(`${motor}: en la pantalla de un teléfono la ventana se ve entera`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrirOSaltar(t, motor, { telefono: true, viewport: { width: 360, height: 640 } });
    if (!v) return;
    await v.p.goto(filas.servidor.origen + '/');
    await esperarInicio(v.p);
    for (const cuando of ['inicio', 'pregunta']) {
      const vista = await v.p.evaluate(() => {
        const ventana = document.getElementById('Principal').getBoundingClientRect();
        return { ancho: visualViewport.width, contenido: document.documentElement.scrollWidth, derecha: ventana.right };
      });
      assert.ok(vista.contenido <= vista.ancho + 0.5 && vista.derecha <= vista.ancho, `${cuando}: ${JSON.stringify(vista)}`);
      assert.deepEqual(await pagina.desbordados(v.p), [], cuando);
      await capturar(v, `telefono-${cuando}`);
      await v.p.keyboard.press('Enter');
    }
    await v.cerrar();
  });

  test(`${motor}: las fuentes de la página, listas desde el primer cuadro aunque tarden`, { timeout: PLAZO_FILA }, async () => {
    const indice = fs.readFileSync(path.join(sitio, 'index.html'), 'utf8').replace('<head>', '<head><script src="observador.js"></script>');
    const lento = await servir(sitio, { '/prueba.html': indice, '/observador.js': OBSERVADOR }, { lentas: ['/fuentes/'], retraso: 400 });
    const v = await abrirPagina(motor);
    try {
      await v.p.goto(lento.origen + '/prueba.html');
      await esperarInicio(v.p);
      const caras = await v.p.evaluate(() => window.primerCuadro);
      assert.ok(caras.length >= 3, JSON.stringify(caras));
      assert.deepEqual(caras.filter((c) => !c.endsWith(': lista')), []);
      await capturar(v, 'inicio');
    } finally {
      await v.cerrar();
      await lento.cerrar();
    }
  });
}
