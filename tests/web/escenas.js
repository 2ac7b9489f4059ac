// The page's scenarios in one process: every row of each scenario file, in the engines that
// ZUMBA_MOTORES names (motores.js), so that each engine's browser (and WebKitGTK's display and
// driver) starts once for all of them instead of once per file. Each file still runs alone too.
//
// Usage: escenas.js SITIO TRANSCRIPCION   (ZUMBA_MOTORES: the engines; ZUMBA_ESCENAS: the files,
// by name, all of them by default)
'use strict';

const ESCENAS = ['pantalla', 'inicio', 'recorridos', 'reglas', 'arranque_fallido', 'apariencia', 'colores', 'tamano', 'sin_red', 'azar', 'auditoria'];

const nombradas = (process.env.ZUMBA_ESCENAS || ESCENAS.join(',')).split(/[\s,]+/).filter(Boolean);
for (const escena of nombradas) {
  if (!ESCENAS.includes(escena)) throw new Error(`escena desconocida: ${escena}`);
  // Each file adds its rows (and the hooks that serve the site and close the browsers at the end).
  require(`./${escena}`);
}
