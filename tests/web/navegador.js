// The web edition in Debian's Chromium, served from the loopback interface: whole runs by keyboard,
// mouse and touch held against the native engine, the dialogs, the end, the failure rules, what a
// screen reader gets, the colours, the fonts and the page's safety.
//
// Usage: navegador.js SITIO TRANSCRIPCION
// With ZUMBA_CAPTURAS=<folder> set, it leaves screenshots of the desktop and phone pages there.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');

const { servir } = require('./servidor');
const { lanzar, vigilar, vigilarNavegador } = require('./chromium');
const { leerTranscripcion } = require('./modelo');

const [sitio, transcripcion] = process.argv.slice(2);

const entorno = {
  sitio,
  servidor: null,
  navegador: null,
  capturas: process.env.ZUMBA_CAPTURAS || null,

  // A run of the native engine (transcripcion), read.
  nativa(seleccion, falla = 0) {
    return leerTranscripcion(execFileSync(transcripcion, [seleccion, String(falla)], { encoding: 'utf8' }));
  },

  // A first visit, in a context of its own: returns once the start screen takes a press.
  async abrir(opciones = {}) {
    const contexto = await entorno.navegador.newContext(opciones);
    const vigia = vigilar(contexto, entorno.servidor.origen);
    const p = await contexto.newPage();
    await p.goto(entorno.servidor.origen + '/');
    await esperarInicio(p);
    const cdp = await contexto.newCDPSession(p);
    await vigilarNavegador(cdp, vigia);
    await cdp.send('Accessibility.enable');
    return {
      contexto,
      p,
      cdp,
      vigia,
      // Nothing went wrong, nothing was kept, nothing left the origin.
      async cerrar() {
        assert.deepEqual(vigia.errores, []);
        assert.deepEqual(vigia.ajenas, []);
        assert.deepEqual(await contexto.cookies(), []);
        const guardado = await p.evaluate(async () => [
          document.cookie,
          localStorage.length,
          sessionStorage.length,
          (await indexedDB.databases()).length,
          // The site's own files, kept for playing offline, are all it may keep.
          (await caches.keys()).filter((nombre) => !nombre.startsWith('zumbalandia-')).length,
        ]);
        assert.deepEqual(guardado, ['', 0, 0, 0, 0]);
        await contexto.close();
      },
    };
  },
};

function esperarInicio(p) {
  return p.waitForFunction(() => {
    const principal = document.getElementById('Principal');
    return principal && !principal.hidden && document.activeElement.id === 'Boton';
  });
}
entorno.esperarInicio = esperarInicio;

test.before(async () => {
  entorno.servidor = await servir(sitio);
  entorno.navegador = await lanzar();
});

test.after(async () => {
  if (entorno.navegador) await entorno.navegador.close();
  if (entorno.servidor) await entorno.servidor.cerrar();
});

require('./pantalla')(entorno);
require('./recorridos')(entorno);
