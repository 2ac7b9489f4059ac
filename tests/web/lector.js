// A blind player's whole test on the page, with Debian's screen reader Orca, in Chromium and in
// Firefox ESR: each browser shown on a desktop of the test's own (escritorio.js) with its
// accessibility on, the keys typed from outside (xdotool) at a listener's pace, the answers chosen
// with the arrows only. The final score must be the one that the chosen answers give, and Orca's
// speech must hold the introduction, every question with its answers and score, the closing text
// with the final score, the dialog's title, the rating and "Aceptar", each once and in order, and
// none of the windows' decorations. The introduction is what Orca reads by itself as the page
// loads (in one piece or sentence by sentence): its first words and its last are heard once, the
// page's live region saying nothing of it again.
//
// Usage: lector.js SITIO TRANSCRIPCION   (ZUMBA_MOTORES: the engines, motores.js; WebKitGTK has
// no run here: Orca reads it through a bridge that the driver's browser does not start)
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');

const { iniciarEscritorio, hasta } = require('./escritorio');
const { motores, servirParaLasFilas } = require('./motores');
const { abrirNavegador } = require('./navegador_visible');
const modelo = require('./modelo');

const [sitio, transcripcion] = process.argv.slice(2);
const filas = servirParaLasFilas(sitio);

const PLAZO = 15000;
const blancos = (t) => t.replace(/\s+/g, ' ').trim();

// The desktop as one row sees it: only what Orca says from now on, so that a row never hears the
// row before it; and no more keys once the row has run out of time (its `signal`), so that a row
// left running never types into the next one's browser.
function desdeAhora(escritorio, signal) {
  const inicio = escritorio.dicho().length;
  const dicho = () => escritorio.dicho().slice(inicio);
  const teclas = (...t) => {
    signal.throwIfAborted();
    escritorio.teclas(...t);
  };
  return { ...escritorio, dicho, teclas, oido: (texto, ms) => hasta(() => dicho().some((d) => d.includes(texto)), ms) };
}

// What each press must make Orca say, and the points of each answer, from the native engine's runs
// with answer 1, 2 and 3 at every question.
function guion() {
  const runs = [1, 2, 3].map((s) => modelo.leerTranscripcion(execFileSync(transcripcion, [String(s)], { encoding: 'utf8' })));
  const texto = (op, control) => op.find((o) => o.startsWith(`FijarTexto ${control} `)).slice(`FijarTexto ${control} `.length);
  const preguntas = runs[0].pulsaciones.slice(0, 40).map((p) => ({
    pregunta: texto(p.operaciones, 'Etiqueta'),
    respuestas: ['Option1', 'Option2', 'Option3'].map((o) => texto(p.operaciones, o)),
  }));
  preguntas.forEach((q, k) => {
    q.puntos = runs.map((r) => r.pulsaciones[k + 1].puntuacion - r.pulsaciones[k].puntuacion);
  });
  const fin = runs[0].pulsaciones[40];
  const introduccion = texto(runs[0].carga.operaciones, 'Etiqueta');
  const palabras = blancos(introduccion).split(' ');
  return {
    introduccion,
    // Its first and last words: Orca reads the page's text by itself as the page loads, in one
    // piece or sentence by sentence.
    primeras: palabras.slice(0, 6).join(' '),
    ultimas: palabras.slice(-6).join(' '),
    preguntas,
    cierre: texto(fin.operaciones, 'Etiqueta'),
    // The score's text for a total, as the engine writes it.
    puntuacion: (total) => texto(runs[0].pulsaciones[1].operaciones, 'LbPuntuacion').replace(/-?\d+$/, String(total)),
  };
}

// The answer chosen at question k (1 to 40), in each row of the table: the mix has moves both ways.
const ELECCIONES = {
  primera: () => 1,
  segunda: () => 2,
  tercera: () => 3,
  mezcla: (k) => ((k * 7) % 3) + 1,
};

