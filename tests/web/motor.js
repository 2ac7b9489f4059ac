// The engine built for WebAssembly, run under Node through its C API, against the native engine
// (transcripcion): the same window operations in the same order with the same texts, the same
// state after every press and the same messages, for whole runs and with each window operation of
// a run failing in turn.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const { totalDelBanco } = require('./modelo');

// The folder of the engine built with the tests' exports (motor.js and motor.wasm).
const [carpeta, transcripcion] = process.argv.slice(2);
const CrearMotor = require(path.resolve(carpeta, 'motor.js'));
// Node's fetch cannot read a file path: the module gets its code handed over.
const binario = fs.readFileSync(path.join(carpeta, 'motor.wasm'));

// The native run's window operations, without the window's states (the page's tests read those).
function nativa(seleccion, falla = 0) {
  return execFileSync(transcripcion, [seleccion, String(falla)], { encoding: 'utf8' })
    .split('\n')
    .filter((linea) => !linea.startsWith('estado '))
    .join('\n');
}

// The same run through the WebAssembly engine, each press with the selection that the native
// run had at that press. Also gives the module's stack pointer before and after.
async function web(referencia, falla = 0) {
  const selecciones = referencia.match(/^pulsa \d$/gm).map((l) => Number(l.slice(6)));
  const lineas = [];
  let numero = 0;
  let marcada = 1;
  const anotar = (linea) => {
    lineas.push(linea);
    if (++numero === falla) throw new Error('fallo provocado');
  };
  const ventana = {
    FijarTexto: (control, texto) => anotar(`FijarTexto ${control} ${texto}`),
    FijarVisible: (control, visible) => anotar(`FijarVisible ${control} ${visible}`),
    EstaMarcada: (control) => {
      anotar(`EstaMarcada ${control}`);
      return control === `Option${marcada}`;
    },
    MostrarResultado: (texto) => anotar(`MostrarResultado ${texto}`),
    CerrarPrincipal: () => anotar('CerrarPrincipal'),
  };
  const m = await CrearMotor({ wasmBinary: binario, ventana });
  const texto = (p) => m.UTF8ToString(p);
  const mensaje = (p) => {
    if (p) lineas.push('! ' + texto(p).replace(/\n/g, '\\n'));
  };
  const pila = m.stackSave();
  lineas.push('titulo ' + texto(m._zumba_titulo_error()), 'aceptar ' + texto(m._zumba_texto_aceptar()));
  lineas.push('carga');
  mensaje(m._zumba_cargar());
  for (let n = 0; m._zumba_contador() <= 41 && n < 60; n++) {
    marcada = selecciones[n];
    lineas.push(`pulsa ${marcada}`);
    mensaje(m._zumba_pulsar());
    lineas.push(`= ${m._zumba_contador()} ${m._zumba_puntuacion()}`);
  }
  return { texto: lineas.join('\n') + '\n', pila: [pila, m.stackSave()] };
}

function mismaTranscripcion(obtenida, esperada, que) {
  if (obtenida === esperada) return;
  const a = obtenida.split('\n');
  const b = esperada.split('\n');
  const i = a.findIndex((linea, j) => linea !== b[j]);
  assert.fail(`${que}: línea ${i + 1}:\n  web:    ${a[i]}\n  nativo: ${b[i]}`);
}

test('recorridos completos', async (t) => {
  for (const seleccion of ['1', '2', '3', '0', 'mejor', 'peor']) {
    const total = totalDelBanco(transcripcion, seleccion);
    await t.test(`selección ${seleccion}`, async () => {
      const referencia = nativa(seleccion);
      const { texto, pila } = await web(referencia);
      mismaTranscripcion(texto, referencia, seleccion);
      assert.match(texto, new RegExp(`^FijarTexto LbPuntuacion Puntuacion:  ${total}\\n`, 'm'));
      assert.match(texto, /^MostrarResultado SUSPENSO/m);
      assert.match(texto, /^CerrarPrincipal\n= 42 /m);
      assert.doesNotMatch(texto, /^! /m);
      assert.equal(pila[1], pila[0]);
    });
  }
});

test('cada operación de ventana falla por turno', async () => {
  const normal = nativa('mezcla');
  const operaciones = normal.split('\n').filter((l) => /^(Fijar|EstaMarcada|Mostrar|Cerrar)/.test(l)).length;
  assert.ok(operaciones > 300, `solo ${operaciones} operaciones`);
  for (let falla = 1; falla <= operaciones; falla++) {
    const referencia = nativa('mezcla', falla);
    const { texto, pila } = await web(referencia, falla);
    mismaTranscripcion(texto, referencia, `operación ${falla}`);
    assert.equal((texto.match(/^! Error en tiempo de ejecución:/gm) || []).length, 1, `operación ${falla}`);
    // An error that ends a press leaves the module's stack as it found it.
    assert.equal(pila[1], pila[0], `operación ${falla}`);
  }
});
