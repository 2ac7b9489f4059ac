// The floor of the web benchmark: the page's start screen as one self-contained static file, made
// from the built site at each run. The page is opened until it has finished starting; its document
// is taken as it stands then, without scripts, policy, icon, manifest or preloads; its style
// sheets, the faces its start screen uses and its picture go inline as data: URIs. Drawing it
// costs what drawing the start screen itself costs, with nothing to wait for.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

const { leerPng, diferencias } = require(path.join(__dirname, '..', '..', 'testkit', 'web', 'png'));

const TIPOS = {
  '.woff2': 'font/woff2',
  '.woff': 'font/woff',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.gif': 'image/gif',
  '.png': 'image/png',
  '.jpg': 'image/jpeg',
  '.svg': 'image/svg+xml',
  '.webp': 'image/webp',
};

// Injected before the page's scripts on the visit the floor is taken from: each face a script
// makes (FontFace) is noted with its source, which the face itself does not tell.
function anotarCaras() {
  const FontFaceOriginal = window.FontFace;
  window.__caras = [];
  window.FontFace = new Proxy(FontFaceOriginal, {
    construct(objetivo, args, nuevo) {
      if (typeof args[1] === 'string') window.__caras.push({ familia: args[0], origen: args[1], descriptores: args[2] || {} });
      return Reflect.construct(objetivo, args, nuevo);
    },
  });
}

// Run in the page once it has finished starting: its document as it stands, without what a
// static copy must not have or does not need.
function tomarDocumento() {
  const raiz = document.documentElement.cloneNode(true);
  const fuera = 'script, noscript, meta[http-equiv="Content-Security-Policy" i], link:not([rel~="stylesheet" i])';
  for (const n of raiz.querySelectorAll(fuera)) n.remove();
  return { html: '<!DOCTYPE html>\n' + raiz.outerHTML, caras: window.__caras || [] };
}

const limpia = (f) => f.trim().replace(/^["']|["']$/g, '');
const pesoDe = (p) => ({ normal: 400, bold: 700 })[String(p).trim()] || Number(p);
const clave = (familia, peso) => `${familia}\t${peso}`;
const desescapar = (s) => s.replace(/&amp;/g, '&').replace(/&quot;/g, '"');

// A file of the site, named as `ref` relative to the path `base`, as a data: URI; its path is
// added to `usados`.
function enDatos(sitio, ref, base, usados) {
  const ruta = decodeURIComponent(new URL(desescapar(ref), 'http://sitio' + base).pathname);
  usados.add(ruta);
  const tipo = TIPOS[path.extname(ruta).toLowerCase()] || 'application/octet-stream';
  return `data:${tipo};base64,${fs.readFileSync(path.join(sitio, ruta)).toString('base64')}`;
}

// A style sheet with only the faces in `usadas` and every url() inline.
function hojaEnLinea(sitio, css, base, usadas, usados) {
  const sinOtrasCaras = css.replace(/@font-face\s*{[^}]*}/g, (regla) => {
    const familia = limpia((/font-family\s*:\s*([^;}]+)/.exec(regla) || [])[1] || '');
    const peso = pesoDe((/font-weight\s*:\s*([^;}]+)/.exec(regla) || [])[1] || 400);
    return usadas.has(clave(familia, peso)) ? regla : '';
  });
  return sinOtrasCaras.replace(/url\(\s*(["']?)([^"')]+)\1\s*\)/g, (todo, _, ref) =>
    ref.startsWith('data:') ? todo : `url(${enDatos(sitio, ref, base, usados)})`
  );
}

// Builds the floor from tomarDocumento's result and the firma's faces (momento.js): { html,
// archivos }, the site's files that went into it.
function hacerSuelo(sitio, { html, caras }, firma) {
  const usados = new Set();
  const usadas = new Set(firma.caras.map(([f, p]) => clave(f, p)));
  const declaradas = new Set();
  const anotar = (css) => {
    for (const regla of css.match(/@font-face\s*{[^}]*}/g) || []) {
      const familia = limpia((/font-family\s*:\s*([^;}]+)/.exec(regla) || [])[1] || '');
      declaradas.add(clave(familia, pesoDe((/font-weight\s*:\s*([^;}]+)/.exec(regla) || [])[1] || 400)));
    }
    return css;
  };
  let suelo = html.replace(/(<style\b[^>]*>)([\s\S]*?)(<\/style>)/gi, (todo, abre, css, cierra) =>
    abre + hojaEnLinea(sitio, anotar(css), '/', usadas, usados) + cierra
  );
  suelo = suelo.replace(/<link\b[^>]*>/gi, (enlace) => {
    const href = (/\bhref="([^"]*)"/.exec(enlace) || [])[1];
    const ruta = decodeURIComponent(new URL(desescapar(href), 'http://sitio/').pathname);
    const css = anotar(fs.readFileSync(path.join(sitio, ruta), 'utf8'));
    usados.add(ruta);
    return `<style>${hojaEnLinea(sitio, css, ruta, usadas, usados)}</style>`;
  });
  suelo = suelo.replace(/(<img\b[^>]*\bsrc=")([^"]*)(")/gi, (todo, antes, src, despues) =>
    src.startsWith('data:') ? todo : antes + enDatos(sitio, src, '/', usados) + despues
  );
  // The faces that the page's scripts made, as the rules a static file needs.
  const reglas = [];
  for (const [familia, peso] of firma.caras) {
    if (declaradas.has(clave(familia, peso))) continue;
    const cara = caras.find((c) => limpia(c.familia) === familia && pesoDe(c.descriptores.weight || 400) === peso);
    if (!cara) throw new Error(`no se sabe de dónde sale la cara ${familia} ${peso}`);
    const origen = hojaEnLinea(sitio, cara.origen, '/', usadas, usados);
    const mostrar = cara.descriptores.display || 'auto';
    reglas.push(`@font-face{font-family:"${familia}";font-weight:${peso};font-style:normal;font-display:${mostrar};src:${origen}}`);
  }
  if (reglas.length) suelo = suelo.replace(/<\/head>/i, `<style>${reglas.join('')}</style></head>`);
  return { html: suelo, archivos: [...usados] };
}

// How two screenshots differ: the number of pixels and the box around them (png.js).
const compararCapturas = (a, b) => diferencias(leerPng(Buffer.from(a)), leerPng(Buffer.from(b)));

const comprimido = (html) => zlib.gzipSync(Buffer.from(html), { level: 9 }).length;

module.exports = { anotarCaras, tomarDocumento, hacerSuelo, compararCapturas, comprimido };