// Plays the whole test by keyboard, each key once Orca has said what the last one brought:
// Alt+E; at each question Tab into the answers, the arrows to the chosen one, Tab back to the
// button and Enter; Enter on "Aceptar" once the rating is heard. Returns the total the choices give.
async function jugar(escritorio, g, elegir) {
  const oido = async (texto, que) => {
    assert.ok(await escritorio.oido(blancos(texto), PLAZO), `no se oyó ${que}: «${texto}»\n${escritorio.dicho().slice(-8).join('\n')}`);
  };
  const oidoDesde = async (desde, condicion, que) => {
    const ok = await hasta(() => escritorio.dicho().slice(desde).some(condicion), PLAZO, 50);
    assert.ok(ok, `no se oyó ${que}\n${escritorio.dicho().slice(-8).join('\n')}`);
  };
  await oido(g.primeras, 'el principio de la introducción');
  await oido(g.ultimas, 'el final de la introducción');
  let desde = escritorio.dicho().length;
  escritorio.teclas('alt+e');
  let marcada = 1;
  let total = 0;
  for (const [i, q] of g.preguntas.entries()) {
    const k = i + 1;
    await oidoDesde(desde, (d) => blancos(d).includes(blancos(q.pregunta)), `la pregunta ${k}`);
    const elegida = elegir(k);
    if (elegida !== marcada) {
      desde = escritorio.dicho().length;
      escritorio.teclas('Tab');
      // The answer the focus lands on, this question's: never one of the question before.
      const marcadaAhora = blancos(q.respuestas[marcada - 1]);
      await oidoDesde(desde, (d) => blancos(d).includes(marcadaAhora), `la respuesta marcada de la pregunta ${k}`);
      const anteriores = i > 0 ? g.preguntas[i - 1].respuestas.map(blancos).filter((r) => !q.respuestas.map(blancos).includes(r)) : [];
      const viejas = escritorio.dicho().slice(desde).filter((d) => anteriores.some((r) => blancos(d).includes(r)));
      assert.deepEqual(viejas, [], `al entrar en las respuestas de la pregunta ${k}`);
      while (marcada !== elegida) {
        desde = escritorio.dicho().length;
        escritorio.teclas(elegida > marcada ? 'Down' : 'Up');
        marcada += elegida > marcada ? 1 : -1;
        const respuesta = blancos(q.respuestas[marcada - 1]);
        await oidoDesde(desde, (d) => blancos(d).includes(respuesta), `la respuesta ${marcada} de la pregunta ${k}`);
      }
      // Back on the button, Enter reaches it in either of Orca's modes.
      escritorio.teclas('Tab');
    }
    total += q.puntos[elegida - 1];
    desde = escritorio.dicho().length;
    escritorio.teclas('Return');
  }
  await oidoDesde(desde, (d) => d.includes('Aceptar'), '«Aceptar»');
  return total;
}

