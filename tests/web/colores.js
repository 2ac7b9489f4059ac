// The page under the player's colour schemes, in each engine where the scheme can be set: with
// forced colours (the contrast themes of Windows; light and dark) every text on show keeps 4.5:1
// against its background, and with a dark colour for highlighted text the answers and the score
// are white, as the program's contrast rule has it. Measured on screenshots.
//
// Usage: colores.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
// With ZUMBA_CAPTURAS=<folder> set, it leaves its screenshots there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const { motores, abrirOSaltar, PLAZO_FILA, servirParaLasFilas } = require('./motores');
const { esperarInicio, hastaElDialogo } = require('./jugador');
const { leerPng } = require('../../testkit/web/png');

const [sitio] = process.argv.slice(2);
const capturas = process.env.ZUMBA_CAPTURAS || null;
const filas = servirParaLasFilas(sitio);

function luminancia([r, g, b]) {
  const canal = (v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
  return 0.2126 * canal(r) + 0.7152 * canal(g) + 0.0722 * canal(b);
}
function contraste(a, b) {
  const [x, y] = [luminancia(a), luminancia(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
}

// The texts on show, as boxes in the screenshot's pixels (a button's without its edges).
function cajasDeTexto(p) {
  return p.evaluate(() => {
    const selectores = '.titulo, legend, .etiqueta, .opcion > span, .boton, #OKButton, #MensajeError-texto';
    return Array.from(document.querySelectorAll(selectores))
      .filter((e) => e.checkVisibility() && e.textContent.trim() && !e.closest('[inert]'))
      .filter((e) => !e.closest('dialog') || e.closest('dialog').open)
      .map((e) => {
        const r = e.getBoundingClientRect();
        const borde = e.localName === 'button' ? 3 : 0;
        const escala = devicePixelRatio;
        return {
          que: e.id || e.parentElement.id + ' ' + e.localName,
          x: Math.ceil((r.left + borde) * escala),
          y: Math.ceil((r.top + borde) * escala),
          ancho: Math.floor((r.width - 2 * borde) * escala),
          alto: Math.floor((r.height - 2 * borde) * escala),
        };
      });
  });
}

// In a box: its background (the commonest colour) and the text's colour (the one that stands out
// most from it).
function colores(imagen, c) {
  const cuenta = new Map();
  for (let y = c.y; y < c.y + c.alto; y++) {
    for (let x = c.x; x < c.x + c.ancho; x++) {
      const clave = imagen.pixel(x, y).join(',');
      cuenta.set(clave, (cuenta.get(clave) || 0) + 1);
    }
  }
  const todos = Array.from(cuenta.keys(), (k) => k.split(',').map(Number));
  const fondo = todos.reduce((a, b) => (cuenta.get(b.join(',')) > cuenta.get(a.join(',')) ? b : a));
  const texto = todos.reduce((a, b) => (contraste(b, fondo) > contraste(a, fondo) ? b : a));
  return { fondo, texto };
}

async function comprobarTextos(p, nombre) {
  const png = await p.screenshot();
  if (capturas) fs.writeFileSync(path.join(capturas, `${nombre}.png`), png);
  const imagen = leerPng(png);
  const cajas = await cajasDeTexto(p);
  assert.ok(cajas.length >= 4, `${nombre}: ${cajas.length} textos`);
  for (const caja of cajas) {
    const { fondo, texto } = colores(imagen, caja);
    const razon = contraste(texto, fondo);
    assert.ok(razon >= 4.5, `${nombre}, ${caja.que}: ${texto} sobre ${fondo}, ${razon.toFixed(2)}:1`);
  }
}

for (const motor of motores()) {
  for (const oscuro of [false, true]) {
    const esquema = oscuro ? 'oscuro' : 'claro';
    test(`${motor}: colores forzados, tema ${esquema}: todo texto a 4.5:1 de su fondo`, { timeout: PLAZO_FILA }, async (t) => {
      const v = await abrirOSaltar(t, motor, { coloresForzados: esquema });
      if (!v) return;
      await v.p.goto(filas.servidor.origen + '/');
      await esperarInicio(v.p);
      await comprobarTextos(v.p, `${motor}-forzados-${esquema}-inicio`);
      await v.p.keyboard.press('Enter');
      await comprobarTextos(v.p, `${motor}-forzados-${esquema}-pregunta`);
      await hastaElDialogo(v.p, 1);
      await comprobarTextos(v.p, `${motor}-forzados-${esquema}-resultado`);
      await v.cerrar();
    });
  }

  test(`${motor}: el color del texto resaltado, oscuro: respuestas y puntuación en blanco`, { timeout: PLAZO_FILA }, async (t) => {
    const v = await abrirOSaltar(t, motor, { textoResaltado: '#1a1a40' });
    if (!v) return;
    await v.p.goto(filas.servidor.origen + '/');
    await esperarInicio(v.p);
    await v.p.keyboard.press('Enter');
    const png = await v.p.screenshot();
    if (capturas) fs.writeFileSync(path.join(capturas, `${motor}-resaltado-oscuro.png`), png);
    const imagen = leerPng(png);
    const cajas = (await cajasDeTexto(v.p)).filter((c) => /^Option\d span$|^LbPuntuacion$/.test(c.que));
    assert.equal(cajas.length, 4);
    for (const caja of cajas) {
      const { fondo, texto } = colores(imagen, caja);
      assert.deepEqual(fondo, [0x00, 0x33, 0x66], caja.que);
      // White, or (where an engine's strokes never cover a whole pixel) white blended into the
      // background, most of the way and in every channel alike.
      const partes = texto.map((v, i) => (v - fondo[i]) / (0xff - fondo[i]));
      const blanco = partes.every((t) => t >= 0.85 && Math.abs(t - partes[0]) < 0.05);
      assert.ok(blanco, `${caja.que}: ${texto}`);
    }
    await v.cerrar();
  });
}
