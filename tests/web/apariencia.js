// The look of the controls, the same in every engine: the button's face, edge and focus ring, the
// options' circles, selected and not, and their focus ring, sampled at fixed points of a
// screenshot against the colours that Chromium draws them in.
//
// Usage: apariencia.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const { motores, abrirPagina, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { esperarInicio, clic } = require('./jugador');
const { leerPng } = require('../../testkit/web/png');

const [sitio] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);

const CARA = [0xef, 0xef, 0xef];
const BORDE = [0x76, 0x76, 0x76];
const ANILLO = [0x10, 0x10, 0x10];
const AZUL = [0x00, 0x75, 0xff];
const BLANCO = [0xff, 0xff, 0xff];

// A control's box in CSS pixels, whole: left, top, right and bottom (both outside), middle.
function caja(p, selector) {
  return p.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    const [x, y, d, b] = [r.left, r.top, r.right, r.bottom].map(Math.round);
    return { x, y, d, b, cx: Math.floor((x + d) / 2), cy: Math.floor((y + b) / 2) };
  }, selector);
}

// Each engine smooths the edges of a circle over its own width: a pixel next to one may carry a
// trace of it (Firefox: 3 levels of 255), far less than any wrong colour would.
const TRAZA = 4;

async function muestras(p, puntos) {
  const imagen = leerPng(await p.screenshot());
  const fallos = [];
  for (const [que, x, y, color] of puntos) {
    const visto = imagen.pixel(x, y);
    if (visto.some((v, i) => Math.abs(v - color[i]) > TRAZA)) fallos.push(`${que} en ${x},${y}: ${visto} y no ${color}`);
  }
  assert.deepEqual(fallos, []);
}

for (const motor of motores()) {
  test(`${motor}: el botón y las opciones se ven como en Chromium`, { timeout: PLAZO_FILA }, async () => {
    const v = await abrirPagina(motor, { viewport: { width: 800, height: 500 } });
    await v.p.goto(filas.servidor.origen + '/');
    await esperarInicio(v.p);
    // The button with the focus, as the window opens.
    let b = await caja(v.p, '#Boton');
    await muestras(v.p, [
      ['la cara del botón', b.x + 3, b.y + 3, CARA],
      ['el anillo del foco', b.x, b.cy, ANILLO],
      ['el anillo del foco, dentro', b.x + 1, b.cy, ANILLO],
      ['el halo del foco', b.x - 1, b.cy, BLANCO],
    ]);
    await v.p.keyboard.press('Enter');
    // The focus on the selected answer: the button plain, the circles, the ring round the first.
    await v.p.keyboard.press('Tab');
    b = await caja(v.p, '#Boton');
    const marcada = await caja(v.p, '#Option1 input');
    const otra = await caja(v.p, '#Option2 input');
    await muestras(v.p, [
      ['la cara del botón', b.x + 3, b.y + 3, CARA],
      ['el borde del botón', b.x, b.cy, BORDE],
      ['el punto de la opción marcada', marcada.cx, marcada.cy, AZUL],
      ['el anillo blanco de la opción marcada', marcada.cx - 5, marcada.cy, BLANCO],
      ['la opción sin marcar', otra.cx, otra.cy, BLANCO],
      ['el foco en la opción, arriba', marcada.cx, marcada.y - 2, ANILLO],
      ['el foco en la opción, a la derecha', marcada.d + 1, marcada.cy, ANILLO],
    ]);
    // A click on the second answer selects it: its dot, and the first one's circle empty.
    await clic(v.p, '#Option2');
    // The pointer off the circles, which some engines darken under it.
    await clic(v.p, '#Etiqueta');
    await muestras(v.p, [
      ['el punto de la opción marcada', otra.cx, otra.cy, AZUL],
      ['la opción ya sin marcar', marcada.cx, marcada.cy, BLANCO],
    ]);
    await v.cerrar();
  });
}