// Checks the speech against the script: each text once, in order.
function comprobarDicho(dicho, g, elegir, titulo, valoracion) {
  const todo = dicho.map(blancos);
  // How many times a text is said, counting each time within an utterance too.
  const veces = (t, desde = 0) => todo.slice(desde).reduce((n, d) => n + d.split(blancos(t)).length - 1, 0);
  const donde = (t, desde) => todo.findIndex((d, i) => i >= desde && d.includes(blancos(t)));
  // A text within one utterance, after `desde`; returns where it ends.
  const enOrden = (linea, t, desde, que) => {
    const en = todo[linea].indexOf(blancos(t), desde);
    assert.ok(en >= 0, `${que}: falta «${t}» en su sitio en «${todo[linea]}»`);
    return en + blancos(t).length;
  };
  // Said once, whatever the pieces: the page does not say again what the reader reads by itself.
  // Where it was heard, for a failure to show.
  const oida = (t) => JSON.stringify(todo.filter((d) => d.includes(blancos(t))));
  assert.equal(veces(g.primeras), 1, `la introducción, una vez: ${oida(g.primeras)}`);
  assert.equal(veces(g.ultimas), 1, `el final de la introducción, una vez: ${oida(g.ultimas)}`);
  let ultimo = donde(g.primeras, 0);
  let total = 0;
  let dicha = '';
  for (const [i, q] of g.preguntas.entries()) {
    const k = i + 1;
    const aqui = donde(q.pregunta, ultimo + 1);
    assert.ok(aqui > ultimo, `la pregunta ${k}, en su orden`);
    assert.equal(veces(q.pregunta), 1, `la pregunta ${k}, una vez`);
    let en = enOrden(aqui, q.pregunta, 0, `pregunta ${k}`);
    for (const r of q.respuestas) en = enOrden(aqui, r, en, `pregunta ${k}`);
    const puntuacion = k === 1 ? 'Puntuación Actual: 0' : g.puntuacion(total);
    if (puntuacion !== dicha) enOrden(aqui, puntuacion, en, `pregunta ${k}`);
    dicha = puntuacion;
    total += q.puntos[elegir(k) - 1];
    ultimo = aqui;
  }
  const cierre = donde(g.cierre, ultimo + 1);
  assert.ok(cierre > ultimo, 'el texto de cierre, tras la última pregunta');
  assert.equal(veces(g.cierre), 1, 'el texto de cierre, una vez');
  const final = g.puntuacion(total);
  // The final score, with the closing text or right after it; then the dialog, in its order.
  const puntuacion = todo.findIndex((d, i) => i >= cierre && d.includes(blancos(final)) && (i > cierre || d.indexOf(blancos(final)) > d.indexOf(blancos(g.cierre))));
  assert.ok(puntuacion >= cierre, `la puntuación final «${final}» tras el cierre`);
  let antes = puntuacion;
  for (const [t, que] of [[titulo, 'el título del diálogo'], [valoracion, 'la valoración'], ['Aceptar', '«Aceptar»']]) {
    const en = todo.findIndex((d, i) => (i > antes || (i === antes && d.lastIndexOf(blancos(t)) > 0)) && d.includes(blancos(t)));
    assert.ok(en >= antes, `${que}, en su orden`);
    assert.equal(veces(t, cierre), 1, `${que}, una vez`);
    antes = en;
  }
  // Nothing of the windows' frames: no title bar's close box, no empty frame of answers.
  assert.deepEqual(todo.filter((d) => /Cerrar/.test(d)), [], 'la caja de cerrar');
  const sinRespuestas = [...todo.slice(0, donde(g.preguntas[0].pregunta, 0)), ...todo.slice(cierre)];
  assert.deepEqual(sinRespuestas.filter((d) => /Respuestas/.test(d)), [], 'el marco de las respuestas, vacío');
  return total;
}

// One desktop per engine, with its Orca, for all of that engine's rows: Orca takes long to start,
// and each row reads only what was said since its browser opened (desdeAhora).
const escritorios = new Map();
function escritorioDe(motor) {
  if (!escritorios.has(motor)) {
    // A desktop whose Orca did not start fails its row alone: the next row starts another.
    const escritorio = iniciarEscritorio();
    escritorio.catch(() => escritorios.delete(motor));
    escritorios.set(motor, escritorio);
  }
  return escritorios.get(motor);
}
async function cerrarEscritorio(motor) {
  const escritorio = await (escritorios.get(motor) || Promise.resolve(null)).catch(() => null);
  escritorios.delete(motor);
  if (escritorio) await escritorio.cerrar(`${motor}-orca`);
}
test.after(async () => {
  for (const motor of [...escritorios.keys()]) await cerrarEscritorio(motor);
});
const ULTIMA = Object.keys(ELECCIONES).at(-1);

for (const motor of motores()) {
  for (const [fila, elegir] of Object.entries(ELECCIONES)) {
    test(`${motor}: con Orca, respuestas elegidas con las flechas: ${fila}`, { timeout: 240000 }, async (t) => {
      if (motor === 'webkit') return t.skip('Orca no lee el WebKitGTK del conductor');
      const g = guion();
      const escritorio = desdeAhora(await escritorioDe(motor), t.signal);
      let navegador = null;
      try {
        navegador = await abrirNavegador(motor, escritorio, filas.servidor.origen + '/');
        const titulo = await navegador.evaluate(() => document.getElementById('MsgPuntuacion-titulo').textContent);
        const total = await jugar(escritorio, g, elegir);
        // The score on the page is the one the chosen answers give.
        const [visto, valoracion] = await navegador.evaluate(() => ['LbPuntuacion', 'LbPuntuac'].map((id) => document.getElementById(id).textContent));
        assert.equal(blancos(visto), blancos(g.puntuacion(total)));
        escritorio.teclas('Return');
        await hasta(() => navegador.evaluate(() => !document.getElementById('MsgPuntuacion').open), PLAZO);
        assert.equal(comprobarDicho(escritorio.dicho(), g, elegir, titulo, valoracion), total);
      } finally {
        if (navegador) await navegador.cerrar();
        if (fila === ULTIMA) await cerrarEscritorio(motor);
      }
    });
  }
}
