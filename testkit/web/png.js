// The pixels of a PNG screenshot, read by pngjs, so that tests can sample its colours.
'use strict';

const { PNG } = require('pngjs');

// { ancho, alto, pixel(x, y) -> [r, g, b] }
function leerPng(datos) {
  const { width: ancho, height: alto, data: pixeles } = PNG.sync.read(datos);
  return {
    ancho,
    alto,
    pixel: (x, y) => Array.from(pixeles.subarray((y * ancho + x) * 4, (y * ancho + x) * 4 + 3)),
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
