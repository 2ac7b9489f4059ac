// What the page must show, from a run of the native engine written down by transcripcion: the
// texts and visibilities of the main window's controls and the result dialog after the load event
// and after every press, as the one model of a window (testkit/modelo_ventana.h) has them, and what
// a screen reader is told.
'use strict';

const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');

// { titulo, aceptar, carga, pulsaciones: [{ seleccion, operaciones, error, estado, contador, puntuacion }] }
// carga and each press: { operaciones: [...lines], error: message or null, estado: what the window
// shows after it }.
function leerTranscripcion(texto) {
  const resultado = { pulsaciones: [] };
  let actual = null;
  for (const linea of texto.split('\n')) {
    if (linea.startsWith('titulo ')) resultado.titulo = linea.slice(7);
    else if (linea.startsWith('aceptar ')) resultado.aceptar = linea.slice(8);
    else if (linea === 'carga') actual = resultado.carga = { operaciones: [], error: null };
    else if (linea.startsWith('pulsa ')) {
      actual = { seleccion: Number(linea.slice(6)), operaciones: [], error: null };
      resultado.pulsaciones.push(actual);
    } else if (linea.startsWith('! ')) actual.error = linea.slice(2).replace(/\\n/g, '\n');
    else if (linea.startsWith('estado ')) actual.estado = JSON.parse(linea.slice(7));
    else if (linea.startsWith('= ')) [actual.contador, actual.puntuacion] = linea.slice(2).split(' ').map(Number);
    else if (linea) actual.operaciones.push(linea);
  }
  return resultado;
}

// The run that transcripcion (the native engine) makes choosing `seleccion` ("1", "2", "3",
// "mejor"), with the window operation numbered `falla` failing (0: none), read.
function nativa(transcripcion, seleccion, falla = 0) {
  return leerTranscripcion(execFileSync(transcripcion, [seleccion, String(falla)], { encoding: 'utf8' }));
}

// The total that choosing `seleccion` at every question scores, summed from the question bank (whose
// own test pins the totals) rather than from the run.
function totalDelBanco(transcripcion, seleccion) {
  return Number(execFileSync(transcripcion, ['total', seleccion], { encoding: 'utf8' }));
}

// A caption as shown, from the table of caption cases that tst_leyendas holds to what Qt draws: the
// page must show what the desktop shows, and a caption missing from the table is a test to add.
const MOSTRADAS = new Map(
  require('node:fs')
    .readFileSync(require('node:path').join(__dirname, '..', 'design', 'leyendas.tsv'), 'utf8')
    .split('\n')
    .filter((linea) => linea && !linea.startsWith('#'))
    .map((linea) => linea.split('\t').slice(0, 2)),
);
function sinMarca(texto) {
  if (!MOSTRADAS.has(texto)) throw new Error(`«${texto}» no está en tests/design/leyendas.tsv`);
  return MOSTRADAS.get(texto);
}

// What the window shows after an event, into `estado`: the model's, with a button's caption as
// shown (only a button reads "&" as its access key; a label shows its text as it is).
function aplicar(estado, evento) {
  const { textos, visibles, dialogo, cerrada } = evento.estado;
  return Object.assign(estado, {
    textos: { ...textos, Boton: sinMarca(textos.Boton) },
    visibles: { ...visibles },
    dialogo,
    cerrada,
  });
}

// Checks what one press said against what the window shows, without the page's own wording of it:
// the question (or the closing text), then each answer on show, then the score, only when it
// differs from the last one said; each whole, in that order, and nothing else but blanks and
// stops between them. Returns the score said last.
function comprobarAnuncio(dicho, estado, puntuacionDicha) {
  const piezas = [estado.textos.Etiqueta];
  for (const opcion of ['Option1', 'Option2', 'Option3']) {
    if (estado.visibles[opcion]) piezas.push(estado.textos[opcion]);
  }
  const puntuacion = estado.textos.LbPuntuacion;
  const cambia = estado.visibles.LbPuntuacion && puntuacion !== puntuacionDicha;
  if (cambia) piezas.push(puntuacion);
  let desde = 0;
  for (const pieza of piezas.map((p) => p.trim())) {
    let en = desde;
    while (en < dicho.length && !dicho.startsWith(pieza, en) && /[\s.]/.test(dicho[en])) en++;
    assert.ok(dicho.startsWith(pieza, en), `falta "${pieza}" en su sitio en "${dicho}"`);
    desde = en + pieza.length;
  }
  assert.match(dicho.slice(desde), /^[\s.]*$/, `sobra algo al final de "${dicho}"`);
  return cambia ? puntuacion : puntuacionDicha;
}

module.exports = { leerTranscripcion, nativa, totalDelBanco, aplicar, comprobarAnuncio, sinMarca };
