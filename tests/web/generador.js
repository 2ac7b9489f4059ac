// A small generator of random numbers with a seed of 32 bits (mulberry32), for the web tests' random
// input: the same seed, the same run.
'use strict';

function generador(semilla) {
  let a = semilla >>> 0;
  const siguiente = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const entero = (n) => Math.floor(siguiente() * n);
  return { siguiente, entero, uno: (lista) => lista[entero(lista.length)] };
}

module.exports = { generador };
