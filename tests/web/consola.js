// The page's console where the engine's driver gives none (WebKitGTK): a copy of the page, served
// by the test's server beside the site, whose first script notes the page's console errors and
// uncaught exceptions as lines for the test to read. The site itself is untouched.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const RUTA = '/vigilada.html';

const VIGIA = `'use strict';
window.consolaVigilada = [];
const error = console.error;
console.error = (...partes) => {
  window.consolaVigilada.push(partes.join(' '));
  error.apply(console, partes);
};
addEventListener('error', (e) => window.consolaVigilada.push('excepción: ' + e.message));
addEventListener('unhandledrejection', (e) => window.consolaVigilada.push('excepción: ' + e.reason));
`;

// The extra files for servir(): the watched copy of the site's page, and its script.
function copiaVigilada(sitio) {
  const indice = fs.readFileSync(path.join(sitio, 'index.html'), 'utf8');
  return { [RUTA]: indice.replace('<head>', '<head><script src="vigia.js"></script>'), '/vigia.js': VIGIA };
}

// Where to open the page (the site's, or the watched copy where the engine gives no console),
// and how to read its console's lines afterwards.
function vigilar(v, origen) {
  if (v.consola) return { url: origen + '/', lineas: async () => v.consola };
  return { url: origen + RUTA, lineas: () => v.p.evaluate(() => window.consolaVigilada) };
}

module.exports = { copiaVigilada, vigilar };
