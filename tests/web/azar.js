// Random input on the page, in Chromium and Firefox ESR, as the desktop's tst_soak does on the Qt
// windows: clicks anywhere (mostly on what is drawn), keys, bursts of them, the grip dragged, the
// window resized (narrow ones among the sizes), reloads with presses made at once, the close box
// before the engine has come, and in Chromium the player's colour scheme changed. After every event
// the page must hold: no uncaught error, no error message, at most one dialog with the focus in it,
// a click in the window that takes input leaves the focus there, a drag of the grip leaves it where
// it was, a control that has just taken the focus is whole on the screen, the score as the engine
// writes it.
//
// The seed is printed; ZUMBA_SEMILLA=<seed> replays a run, ZUMBA_SEMILLA=azar draws a new one,
// ZUMBA_EVENTOS=<n> sets its length. The suite runs each engine's fixed seed, so that a run of it
// fails only on a change: Firefox's is the one that found a control focused by a mouse press left
// off-screen.
//
// Usage: azar.js SITIO   (ZUMBA_MOTORES: the engines, motores.js)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');

const { motores, abrirPagina, servirParaLasFilas } = require('./motores');
const { esperarInicio } = require('./jugador');
const { generador } = require('./generador');

const [sitio] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);

// Each engine's events within about half a minute on the build machine.
const SEMILLAS = { chromium: 1626481169, firefox: 3764166478 };
const EVENTOS = { chromium: 500, firefox: 250 };

const TECLAS = ['Enter', 'Space', 'Tab', 'Shift+Tab', 'ArrowUp', 'ArrowDown', 'Escape', 'Alt+e', 'Alt+a', 'Alt+s', 'x'];
const TAMANOS = [[320, 480], [320, 700], [400, 300], [640, 480], [800, 600], [1024, 700], [1280, 900]];
// What a click aims at, when it aims; anything else lands anywhere on the screen.
const DIANAS = ['#Boton', '#Option1', '#Option2', '#Option3', '#OKButton', '#Principal .cerrar', '#MsgPuntuacion .cerrar',
  '#Principal > .cliente', '#Etiqueta', '#Principal-titulo', '#MsgPuntuacion > .cliente', 'body'];

// The end line's link reloads the page (Enter or Space on it, a click): a read that the reload
// cut short is made again on the new page, once its engine is in.
async function evaluar(p, funcion, arg) {
  for (let intento = 0; ; intento++) {
    try {
      return await p.evaluate(funcion, arg);
    } catch (e) {
      if (intento > 2 || !/destroyed|navigat|context|discarded/i.test(e.message)) throw e;
      await listo(p);
    }
  }
}

function listo(p) {
  return p.waitForFunction(
    () => document.readyState !== 'loading' &&
      ((window.zumbaEspera && window.zumbaEspera.listo) || document.getElementById('MensajeError').open),
    undefined,
    { timeout: 15000 }
  );
}

// What the page is like, read in one call; after an event, once the tasks that it left the page
// have run (the control that a mouse press focused comes into view just after the release).
function leer(p, trasUnEvento) {
  return evaluar(p, async (tras) => {
    if (tras) await new Promise((resolver) => setTimeout(resolver));
    const $ = (id) => document.getElementById(id);
    const activo = document.activeElement;
    const caja = activo && activo !== document.body ? activo.getBoundingClientRect() : null;
    const ancho = document.documentElement.clientWidth;
    const alto = document.documentElement.clientHeight;
    const abiertos = Array.from(document.querySelectorAll('dialog[open]')).map((d) => d.id);
    const ventana = abiertos.length ? $(abiertos[abiertos.length - 1]) : $('Principal');
    return {
      foco: activo ? activo.id || activo.localName : null,
      focoEn: ventana && activo ? ventana.contains(activo) : null,
      // Whole on the screen, where it fits.
      aLaVista: !caja || caja.width > ancho || caja.height > alto ||
        (caja.left >= -0.5 && caja.top >= -0.5 && caja.right <= ancho + 0.5 && caja.bottom <= alto + 0.5),
      // The page has the keyboard (not the browser's own toolbar).
      enfocada: document.hasFocus(),
      pantalla: [innerWidth, innerHeight],
      abiertos,
      ventana: ventana ? ventana.id : null,
      cerrada: !$('Principal'),
      listo: !!(window.zumbaEspera && window.zumbaEspera.listo),
      ancho,
      alto,
      puntuacion: $('LbPuntuacion') && !$('LbPuntuacion').hidden ? $('LbPuntuacion').textContent : null,
    };
  }, trasUnEvento);
}

