// The desktop's rules for the keyboard focus, on the page, in each engine: a click on what is not
// a control leaves the focus on the button; while the rating dialog is open "Aceptar" keeps the
// focus, whatever is clicked behind it and whatever Tab does; after the dialog closes, by any
// means, the focus is on the main window's button and Space presses it.
//
// Usage: reglas.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const { motores, abrirPagina, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { esperarInicio, foco, clic, hastaElDialogo, estado } = require('./jugador');

const [sitio] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);

async function abrir(motor) {
  const v = await abrirPagina(motor);
  await v.p.goto(filas.servidor.origen + '/');
  await esperarInicio(v.p);
  return v;
}

// Places in the main window that are not controls: [what, selector, and a point in it or its
// middle].
const FUERA_DE_CONTROLES = [
  ['la etiqueta de la pregunta', '#Etiqueta'],
  ['el título del marco de la pregunta', '#Pregunta > legend'],
  ['el marco de la imagen', '#Frame1', 4, 4],
  ['la imagen', '#Imagen'],
  ['la barra de título', '#Principal-titulo'],
  ['el fondo de la ventana', '#Principal > .cliente', 200, 375],
  ['el marco de las respuestas, vacío', '#Frame3', 280, 140],
];

// Places behind or in the rating dialog that are not its button.
const FUERA_DEL_BOTON = [
  ['la etiqueta de la ventana de detrás', '#Etiqueta'],
  ['el botón de la ventana de detrás', '#Boton'],
  ['la barra de título de detrás', '#Principal-titulo'],
  ['el escritorio', 'body', 8, 8],
  ['el texto del diálogo', '#LbPuntuac'],
  ['el marco del diálogo', '#Resultado > legend'],
  ['la barra de título del diálogo', '#MsgPuntuacion-titulo'],
  ['el fondo del diálogo', '#MsgPuntuacion > .cliente', 8, 200],
];

for (const motor of motores()) {
  test(`${motor}: un clic en lo que no es un control deja el foco en el botón`, { timeout: PLAZO_FILA }, async () => {
    const v = await abrir(motor);
    const introduccion = (await estado(v.p)).etiqueta;
    for (const [que, ...donde] of FUERA_DE_CONTROLES) {
      await clic(v.p, ...donde);
      assert.equal(await foco(v.p), 'Boton', que);
    }
    // Tab has nowhere else to go while the answers are hidden.
    for (const tecla of ['Tab', 'Shift+Tab']) {
      await v.p.keyboard.press(tecla);
      assert.equal(await foco(v.p), 'Boton', tecla);
    }
    await v.p.keyboard.press('Enter');
    const pregunta1 = (await estado(v.p)).etiqueta;
    assert.notEqual(pregunta1, introduccion, 'Enter pulsa el botón');
    // With the answers on show: a click on an answer gives it the focus; a click beside it leaves
    // the focus there; Tab goes round the button and the answers.
    await clic(v.p, '#Option2');
    assert.ok(await v.p.evaluate(() => document.activeElement === document.querySelector('#Option2 input')), 'la respuesta');
    for (const [que, ...donde] of FUERA_DE_CONTROLES.slice(0, 2)) {
      await clic(v.p, ...donde);
      assert.ok(await v.p.evaluate(() => document.activeElement === document.querySelector('#Option2 input')), que);
    }
    await v.p.keyboard.press('Tab');
    assert.equal(await foco(v.p), 'Boton', 'Tab desde la respuesta');
    await v.p.keyboard.press('Tab');
    assert.ok(await v.p.evaluate(() => document.activeElement === document.querySelector('#Option2 input')), 'Tab desde el botón');
    await v.p.keyboard.press('Shift+Tab');
    assert.equal(await foco(v.p), 'Boton', 'Mayús+Tab desde la respuesta');
    await clic(v.p, '#Etiqueta');
    await v.p.keyboard.press(' ');
    assert.notEqual((await estado(v.p)).etiqueta, pregunta1, 'Espacio pulsa el botón');
    await v.cerrar();
  });

  test(`${motor}: con el diálogo abierto, "Aceptar" tiene el foco aunque se pulse detrás o en él`, { timeout: PLAZO_FILA }, async () => {
    const v = await abrir(motor);
    await hastaElDialogo(v.p);
    assert.equal(await foco(v.p), 'OKButton');
    for (const [que, ...donde] of FUERA_DEL_BOTON) {
      await clic(v.p, ...donde);
      assert.equal(await foco(v.p), 'OKButton', que);
      assert.equal((await estado(v.p)).dialogo, true, que);
    }
    await v.p.keyboard.press('Enter');
    assert.equal((await estado(v.p)).dialogo, false, 'Enter cierra el diálogo');
    await v.cerrar();
  });

  test(`${motor}: Tab y Mayús+Tab no sacan el foco de "Aceptar"`, { timeout: PLAZO_FILA }, async () => {
    const v = await abrir(motor);
    await hastaElDialogo(v.p);
    for (const tecla of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab', 'Shift+Tab', 'Tab']) {
      await v.p.keyboard.press(tecla);
      assert.equal(await foco(v.p), 'OKButton', tecla);
    }
    await v.p.keyboard.press('Enter');
    assert.equal((await estado(v.p)).dialogo, false, 'Enter cierra el diálogo');
    await v.cerrar();
  });

  // Each way to close the dialog, after a click behind it.
  const cierres = {
    Enter: (p) => p.keyboard.press('Enter'),
    Escape: (p) => p.keyboard.press('Escape'),
    'Alt+A': (p) => p.keyboard.press('Alt+a'),
    'clic en Aceptar': (p) => clic(p, '#OKButton'),
    'la caja de cerrar': (p) => clic(p, '#MsgPuntuacion .cerrar'),
  };
  test(`${motor}: cerrado el diálogo de cualquier modo, el foco vuelve al botón y Espacio lo pulsa`, { timeout: PLAZO_FILA }, async () => {
    for (const [como, cerrar] of Object.entries(cierres)) {
      const v = await abrir(motor);
      await hastaElDialogo(v.p);
      await clic(v.p, '#Etiqueta');
      await cerrar(v.p);
      assert.equal((await estado(v.p)).dialogo, false, como);
      assert.equal(await foco(v.p), 'Boton', como);
      // "Salir": the program ends.
      await v.p.keyboard.press(' ');
      assert.equal((await estado(v.p)).cerrada, true, como);
      await v.cerrar();
    }
  });
}
