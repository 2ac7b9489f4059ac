// Reads the pixels of a PNG screenshot (8-bit RGB or RGBA, not interlaced), so that tests can
// sample its colours.
'use strict';

const zlib = require('node:zlib');

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a);
  const pb = Math.abs(p - b);
  const pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// { ancho, alto, pixel(x, y) -> [r, g, b] }
function leerPng(datos) {
  let i = 8;
  let ancho = 0;
  let alto = 0;
  let canales = 0;
  const comprimidos = [];
  while (i < datos.length) {
    const largo = datos.readUInt32BE(i);
    const tipo = datos.toString('latin1', i + 4, i + 8);
    const contenido = datos.subarray(i + 8, i + 8 + largo);
    if (tipo === 'IHDR') {
      ancho = contenido.readUInt32BE(0);
      alto = contenido.readUInt32BE(4);
      if (contenido[8] !== 8 || contenido[12] !== 0) throw new Error('PNG no admitido');
      canales = { 2: 3, 6: 4 }[contenido[9]];
      if (!canales) throw new Error('PNG no admitido');
    } else if (tipo === 'IDAT') {
      comprimidos.push(contenido);
    }
    i += 12 + largo;
  }
  const filtrados = zlib.inflateSync(Buffer.concat(comprimidos));
  const fila = ancho * canales;
  const pixeles = Buffer.alloc(fila * alto);
  for (let y = 0; y < alto; y++) {
    const filtro = filtrados[y * (fila + 1)];
    for (let x = 0; x < fila; x++) {
      const crudo = filtrados[y * (fila + 1) + 1 + x];
      const a = x >= canales ? pixeles[y * fila + x - canales] : 0;
      const b = y > 0 ? pixeles[(y - 1) * fila + x] : 0;
      const c = x >= canales && y > 0 ? pixeles[(y - 1) * fila + x - canales] : 0;
      const prediccion = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filtro];
      pixeles[y * fila + x] = (crudo + prediccion) & 0xff;
    }
  }
  return {
    ancho,
    alto,
    pixel: (x, y) => Array.from(pixeles.subarray((y * ancho + x) * canales, (y * ancho + x) * canales + 3)),
  };
}

// How two screenshots (as leerPng reads them) differ: the number of pixels that differ, the box
// around them, and the first of them in words; null for both of the latter when none does.
function diferencias(a, b) {
  if (a.ancho !== b.ancho || a.alto !== b.alto) {
    return { distintos: Infinity, caja: null, primero: `${a.ancho}x${a.alto} y ${b.ancho}x${b.alto}` };
  }
  let distintos = 0;
  let primero = null;
  const caja = [Infinity, Infinity, -1, -1];
  for (let y = 0; y < a.alto; y++) {
    for (let x = 0; x < a.ancho; x++) {
      const [p, q] = [a.pixel(x, y), b.pixel(x, y)];
      if (p.join() === q.join()) continue;
      if (!distintos) primero = `(${x}, ${y}): ${p} y ${q}`;
      distintos++;
      caja[0] = Math.min(caja[0], x);
      caja[1] = Math.min(caja[1], y);
      caja[2] = Math.max(caja[2], x);
      caja[3] = Math.max(caja[3], y);
    }
  }
  return { distintos, caja: distintos ? caja : null, primero };
}

module.exports = { leerPng, diferencias };
