// A button's caption: an "&" marks the next character as its access key, shown underlined; "&&"
// is an "&"; a lone "&" at the end is not shown. Only the first mark gives the key. No page code
// here, so that the tests can hold the rule to their table of cases under Node; the build puts it
// in front of principal.js.
'use strict';

function partirRotulo(texto) {
  let antes = '';
  let tecla = null;
  let despues = '';
  const caracteres = Array.from(texto);
  for (let i = 0; i < caracteres.length; i++) {
    let caracter = caracteres[i];
    if (caracter === '&') {
      if (++i === caracteres.length) break;
      caracter = caracteres[i];
      if (caracter !== '&' && tecla === null) {
        tecla = caracter;
        continue;
      }
    }
    if (tecla === null) antes += caracter;
    else despues += caracter;
  }
  return { antes, tecla, despues };
}

if (typeof module === 'object') module.exports = { partirRotulo };
