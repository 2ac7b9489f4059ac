// What the newer rows do as a player does, through the few page calls that every engine's adapter
// gives (motores.js): open the site, find where a thing is on the screen, click it, press keys.
'use strict';

const assert = require('node:assert/strict');

// The start screen with its engine attached: the main window shown with the focus on its button,
// and the engine loaded (the head's script hears of it: espera.js).
function esperarInicio(p) {
  return p.waitForFunction(
    () => {
      const principal = document.getElementById('Principal');
      return (
        principal && !principal.hidden && document.activeElement && document.activeElement.id === 'Boton' &&
        window.zumbaEspera && window.zumbaEspera.listo
      );
    },
    undefined,
    { timeout: 15000 }
  );
}

// Waits until `condicion` (run in the page, and awaited there: it may be async) holds.
async function esperar(p, condicion, arg, { timeout = 15000, que = 'la condición' } = {}) {
  const hasta = Date.now() + timeout;
  for (;;) {
    const valor = await p.evaluate(condicion, arg);
    if (valor) return valor;
    if (Date.now() > hasta) throw new Error(`no llega a cumplirse ${que}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The element that has the focus: its id, or its tag where it has none.
function foco(p) {
  return p.evaluate(() => {
    const e = document.activeElement;
    return e ? e.id || e.localName : null;
  });
}

// A point inside what the selector names, in the page's CSS pixels: its middle, or (dx, dy) from
// its top-left corner.
async function punto(p, selector, dx, dy) {
  const caja = await p.evaluate((s) => {
    const r = document.querySelector(s).getBoundingClientRect();
    return { x: r.left, y: r.top, ancho: r.width, alto: r.height };
  }, selector);
  return [caja.x + (dx === undefined ? caja.ancho / 2 : dx), caja.y + (dy === undefined ? caja.alto / 2 : dy)];
}

async function clic(p, selector, dx, dy) {
  const [x, y] = await punto(p, selector, dx, dy);
  await p.mouse.click(x, y);
}

// Presses Enter on the button until the rating dialog is open: 41 presses from the start, less
// the presses already made.
async function hastaElDialogo(p, hechas = 0) {
  // WebKitGTK's driver takes them all in one request (webkit.js): each request is a round trip.
  if (p.keyboard.pressVeces) await p.keyboard.pressVeces('Enter', 41 - hechas);
  else for (let n = hechas; n < 41; n++) await p.keyboard.press('Enter');
  assert.ok(await p.evaluate(() => document.getElementById('MsgPuntuacion').open), 'el diálogo de la valoración');
}

// Which dialogs are open, and the question label's text.
function estado(p) {
  return p.evaluate(() => ({
    dialogo: document.getElementById('MsgPuntuacion').open,
    mensaje: document.getElementById('MensajeError').open,
    cerrada: !document.getElementById('Principal'),
    etiqueta: document.getElementById('Etiqueta') ? document.getElementById('Etiqueta').textContent : null,
  }));
}

module.exports = { esperarInicio, esperar, foco, punto, clic, hastaElDialogo, estado };
