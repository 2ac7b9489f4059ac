// Whole runs of the test on the page, in each engine, each press held against the same run of the
// native engine: by keyboard, by mouse, by touch on a phone's screen, and with a window operation
// that fails; in Chromium, which gives its accessibility tree, what a screen reader finds after
// each press; and every page closed clean (cerrarLimpia).
//
// Usage: recorridos.js SITIO TRANSCRIPCION   (ZUMBA_MOTORES: the engines, motores.js)
// With ZUMBA_CAPTURAS=<folder> set, it leaves each engine's screenshots there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const { motores, cerrarLimpia, capturar, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { clic } = require('./jugador');
const modelo = require('./modelo');
const pagina = require('./pagina');

const [sitio, transcripcion] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);

const abrir = filas.abrir;

// How a player of each kind selects an answer and presses the button, from the page as last read
// (visto). The keyboard goes by the tab order: from the button Tab enters the answers at the
// selected one, the arrows select, and Shift+Tab goes back; the button takes Enter and Space in
// turn.
const modos = {
  async teclado(v, visto, objetivo, n) {
    const actual = visto.marcada;
    let foco = visto.foco;
    if (objetivo !== actual) {
      await v.p.keyboard.press('Tab');
      assert.ok(await v.p.evaluate((k) => document.activeElement === document.querySelector(`#Option${k} input`), actual));
      for (let k = actual; k !== objetivo; k += objetivo > actual ? 1 : -1) {
        await v.p.keyboard.press(objetivo > actual ? 'ArrowDown' : 'ArrowUp');
      }
      await v.p.keyboard.press('Shift+Tab');
      foco = (await pagina.estado(v.p)).foco;
    }
    assert.equal(foco, 'Boton');
    await v.p.keyboard.press(n === 0 ? 'Alt+E' : n % 2 ? 'Enter' : 'Space');
  },
  async raton(v, visto, objetivo) {
    if (objetivo !== visto.marcada) await clic(v.p, `#Option${objetivo}`);
    await clic(v.p, '#Boton');
  },
  // Only Chromium makes a phone's screen (motores.js).
  async tacto(v, visto, objetivo) {
    if (objetivo !== visto.marcada) await v.chromium.pagina.tap(`#Option${objetivo}`);
    await v.chromium.pagina.tap('#Boton');
  },
};

// Ways to close the result dialog.
const cierres = {
  Escape: (v) => v.p.keyboard.press('Escape'),
  'Alt+A': (v) => v.p.keyboard.press('Alt+A'),
  Enter: (v) => v.p.keyboard.press('Enter'),
  aceptar: (v) => clic(v.p, '#OKButton'),
  caja: (v) => clic(v.p, '#MsgPuntuacion .cerrar'),
  tocar: (v) => v.chromium.pagina.tap('#OKButton'),
};

// On a phone's screen: the whole window in view, with no sideways scrolling.
async function enVista(v, cuando) {
  const vista = await v.p.evaluate(() => {
    const ventana = document.getElementById('Principal').getBoundingClientRect();
    return { ancho: visualViewport.width, contenido: document.documentElement.scrollWidth, derecha: ventana.right };
  });
  assert.ok(vista.contenido <= vista.ancho + 0.5 && vista.derecha <= vista.ancho, `${cuando}: ${JSON.stringify(vista)}`);
}

async function comprobarPantalla(v, visto, esperado, anuncio, modo, cuando) {
  assert.deepEqual(visto.textos, esperado.textos, cuando);
  assert.deepEqual(visto.visibles, esperado.visibles, cuando);
  assert.deepEqual(visto.desbordados, [], cuando);
  if (modo === 'tacto') await enVista(v, cuando);
  // Behind an open dialog the screen reader finds nothing (comprobarDialogo).
  if (modo !== 'teclado' || esperado.dialogo || !v.cdp) return;
  // What a screen reader finds: the announcement in a polite live region, the answers as
  // radio buttons of one group, the button with the focus.
  const nodos = await pagina.arbolCuando(
    v.cdp,
    (lista) => lista.some((n) => pagina.propiedad(n, 'live') === 'polite' && pagina.comoNombre(pagina.textoBajo(lista, n)) === pagina.comoNombre(anuncio)),
    'el anuncio en la región viva'
  );
  for (const opcion of ['Option1', 'Option2', 'Option3']) {
    const radios = pagina.nodos(nodos, 'radio', esperado.textos[opcion]);
    assert.equal(radios.length, esperado.visibles[opcion] ? 1 : 0, opcion);
  }
  assert.equal(pagina.valor((await pagina.enfocado(v.cdp)).name), esperado.textos.Boton);
}

