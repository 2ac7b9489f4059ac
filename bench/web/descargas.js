// The web benchmark's byte counts, as a web host serves the site (text gzip -9, the fonts and the
// pictures as they are, as testkit/web/servidor.js does): what a first visit downloads, and what
// the start screen needs, against what a new connection's first round trip carries.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const KB = 1024;
// TCP's initial window on a new connection: 10 segments of 1460 bytes.
const PRIMER_VIAJE = 10 * 1460;
const PRESUPUESTO = 50 * KB;
const YA_COMPRIMIDOS = new Set(['.woff2', '.gif', '.png', '.jpg', '.webp']);

const kb = (n) => `${(n / KB).toFixed(1).padStart(6)} KB`;
const archivoDe = (sitio, ruta) => path.join(sitio, ruta === '/' ? 'index.html' : ruta);

function servido(sitio, ruta) {
  const cuerpo = fs.readFileSync(archivoDe(sitio, ruta));
  return YA_COMPRIMIDOS.has(path.extname(ruta)) ? cuerpo.length : zlib.gzipSync(cuerpo, { level: 9 }).length;
}

// The lines about a first visit's downloads: `peticiones` as the server noted them ({ ruta, bytes }).
function informeDescargas(sitio, peticiones) {
  const lineas = ['first visit downloads (as served: text gzip -9, fonts and picture as they are; brotli for comparison)'];
  let total = 0;
  let totalBrotli = 0;
  for (const { ruta, bytes } of peticiones) {
    const archivo = fs.readFileSync(archivoDe(sitio, ruta));
    const brotli = YA_COMPRIMIDOS.has(path.extname(ruta)) ? archivo.length : zlib.brotliCompressSync(archivo).length;
    total += bytes;
    totalBrotli += brotli;
    lineas.push(`  ${ruta.padEnd(36)} ${kb(archivo.length)} raw ${kb(bytes)} served ${kb(brotli)} brotli`);
  }
  const veredicto = total <= PRESUPUESTO ? 'met' : 'NOT MET';
  lineas.push(`  ${'total'.padEnd(36)} ${' '.repeat(16)} ${kb(total)} served ${kb(totalBrotli)} brotli; at most 50 KB: ${veredicto}`);
  return lineas;
}

// The lines about what the start screen needs (the page and `archivos`, the site's files the floor
// took in), as served: each asked for at once (named in the page's markup by a style sheet, a
// preload or a picture, which the browser asks for as the page arrives) or only later (a face
// that a style sheet or a script asks for), against what a new connection's first round trip
// carries.
function informePrimerViaje(sitio, archivos) {
  const html = fs.readFileSync(archivoDe(sitio, '/'), 'utf8');
  const enSeguida = new Set();
  const ruta = (ref) => decodeURIComponent(new URL(ref.replace(/&amp;/g, '&'), 'http://sitio/').pathname);
  for (const enlace of html.match(/<link\b[^>]*>/gi) || []) {
    const rel = (/\brel="([^"]*)"/i.exec(enlace) || [])[1] || '';
    const href = (/\bhref="([^"]*)"/i.exec(enlace) || [])[1];
    if (href && /\b(stylesheet|preload)\b/i.test(rel)) enSeguida.add(ruta(href));
  }
  for (const [, src] of html.matchAll(/<img\b[^>]*\bsrc="([^"]*)"/gi)) if (!src.startsWith('data:')) enSeguida.add(ruta(src));
  const partes = [['/', servido(sitio, '/'), 'the page']];
  for (const r of archivos) partes.push([r, servido(sitio, r), enSeguida.has(r) ? 'asked for at once' : 'asked for later']);
  const total = partes.reduce((s, [, n]) => s + n, 0);
  const pronto = partes.filter(([, , c]) => c !== 'asked for later').reduce((s, [, n]) => s + n, 0);
  const tarde = partes.length - partes.filter(([, , c]) => c !== 'asked for later').length;
  const veredicto = total <= PRIMER_VIAJE && !tarde ? 'met' : `NOT MET${tarde ? ` (${tarde} asked for later)` : ''}`;
  return [
    "what the start screen needs, as served, and whether the page's markup asks for it at once",
    ...partes.map(([r, n, c]) => `  ${r.padEnd(36)} ${kb(n)}  ${c}`),
    `  ${'total'.padEnd(36)} ${kb(total)}  (${kb(pronto).trim()} at once); all at once and within the 14.3 KB ` +
      `of a new connection's first round trip (10 segments): ${veredicto}`,
  ];
}

module.exports = { informeDescargas, informePrimerViaje, kb };