// A point of what the selector names (somewhere inside it), or null where it is not on the screen.
function puntoDe(p, selector, fx, fy) {
  return evaluar(
    p,
    ([s, a, b]) => {
      const e = document.querySelector(s);
      if (!e || !e.checkVisibility()) return null;
      const r = e.getBoundingClientRect();
      if (!r.width || !r.height) return null;
      const [x, y] = [r.left + 1 + a * (r.width - 2), r.top + 1 + b * (r.height - 2)];
      const ancho = document.documentElement.clientWidth;
      const alto = document.documentElement.clientHeight;
      return x >= 0 && y >= 0 && x < ancho - 5 && y < alto - 5 ? [x, y] : null;
    },
    [selector, fx, fy]
  );
}

// What a point is: 'ventana' inside the window that takes input (a click there is the window's)
// and not on its close box, 'enlace' on the end line's link (a reload, which recargar makes), or
// null.
function lugar(p, [x, y]) {
  return evaluar(
    p,
    ([x, y]) => {
      const abiertos = document.querySelectorAll('dialog[open]');
      const ventana = abiertos.length ? abiertos[abiertos.length - 1] : document.getElementById('Principal');
      const e = document.elementFromPoint(x, y);
      if (e && e.closest('a')) return 'enlace';
      return ventana && e && ventana.contains(e) && !e.closest('.cerrar') ? 'ventana' : null;
    },
    [x, y]
  );
}

async function recargar(v, azar, hecho) {
  await v.p.goto(filas.servidor.origen + '/');
  // Presses at once, the engine perhaps still on its way; the close box among them.
  for (let n = azar.entero(4); n > 0; n--) {
    if (azar.entero(3) === 0) {
      const diana = azar.uno(['#Boton', '#Principal .cerrar']);
      const punto = await puntoDe(v.p, diana, 0.5, 0.5);
      hecho.push(`clic en ${diana}`);
      if (punto) await v.p.mouse.click(...punto);
    } else {
      const tecla = azar.uno(['Enter', 'Space', 'Alt+e']);
      hecho.push(tecla);
      await v.p.keyboard.press(tecla);
    }
  }
  await listo(v.p);
}

// One event, written down in `hecho` for the failure's message; returns what the page must hold
// after it beyond the invariants: the window's click ('ventana'), the grip's drag ('asa'), or
// nothing.
async function evento(v, azar, antes, colores, hecho) {
  const p = v.p;
  const tirada = azar.entero(100);
  if (tirada < 40) {
    const punto = azar.entero(4) === 0
      ? [azar.siguiente() * antes.ancho, azar.siguiente() * antes.alto]
      : await puntoDe(p, azar.uno(DIANAS), azar.siguiente(), azar.siguiente());
    if (!punto) return null;
    const donde = await lugar(p, punto);
    if (donde === 'enlace') return null;
    hecho.push(`clic en ${punto.map(Math.round)}`);
    await p.mouse.click(...punto);
    return donde;
  }
  if (tirada < 75) {
    const tecla = azar.uno(TECLAS);
    hecho.push(tecla);
    await p.keyboard.press(tecla);
    return null;
  }
  if (tirada < 83) {
    for (let n = 2 + azar.entero(12); n > 0; n--) {
      const tecla = azar.uno(['Enter', 'Space', 'Enter', 'Tab', 'ArrowDown']);
      hecho.push(tecla);
      await p.keyboard.press(tecla);
    }
    return null;
  }
  if (tirada < 88) {
    const asa = await puntoDe(p, '#Principal > .cliente', 1, 1);
    if (!asa) return null;
    hecho.push('el asa arrastrada');
    await p.mouse.move(asa[0] - 4, asa[1] - 4);
    await p.mouse.down();
    // Within the screen: Firefox's driver moves nowhere else.
    const dentro = (x, largo) => Math.max(0, Math.min(largo - 1, x));
    await p.mouse.move(dentro(asa[0] + 20 - azar.entero(60), antes.ancho), dentro(asa[1] + 20 - azar.entero(60), antes.alto));
    await p.mouse.up();
    return 'asa';
  }
  if (tirada < 93) {
    const [ancho, alto] = azar.uno(TAMANOS);
    hecho.push(`${ancho}x${alto}`);
    await p.setViewportSize({ width: ancho, height: alto });
    return null;
  }
  if (tirada < 97 && colores) {
    hecho.push(await colores(azar));
    return null;
  }
  hecho.push('recarga');
  await recargar(v, azar, hecho);
  return null;
}