async function comprobarDialogo(v, abierto, esperado, anuncio) {
  assert.equal(abierto.dialogo, esperado.dialogo);
  assert.equal(abierto.foco, 'OKButton');
  assert.deepEqual(abierto.desbordados, []);
  if (v.cdp) {
    const nodos = await pagina.arbolCuando(v.cdp, (l) => pagina.nodos(l, 'dialog').length > 0, 'el diálogo');
    // Its name says what the press had to say, then the title; its description is the rating.
    const [dialogo] = pagina.nodos(nodos, 'dialog', pagina.comoNombre(`${anuncio} VALORACIÓN DEL TEST`));
    assert.ok(dialogo, 'el diálogo');
    assert.equal(pagina.valor(dialogo.description), pagina.comoNombre(esperado.dialogo));
    assert.equal(pagina.valor((await pagina.enfocado(v.cdp)).name), 'Aceptar');
  }
  // Modal: nothing behind it takes a click or a key.
  for (const detras of ['#Boton', '#Principal .cerrar']) await clic(v.p, detras);
  await v.p.keyboard.press('Tab');
  const visto = await pagina.estado(v.p);
  assert.equal(visto.dialogo, esperado.dialogo);
  assert.deepEqual(visto.textos, esperado.textos);
  await v.p.evaluate(() => document.getElementById('OKButton').focus());
}

// One whole run: returns the page, on its end line.
async function recorrido(v, seleccion, modo, cierre) {
  const run = modelo.nativa(transcripcion, seleccion);
  const esperado = modelo.aplicar({}, run.carga);
  let dicha = '';
  let anuncio = '';
  // The page as read after the last press: nothing changes it until the next one.
  let visto = await pagina.estado(v.p);
  for (const [n, pulsacion] of run.pulsaciones.entries()) {
    const objetivo = esperado.visibles.Option1 ? pulsacion.seleccion : visto.marcada;
    await modos[modo](v, visto, objetivo, n);
    modelo.aplicar(esperado, pulsacion);
    if (esperado.cerrada) break;
    visto = await pagina.estado(v.p);
    // With the rating dialog open, what the press says is in the dialog's name.
    anuncio = esperado.dialogo ? visto.anuncio.dialogo : visto.anuncio.principal;
    dicha = modelo.comprobarAnuncio(anuncio, esperado, dicha);
    await comprobarPantalla(v, visto, esperado, anuncio, modo, `pulsación ${n + 1}`);
    if (n === 1) await capturar(v, `${modo}-${seleccion}-pregunta`);
    if (esperado.dialogo) {
      await capturar(v, `${modo}-${seleccion}-resultado`);
      if (modo !== 'tacto') await comprobarDialogo(v, visto, esperado, anuncio);
      await cierres[cierre](v);
      esperado.dialogo = null;
      visto = await pagina.estado(v.p);
      assert.equal(visto.dialogo, null);
      assert.equal(visto.foco, 'Boton');
    }
  }
  // The last press ends the program: the window leaves the page, one line with a link remains.
  await capturar(v, `${modo}-${seleccion}-fin`);
  const final = await pagina.estado(v.p);
  assert.ok(final.cerrada && final.fin && final.foco === 'a', JSON.stringify(final));
  return run;
}

