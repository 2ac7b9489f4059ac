// A static web server on the loopback interface for the web edition's tests and benchmark: the
// files of one folder, with the types and the compression a web host gives them. It notes every
// request with the bytes it sent, and serves nothing but that folder and the extra pages it is
// given.
'use strict';

const crypto = require('node:crypto');
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const TIPOS = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.gif': 'image/gif',
  '.ico': 'image/x-icon',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
// Already compressed in their own format.
const SIN_COMPRIMIR = new Set(['.woff2', '.gif', '.png']);

// Starts serving `carpeta` (and `extras`: path -> text, HTML unless the path's extension says
// otherwise) on 127.0.0.1, on a free port. A host that serves the site wrongly or slowly, for the
// tests: `faltan`, paths it answers 404 for (a path ending in "/" stands for a whole folder);
// `tipos`, path -> the type it gives that file instead; `lentas`, paths (or folders) it answers
// only after `retraso` milliseconds; `retenidas`, paths it answers only once the test calls
// `soltar()` on the server (every one held so far, and any asked for later, at once).
function servir(carpeta, extras = {}, { faltan = [], tipos = {}, lentas = [], retraso = 0, retenidas = [] } = {}) {
  const raiz = path.resolve(carpeta);
  const peticiones = [];
  let retenidasHastaAhora = [];
  // Each file compressed once, as a host keeps it: the server's own work stays off the timings. A
  // file that changes (a test's next build) is compressed again.
  const comprimidos = new Map();
  const comprimir = (ruta, cuerpo) => {
    const clave = ruta + ' ' + crypto.createHash('sha256').update(cuerpo).digest('hex');
    if (!comprimidos.has(clave)) comprimidos.set(clave, zlib.gzipSync(cuerpo, { level: 9 }));
    return comprimidos.get(clave);
  };
  const servidor = http.createServer((pedido, respuesta) => {
    const ruta = decodeURIComponent(new URL(pedido.url, 'http://x').pathname);
    const peticion = { ruta, bytes: 0 };
    peticiones.push(peticion);
    let cuerpo;
    let extension;
    if (ruta in extras) {
      cuerpo = Buffer.from(extras[ruta]);
      extension = path.extname(ruta) in TIPOS ? path.extname(ruta) : '.html';
    } else {
      const archivo = path.join(raiz, ruta === '/' ? 'index.html' : ruta);
      extension = path.extname(archivo);
      const falta = faltan.some((f) => (f.endsWith('/') ? ruta.startsWith(f) : ruta === f));
      if (falta || !archivo.startsWith(raiz + path.sep) || !fs.existsSync(archivo) || !(extension in TIPOS)) {
        respuesta.writeHead(404).end();
        return;
      }
      cuerpo = fs.readFileSync(archivo);
    }
    const cabeceras = { 'Content-Type': tipos[ruta] || TIPOS[extension], 'Cache-Control': 'no-cache' };
    if (!SIN_COMPRIMIR.has(extension) && /\bgzip\b/.test(pedido.headers['accept-encoding'] || '')) {
      cuerpo = comprimir(ruta, cuerpo);
      cabeceras['Content-Encoding'] = 'gzip';
    }
    peticion.bytes = cuerpo.length;
    const lenta = lentas.some((f) => (f.endsWith('/') ? ruta.startsWith(f) : ruta === f));
    const responder = () => setTimeout(() => respuesta.writeHead(200, cabeceras).end(cuerpo), lenta ? retraso : 0);
    if (retenidasHastaAhora && retenidas.includes(ruta)) {
      peticion.retenida = true;
      retenidasHastaAhora.push(responder);
    } else responder();
  });
  return new Promise((resolver) => {
    servidor.listen(0, '127.0.0.1', () => {
      const origen = `http://127.0.0.1:${servidor.address().port}`;
      const soltar = () => {
        const pendientes = retenidasHastaAhora || [];
        retenidasHastaAhora = null;
        for (const responder of pendientes) responder();
      };
      resolver({ origen, peticiones, soltar, cerrar: () => new Promise((r) => servidor.close(r)) });
    });
  });
}

module.exports = { servir };