// A page of its own at that size, once its start screen takes a press.
async function abrir(motor, [width, height]) {
  const v = await abrirPagina(motor, { viewport: { width, height } });
  await v.p.goto(filas.servidor.origen + '/');
  await esperarInicio(v.p);
  return v;
}

for (const motor of motores()) {
  test(`${motor}: eventos al azar: la página no se rompe`, { timeout: 180000 }, async (t) => {
    if (motor === 'webkit') return t.skip('basta con Chromium y Firefox: WebKitGTK recibe cada evento tras una ida y vuelta por su driver');
    const pedida = process.env.ZUMBA_SEMILLA;
    const semilla = pedida === 'azar' ? Math.floor(Math.random() * 2 ** 32) : pedida ? Number(pedida) : SEMILLAS[motor];
    const eventos = Number(process.env.ZUMBA_EVENTOS || EVENTOS[motor]);
    t.diagnostic(`semilla ${semilla} (ZUMBA_SEMILLA=${semilla} lo repite), ${eventos} eventos`);
    const azar = generador(semilla);
    let v = await abrir(motor, [1024, 700]);
    // Only Chromium can be told the player's scheme while the page is open.
    const colores = v.chromium
      ? async (a) => {
        const esquema = { colorScheme: a.uno(['light', 'dark']), forcedColors: a.uno(['none', 'active']) };
        await v.chromium.pagina.emulateMedia(esquema);
        return JSON.stringify(esquema);
      }
      : null;
    try {
      for (let n = 1; n <= eventos; n++) {
        const antes = await leer(v.p);
        const hecho = [];
        const que = await evento(v, azar, antes, colores, hecho);
        const ahora = await leer(v.p, true);
        const donde = `semilla ${semilla}, evento ${n} (${hecho.join(', ')}): ${JSON.stringify(ahora)}`;
        assert.deepEqual(v.consola, [], donde);
        assert.ok(!ahora.abiertos.includes('MensajeError'), `un mensaje de error; ${donde}`);
        assert.ok(ahora.abiertos.length <= 1, `más de un diálogo; ${donde}`);
        if (ahora.abiertos.length) assert.ok(ahora.focoEn, `el foco fuera del diálogo; ${donde}`);
        if (que === 'ventana' && !ahora.cerrada && ahora.listo) assert.ok(ahora.focoEn, `un clic en la ventana no le da el foco; ${donde}`);
        if (que === 'asa') assert.equal(ahora.foco, antes.foco, `arrastrar el asa se lleva el foco; ${donde}`);
        if (ahora.foco !== antes.foco && ahora.foco !== 'body' && ahora.enfocada) {
          assert.ok(ahora.aLaVista, `el control enfocado, fuera de la pantalla; ${donde}`);
        }
        if (ahora.puntuacion !== null) assert.match(ahora.puntuacion, /^\D+ -?\d+$/, donde);
        // A Tab past the page's last control takes the keyboard to the browser's own controls: a
        // player's keys go there then (and Firefox sends the page no focus events), but the
        // driver's keys still reach the page and its clicks do not bring the keyboard back to it.
        // The player comes back to the page: a fresh one at the same size.
        if (!ahora.enfocada) {
          await v.cerrar();
          v = await abrir(motor, ahora.pantalla);
        }
      }
    } finally {
      await v.cerrar();
    }
  });
}