// The totals come from the bank (modelo.totalDelBanco), whose own test pins them.
const CASOS = [
  ['1', 'SUSPENSO - ', 'teclado', 'Escape'],
  ['1', 'SUSPENSO - ', 'raton', 'aceptar'],
  ['2', 'SUSPENSO - ', 'teclado', 'Alt+A'],
  ['2', 'SUSPENSO - ', 'raton', 'caja'],
  ['mejor', 'SUSPENSO CLARO - ', 'teclado', 'Enter'],
  ['mejor', 'SUSPENSO CLARO - ', 'raton', 'aceptar'],
];

for (const motor of motores()) {
  for (const [seleccion, prefijo, modo, cierre] of CASOS) {
    test(`${motor}: recorrido completo, selección ${seleccion}, ${modo}, diálogo cerrado con ${cierre}`, { timeout: PLAZO_FILA }, async (t) => {
      const v = await abrir(t, motor);
      const run = await recorrido(v, seleccion, modo, cierre);
      const final = run.pulsaciones[40];
      assert.equal(final.puntuacion, modelo.totalDelBanco(transcripcion, seleccion));
      assert.ok(final.operaciones.at(-1).startsWith('MostrarResultado ' + prefijo));
      await cerrarLimpia(v);
    });
  }

  test(`${motor}: un teléfono en vertical, por tacto, la ventana entera a la vista`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrir(t, motor, { telefono: true, viewport: { width: 360, height: 640 } });
    if (!v) return;
    await enVista(v, 'inicio');
    assert.deepEqual((await pagina.estado(v.p)).desbordados, []);
    await capturar(v, 'telefono-inicio');
    await recorrido(v, '2', 'tacto', 'tocar');
    await cerrarLimpia(v);
  });

  test(`${motor}: una operación de ventana que falla: el mensaje, y la página sigue`, { timeout: PLAZO_FILA }, async (t) => {
    const normal = modelo.nativa(transcripcion, '1');
    // The operation that puts question 6 into its label, at the sixth press.
    const antes = normal.carga.operaciones.length + normal.pulsaciones.slice(0, 5).reduce((s, p) => s + p.operaciones.length, 0);
    const falla = antes + normal.pulsaciones[5].operaciones.findIndex((o) => o.startsWith('FijarTexto Etiqueta ')) + 1;
    const run = modelo.nativa(transcripcion, '1', falla);
    const v = await abrir(t, motor);
    const esperado = modelo.aplicar({}, run.carga);
    for (const [n, pulsacion] of run.pulsaciones.slice(0, 10).entries()) {
      if (n === 5) {
        await v.p.evaluate(() => {
          const original = Object.getOwnPropertyDescriptor(Node.prototype, 'textContent');
          Object.defineProperty(document.getElementById('Etiqueta'), 'textContent', {
            configurable: true,
            get() {
              return original.get.call(this);
            },
            set() {
              throw new Error('fallo provocado');
            },
          });
        });
      }
      await clic(v.p, '#Boton');
      modelo.aplicar(esperado, pulsacion);
      const visto = await pagina.estado(v.p);
      assert.deepEqual(visto.textos, esperado.textos, `pulsación ${n + 1}`);
      assert.equal(visto.error, pulsacion.error, `pulsación ${n + 1}`);
      if (!pulsacion.error) continue;
      // The platform's message: its title, the Spanish text, "Aceptar" with the focus; modal.
      assert.equal(n, 5);
      await capturar(v, 'error');
      assert.equal(visto.foco, 'MensajeError-aceptar');
      if (v.cdp) {
        const nodos = await pagina.arbolCuando(v.cdp, (l) => pagina.nodos(l, 'alertdialog').length > 0, 'el mensaje');
        const [mensaje] = pagina.nodos(nodos, 'alertdialog', run.titulo);
        assert.ok(mensaje, 'el mensaje de error');
        assert.equal(pagina.valor(mensaje.description), pagina.comoNombre(pulsacion.error));
        assert.equal(pagina.valor((await pagina.enfocado(v.cdp)).name), run.aceptar);
      }
      await v.p.keyboard.press('Enter');
      assert.equal((await pagina.estado(v.p)).error, null);
      await v.p.evaluate(() => delete document.getElementById('Etiqueta').textContent);
    }
    assert.equal(run.pulsaciones[5].contador, 6);
    await cerrarLimpia(v);
  });
}
